// What the kind of the room being played decides: its start, its name on
// the HUD, where its stage clear leads, where its bests are kept, what is
// shared and which screens it is played from.
#pragma once

#include <string>

#include "rules/board.h"
#include "rules/progress.h"
#include "shell/globals.h"

// Its start into `board`: the level file of a campaign room, a made room's
// own start.
void loadPlayedRoom(Board& board);

// The HUD's name of it: "Room Number: 5", "Room PENTAV".
void formatPlayedRoomText(char* text, int size);

// Where its stage clear goes on to: the story and the walk to the next
// room, or back to More Rooms.
GameState stageClearLeadsTo();

// Cleared in `seconds` with `hints` hints: kept in the progress; true when
// the time is its new best. Its bests as kept.
bool keepPlayedCleared(long seconds, int hints);
RoomRecord playedRecord();

// The code its result is shared by, "" when it has no share.
std::string sharedCode();

