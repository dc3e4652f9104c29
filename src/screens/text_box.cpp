// The text box: splits a text at its line breaks and renders it line by line.
#include "screens/text_box.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
bool continuesCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int widthOf(TTF_Font* font, const std::string& s) {
    int w = 0;
    return TTF_SizeUTF8(font, s.c_str(), &w, nullptr) == 0 ? w : 0;
}

// The code point of the UTF-8 sequence starting at `at`.
unsigned codePoint(const std::string& s, size_t at) {
    const unsigned char lead = s[at];
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    unsigned c = lead & (0x3F >> extra);
    for (int i = 1; i <= extra && at + i < s.size(); ++i) c = (c << 6) | (s[at + i] & 0x3F);
    return c;
}

// Ideographs, kana, Hangul and their full-width marks: a line may break
// between any two of them.
bool isWide(unsigned c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}
// Marks a CJK line never starts with, and opening ones it never ends with.
bool closes(unsigned c) {
    static const char32_t marks[] = U"、。，．！？：；）」』】〉》ー・…!?.,:;)";
    for (char32_t m : marks)
        if (m && m == c) return true;
    return false;
}
bool opens(unsigned c) { return c == U'「' || c == U'『' || c == U'（' || c == U'【' || c == U'〈' || c == U'《' || c == '('; }

// One line broken into lines no wider than `width`, each as long as fits.
void breakLine(TTF_Font* font, std::string line, int width, std::vector<std::string>& out) {
    while (widthOf(font, line) > width) {
        size_t headEnd = 0, tailStart = 0;  // the last break that fits
        size_t lastFit = 0;                 // the last character boundary that fits
        unsigned before = 0;
        for (size_t i = 0; i < line.size();) {
            size_t next = i + 1;
            while (next < line.size() && continuesCharacter(line[next])) ++next;
            const unsigned c = codePoint(line, i);
            if (i > 0) {
                size_t end = i;
                while (end > 0 && line[end - 1] == ' ') --end;
                const bool space = c == ' ';
                const bool between = (isWide(before) || isWide(c)) && !closes(c) && !opens(before);
                if (end > 0 && widthOf(font, line.substr(0, end)) > width) break;
                lastFit = i;
                if (space || between) {
                    size_t start = i;
                    while (start < line.size() && line[start] == ' ') ++start;
                    headEnd = end;
                    tailStart = start;
                }
            }
            before = c;
            i = next;
        }
        if (headEnd == 0) {  // a word wider than the box: cut it where it stops fitting
            headEnd = tailStart = lastFit > 0 ? lastFit : line.size();
        }
        out.push_back(line.substr(0, headEnd));
        line = line.substr(tailStart);
        if (line.empty()) return;
    }
    out.push_back(line);
}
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

std::string fitText(TTF_Font* font, const char* text, int width, int lines) {
    if (!text) return std::string();
    if (!font) return text;
    std::string fitted;
    const std::string all = text;
    size_t pageStart = 0;
    for (;;) {
        const size_t pageEnd = std::min(all.find('$', pageStart), all.size());
        std::vector<std::string> page;
        size_t lineStart = pageStart;
        for (;;) {
            const size_t lineEnd = std::min(all.find('\n', lineStart), pageEnd);
            breakLine(font, all.substr(lineStart, lineEnd - lineStart), width, page);
            if (lineEnd >= pageEnd) break;
            lineStart = lineEnd + 1;
        }
        for (size_t i = 0; i < page.size(); ++i) {
            const bool newPage = lines > 0 && i > 0 && i % lines == 0;
            if (i > 0) fitted += newPage ? '$' : '\n';
            fitted += page[i];
        }
        if (pageEnd >= all.size()) break;
        fitted += '$';
        pageStart = pageEnd + 1;
    }
    return fitted;
}
