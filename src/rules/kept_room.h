// A room in progress as plain data (its blocks, the hand, its clock and the
// moves to undo), with the text of the file that keeps it between runs.
#pragma once

#include <string>
#include <vector>

#include "rules/board.h"
#include "rules/play_rule.h"
#include "rules/played_room.h"

struct KeptRoom {
    PlayedRoom room;          // which room: 1..kRoomCount, or a made one
    Board now;                // the room layer as it lies; nothing held
    long seconds = 0;         // the clock
    int hints = 0;            // hints used so far
    int handX = kHandStartX, handY = kHandStartY;
    std::vector<BlockPlace> moves;  // to undo, oldest first
};

// The room in progress of a play state: a block held is kept where it was
// taken from, as if put back.
KeptRoom keptRoomOf(const PlayedRoom& room, const Board& board, const PlayState& play, long seconds);

// Plays the kept room on from `board` holding its start: the blocks as kept,
// the hand on its cell and shown, the moves to undo. False, with nothing
// changed, when the kept room does not fit that start (other walls, other
// blocks).
bool resumeKeptRoom(const KeptRoom& kept, Board& board, PlayState& play);

// The file's text, one fact a line:
//   Pentavale room in progress
//   Room=7                (or Code=LUNARS, Day=20820 for a room of the day,
//                          then 16 lines Start=v,v,...)
//   Seconds=83
//   Hints=2               (files from before hints were kept have none: 0)
//   Hand=10,8
//   Row=-1,-1,0,4,...     (16 lines, top to bottom, 20 values each)
//   Move=4:3,5 3,6 4,6    (one line a move, oldest first: a block and where it lay)
//   End
// With no room in progress the file holds the header, "Room=none" and End.
std::string keptRoomText(const KeptRoom& kept);
std::string noKeptRoomText();

// Reads a whole file's text into `kept`; `*inProgress` tells whether it
// holds a room. "" when it is that form whole; else why not, naming the line.
std::string readKeptRoomText(const std::string& text, KeptRoom* kept, bool* inProgress);
