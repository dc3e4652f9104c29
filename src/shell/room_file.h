// The room in progress kept in kRoomName beside the progress file: written
// whole after every move, when the room is left for the game's end or the
// page is hidden; read once at start-up, so that Continue goes back into it.
#pragma once

#include <functional>
#include <string>

#include "rules/kept_room.h"

// kRoomName in the folder of the progress file `progressPath`, "" when
// there is none.
std::string roomFileBeside(const std::string& progressPath);

// Keeps the room in `path` from now on ("" keeps none).
void setRoomFile(const std::string& path);

// Reads the file. A missing file is no room in progress; one that cannot be
// read, or is not a room in progress, is said in one line on standard error
// and counts as none.
void loadRoomInProgress();

// Whether a room is in progress (Continue goes back into it), and which.
bool roomInProgress();
const KeptRoom& keptRoom();

// The room in progress is now `room`; saved.
void keepRoom(const KeptRoom& room);
// No room is in progress any more (left with SELECT, or cleared); saved.
void forgetRoom();

// While a room is played: what it is now, for keepRoomNow (null: none).
void setRoomSource(std::function<KeptRoom()> source);
// Saves the room being played, if any (the page hidden, the game ending).
void keepRoomNow();

// Continue asks for the room in progress: the play screen takes it once.
void askToResume();
bool takeResume();
