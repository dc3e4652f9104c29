// The answers of each kind of room, one switch a question (a campaign
// room's answer closes the function, so every path returns one).
#include "puzzle/room_kinds.h"

#include "puzzle/board_draw.h"
#include "rules/level.h"
#include "shell/played_room.h"
#include "shell/progress_file.h"

void loadPlayedRoom(Board& board) {
    const PlayedRoom& room = playedRoom();
    switch (room.kind) {
    case RoomKind::campaign: readLevel(room.number, board); return;
    // The room is reached through a const reference, so its start is copied into the board and
    // stays as it was for the next load.
    case RoomKind::made: board = room.start; return;
    }
}

void formatPlayedRoomText(char* text, int size) {
    const PlayedRoom& room = playedRoom();
    switch (room.kind) {
    case RoomKind::campaign: formatRoomText(text, size, room.number); return;
    case RoomKind::made: formatCodeText(text, size, room.code.c_str()); return;
    }
}

// Asked when START, A or Y leaves the stage clear screen; SELECT goes to the title without it.
GameState stageClearLeadsTo() {
    switch (playedRoom().kind) {
    case RoomKind::campaign: break;
    case RoomKind::made: return moreRooms;
    }
    return oldMan;
}

// The stage clear screen calls this before playedRecord(), so the bests it lists are read after
// this clear is kept.
bool keepPlayedCleared(long seconds, int hints) {
    const PlayedRoom& room = playedRoom();
    switch (room.kind) {
    case RoomKind::campaign: break;
    case RoomKind::made: return keepCodeCleared(room.code, seconds, hints, room.day);
    }
    return keepRoomCleared(room.number, seconds, hints);
}

// Looks up by the same key the clear was kept under: the code for a made room, the number
// otherwise.
RoomRecord playedRecord() {
    const PlayedRoom& room = playedRoom();
    switch (room.kind) {
    case RoomKind::campaign: break;
    case RoomKind::made: return progressCodeRecord(progress, room.code);
    }
    return progressRecord(progress, room.number);
}

std::string sharedCode() {
    const PlayedRoom& room = playedRoom();
    switch (room.kind) {
    case RoomKind::campaign: break;
    // With a non-empty code, X shares the result on the stage clear screen; without one, X toggles
    // the frame as B does.
    case RoomKind::made: return room.code;
    }
    return "";
}

