// The password table: entry 0 opens room select, entry k resumes after room k.
#pragma once

constexpr int kPasswordCount = 36;
extern const char* const passwords[kPasswordCount];

// Index of the entry equal to `text`, or -1.
int getLevel(const char* text);
