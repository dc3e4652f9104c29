// Fuzz target: any bytes as the progress file's text. What is read stays
// within range, is written back as text that reads again with no fault and
// to the same text, and merging it with anything loses none of it.
#include <cstdint>
#include <string>

#include "fuzz_common.h"
#include "rules/progress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Progress read;
    bool nothingRead = false;
    const std::string why = readProgressText(text, &read, &nothingRead);
    FUZZ_CHECK(read.furthest >= 0 && read.furthest <= kRoomCount);
    for (long best : read.best) FUZZ_CHECK(best == kNoTime || (best >= 0 && best <= kLongestTime));
    if (nothingRead) FUZZ_CHECK(!why.empty() && progressText(read) == progressText(Progress()));
    // Faults are named on one line each, with nothing unprintable.
    for (char c : why) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
    const std::string written = progressText(read);
    Progress again;
    FUZZ_CHECK(readProgressText(written, &again) == "");
    FUZZ_CHECK(progressText(again) == written);
    // Merged with a progress of its own, in either order, nothing is lost.
    Progress other;
    progressCleared(other, 5, 100);
    for (const Progress& merged : {mergeProgress(read, other), mergeProgress(other, read)}) {
        FUZZ_CHECK(merged.furthest >= read.furthest && merged.furthest >= 5);
        for (int room = 1; room <= kRoomCount; ++room)
            if (progressBest(read, room) != kNoTime)
                FUZZ_CHECK(progressBest(merged, room) != kNoTime && progressBest(merged, room) <= progressBest(read, room));
    }
    FUZZ_CHECK(progressText(mergeProgress(read, read)) == written);
    return 0;
}
