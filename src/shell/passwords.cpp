// The password table. Entry 0 opens room select; entry k is shown on the walk
// after room k and resumes the game there.
#include "shell/passwords.h"

#include <cstring>

// Unsized here: a table of another length than the header's does not build.
const char* const passwords[] = {
    "KIWI",                                          // room select
    "LUNA", "MIRO", "TOKA", "PELU", "RIVA",          // 1 - 5
    "SOMI", "DAKO", "FENU", "GILO", "HARU",          // 6 - 10
    "JOVI", "KEMA", "LOBU", "NIKO", "PAVO",          // 11 - 15
    "RUMI", "SELA", "TIRU", "VANO", "ZEFI",          // 16 - 20
    "BIRA", "CORU", "DILA", "FOMA", "GEVO",          // 21 - 25
    "HOLI", "JUNA", "KIPO", "MELU", "NOVA",          // 26 - 30
    "PIKA", "RENO", "SUDA", "TAMI", "VOKU",          // 31 - 35
};

int getLevel(const char* text) {
    for (int i = 0; i < kPasswordCount; ++i)
        if (std::strcmp(text, passwords[i]) == 0) return i;
    return -1;
}
