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
    for (long best : read.noHintsBest) FUZZ_CHECK(best == kNoTime || (best >= 0 && best <= kLongestTime));
    for (int hints : read.bestHints) FUZZ_CHECK(hints == kHintsUnknown || (hints >= 0 && hints <= kMostHintsKept));
    FUZZ_CHECK(read.daysCleared.size() <= 36525);
    if (nothingRead) FUZZ_CHECK(!why.empty() && progressText(read) == progressText(Progress()));
    // Faults are named on one line each, with nothing unprintable.
    for (char c : why) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
    const std::string written = progressText(read);
    Progress again;
    FUZZ_CHECK(readProgressText(written, &again) == "");
    FUZZ_CHECK(progressText(again) == written);
    // Merged with a progress of its own, in either order, nothing is lost.
    Progress other;
    progressCleared(other, 5, 100, 2);
    progressCodeCleared(other, "LUNARS", 90, 0);
    progressDayCleared(other, 20821);
    for (const Progress& merged : {mergeProgress(read, other), mergeProgress(other, read)}) {
        FUZZ_CHECK(merged.furthest >= read.furthest && merged.furthest >= 5);
        for (int room = 1; room <= kRoomCount; ++room) {
            const RoomRecord was = progressRecord(read, room), now = progressRecord(merged, room);
            if (was.best != kNoTime) FUZZ_CHECK(now.best != kNoTime && now.best <= was.best);
            if (was.noHintsBest != kNoTime)
                FUZZ_CHECK(now.noHintsBest != kNoTime && now.noHintsBest <= was.noHintsBest);
            // A best keeps the hints it came with, from one side or the other.
            const RoomRecord theirs = progressRecord(other, room);
            FUZZ_CHECK((now.best == was.best && now.hints == was.hints) ||
                       (now.best == theirs.best && now.hints == theirs.hints));
        }
        for (long day : read.daysCleared) FUZZ_CHECK(merged.daysCleared.count(day) == 1);
        FUZZ_CHECK(merged.daysCleared.count(20821) == 1);
    }
    FUZZ_CHECK(progressText(mergeProgress(read, read)) == written);
    return 0;
}
