// What the room screenshots play: the bot's pad input that clears the room,
// and the frame of it to show, with a block held on its way to its place.
#pragma once

#include <string>

#include "play_sim.h"

struct RoomPlay {
    bot::Plan plan;      // one entry a frame of the play screen, the last one solving the room
    int shownFrame = 0;  // a block held over the walls, half way through the room
};

// Plans room `room`, which must be loaded in the board. False with `error`
// set when the bot cannot clear it.
bool planRoomPlay(int room, RoomPlay& play, std::string& error);

// A small three-block room of our own, as a level file, for trees where the
// real rooms are not built yet.
std::string standInRoom();
