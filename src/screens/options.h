// The options screen's text lines, kept apart from drawing.
#pragma once

#include <cstddef>

// "VOLUME: n%" with n = volume * 100 / 128, truncated.
void formatVolumeLine(int volume, char* out, size_t size);
