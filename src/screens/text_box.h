// The text box: multi-line text drawn with the shared font.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "shell/drawing.h"

// A text split into lines at its line breaks, in a fixed buffer.
struct TextLines {
    static constexpr int kMaxLines = 100;
    static constexpr int kLineSize = 255;  // 254 characters and the zero
    char line[kMaxLines][kLineSize];
    int count;
};

// Splits the first `length` bytes of UTF-8 `text` at each `separator`, which is
// not kept; a letter that `length` cuts is left out. The part open when the walk stops is the last one (it may be
// empty). A part too long for its slot is cut; text past the last slot is
// ignored.
void splitText(const char* text, int length, char separator, TextLines& out);
inline void splitTextLines(const char* text, int length, TextLines& out) {
    splitText(text, length, '\n', out);
}

// Draws the first `length` characters of `text`, line i with its top-left
// corner at (x, y + i * (line skip + spacing)). Empty lines keep their place.
void drawTextBox(SDL_Surface* dst, TTF_Font* font, const char* text, int length, int x, int y,
                 int spacing, SDL_Color colour);

// `text` (lines split by '\n', pages by '$') broken again to fit a box
// `width` pixels wide and `lines` lines high in `font`: a line wider than the
// box breaks at its last space that fits, or between two CJK characters
// (which have no spaces), and a page longer than the box goes on to a new
// page. A text whose lines and pages fit comes back unchanged; so does any
// text without a font.
std::string fitText(TTF_Font* font, const char* text, int width, int lines);
