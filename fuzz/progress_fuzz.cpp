// Fuzz target: any bytes as the progress file's text. It reads as whole
// progress within range or as none at all; what is read is written back as
// the same text, and a written file reads back the same.
#include <cstdint>
#include <string>

#include "fuzz_common.h"
#include "rules/progress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Progress read;
    const std::string why = readProgressText(text, &read);
    FUZZ_CHECK(read.furthest >= 0 && read.furthest <= kRoomCount);
    for (long best : read.best) FUZZ_CHECK(best == kNoTime || (best >= 0 && best <= kLongestTime));
    for (long best : read.noHintsBest) FUZZ_CHECK(best == kNoTime || (best >= 0 && best <= kLongestTime));
    for (int hints : read.bestHints) FUZZ_CHECK(hints == kHintsUnknown || (hints >= 0 && hints <= kMostHintsKept));
    FUZZ_CHECK(read.daysCleared.size() <= 36525);
    if (!why.empty()) {
        FUZZ_CHECK(progressText(read) == progressText(Progress()));
        return 0;
    }
    const std::string written = progressText(read);
    Progress again;
    FUZZ_CHECK(readProgressText(written, &again) == "");
    FUZZ_CHECK(progressText(again) == written);
    return 0;
}
