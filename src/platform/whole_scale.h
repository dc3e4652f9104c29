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
