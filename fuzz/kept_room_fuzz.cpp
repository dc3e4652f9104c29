// Fuzz target: any bytes as the text of room.dat. It reads as a whole room in
// progress, as none, or as damaged (then nothing); what is read writes back
// as the same text; a room read and played on from its own start, when it
// fits, undoes move by move onto free floor back to that start.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_common.h"
#include "rules/generator.h"
#include "rules/kept_room.h"
#include "rules/progress.h"
#include "rules/room_count.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    KeptRoom read;
    bool inProgress = true;
    const std::string why = readKeptRoomText(text, &read, &inProgress);
    if (!why.empty() || !inProgress) {
        FUZZ_CHECK(!inProgress && read.room.number == 0 && read.moves.empty());
        return 0;
    }
    FUZZ_CHECK(read.seconds >= 0 && read.seconds <= kLongestTime);
    FUZZ_CHECK(read.room.kind == RoomKind::campaign
                   ? read.room.number >= 1 && read.room.number <= kRoomCount && read.room.code.empty()
                   : read.room.number == kMadeRoom && isRoomCode(read.room.code));
    const std::string written = keptRoomText(read);
    KeptRoom again;
    FUZZ_CHECK(readKeptRoomText(written, &again, &inProgress) == "" && inProgress);
    FUZZ_CHECK(keptRoomText(again) == written);

    // Its own board as the start: it always fits; undo then takes every move
    // back without a cell of one block landing on another.
    Board board = read.now;
    PlayState play;
    playStart(play, board, read.room.number);
    if (!resumeKeptRoom(read, board, play)) return 0;
    for (size_t n = read.moves.size(); n > 0; --n) {
        FUZZ_CHECK(playUndo(play, board) == PlayEvent::undone);
        FUZZ_CHECK(play.moves.size() == n - 1);
    }
    FUZZ_CHECK(playUndo(play, board) == PlayEvent::none);
    int blocks = 0, kept = 0;
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++) {
            blocks += board.cell[kRoomLayer][x][y] > 0;
            kept += read.now.cell[kRoomLayer][x][y] > 0;
        }
    FUZZ_CHECK(blocks == kept);
    return 0;
}
