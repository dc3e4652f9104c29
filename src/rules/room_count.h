// How many rooms the game has: room 1 to kRoomCount, each assets/rooms/room<nn>.txt.
#pragma once

// The build reads this line too (CMakeLists.txt), for the room files it writes.
constexpr int kRoomCount = 36;
