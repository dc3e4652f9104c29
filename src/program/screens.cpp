// Finding a screen in the table of screens.
#include "program/screens.h"

#include <cstring>

const Screen* screenFor(int state, int level) {
    for (const Screen& s : kScreens)
        if (s.state == state && (level == 0 || !(s.road & beforeTheRooms))) return &s;
    return nullptr;
}

const Screen* screenNamed(const char* name) {
    for (const Screen& s : kScreens)
        if (std::strcmp(s.name, name) == 0) return &s;
    return nullptr;
}
