// The room being played as one value, whatever its kind: a room of the
// campaign by its number, or a room made from a code with its start.
#pragma once

#include <string>

#include "rules/board.h"
#include "rules/generator.h"
#include "rules/progress.h"

// Every switch on it names each kind, so the compiler points at a question
// a new kind has not answered yet (the answers are in puzzle/room_kinds.cpp).
enum class RoomKind { campaign, made };

struct PlayedRoom {
    RoomKind kind = RoomKind::campaign;
    // The room the board's rules take (rooms 17 and 32 have fixed areas,
    // room 1 its prompt): a campaign room's own number 1..kRoomCount, and
    // kMadeRoom for a made room, whose walls alone decide its area.
    int number = 0;
    std::string code;   // a made room's six letters, else ""
    Board start;        // a made room's room layer as it starts; unused otherwise
    long day = kNoDay;  // the day whose room of the day it is, else kNoDay
};

PlayedRoom campaignRoom(int number);
// `day` as for the room of the day: clearing it counts for that day's streak.
PlayedRoom madeRoom(const MadeRoom& made, long day = kNoDay);
