// Where the 320x240 picture goes on a window or panel: scaled by the largest
// whole factor that fits (at least 1) and centred, the rest left black.
#pragma once

#include <algorithm>

struct PictureRect {
    int x, y, w, h;
};

inline PictureRect wholeScale(int outputWidth, int outputHeight, int width, int height) {
    const int scale = std::max(1, std::min(outputWidth / width, outputHeight / height));
    return {(outputWidth - width * scale) / 2, (outputHeight - height * scale) / 2, width * scale,
            height * scale};
}

// The picture's pixel under `at`, a place along one side of the output
// (x or y), for the picture placed at `from` and `shownSize` long there,
// `size` pixels of its own; outside the picture it lies below 0 or at
// `size` and beyond, so a finger slid off the picture stays off it.
inline int pictureSpot(int at, int from, int shownSize, int size) {
    const long offset = static_cast<long>(at - from) * size;
    return static_cast<int>(offset >= 0 ? offset / shownSize : -1 - (-1 - offset) / shownSize);
}
