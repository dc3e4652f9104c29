// The password table: entry 0 opens room select, entry k resumes after room k.
#pragma once

#include "rules/room_count.h"

// Room select, then one after each room but the last.
constexpr int kPasswordCount = kRoomCount;
extern const char* const passwords[kPasswordCount];

// Index of the entry equal to `text`, or -1.
int getLevel(const char* text);
