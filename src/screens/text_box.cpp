// The text box: splits a text at its line breaks and renders it line by line.
#include "screens/text_box.h"

#include <cstring>

namespace {
bool continuesCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

void splitText(const char* text, int length, char separator, TextLines& out) {
    // The texts are UTF-8: a length that ends inside a letter (the story's
    // letters appear one byte a frame) leaves that letter out until it is whole.
    if (length > 0 && static_cast<int>(strnlen(text, length)) == length)
        while (length > 0 && continuesCharacter(text[length])) --length;
    out.count = 1;
    out.line[0][0] = '\0';
    int used = 0;  // characters in the open line
    for (int i = 0; i < length && text[i] != '\0'; ++i) {
        if (text[i] == separator) {
            if (out.count == TextLines::kMaxLines) return;  // the rest is ignored
            out.line[out.count][0] = '\0';
            ++out.count;
            used = 0;
            continue;
        }
        if (used < TextLines::kLineSize - 1) {
            char* line = out.line[out.count - 1];
            line[used++] = text[i];
            line[used] = '\0';
        }
    }
}

void drawTextBox(SDL_Surface* dst, TTF_Font* font, const char* text, int length, int x, int y,
                 int spacing, SDL_Color colour) {
    if (!dst || !font || !text) return;
    TextLines lines;
    splitTextLines(text, length, lines);
    const int pitch = TTF_FontLineSkip(font) + spacing;
    for (int i = 0; i < lines.count; ++i) {
        if (lines.line[i][0] == '\0') continue;  // an empty line only keeps its place
        drawTextLine(dst, font, lines.line[i], x, y + i * pitch, colour);
    }
}
