// The room the play screen plays: the campaign's room of `currentLevel`, or
// another kind chosen on its own screen and played until the road leaves it.
#pragma once

#include "rules/played_room.h"

// `room` is the one the play screen plays next. A campaign room sets
// `currentLevel` to its number; any other kind leaves it as it was.
void playRoom(const PlayedRoom& room);

// Back to the rooms of the level files: the room of `currentLevel`.
void playCampaign();

// The room played now (or next). A campaign room's number is `currentLevel`'s.
const PlayedRoom& playedRoom();
