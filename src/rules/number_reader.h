// Reading text the way fscanf's "%d" and literal text do, with a
// number too large for an int detected instead of cut to its low bits.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// A text already read into memory (in bounds), read character by character
// as a file would be.
struct TextReader {
    const std::string& text;
    size_t at = 0;
    explicit TextReader(const std::string& whole) : text(whole) {}
    int get() { return at < text.size() ? static_cast<unsigned char>(text[at++]) : EOF; }
    void unget(int c) {
        if (c != EOF && at > 0) --at;
    }
    bool atEnd() const { return at >= text.size(); }
};

enum class NumberRead {
    ok,          // a number that fits an int
    none,        // no digits here; the character that stopped it is left unread
    outOfRange,  // digits that do not fit an int; the value is INT_MIN or INT_MAX by sign
};

// Skips white space, then reads an optional sign and decimal digits, as "%d".
// A sign without digits after it is consumed, as glibc's "%d" does.
NumberRead readNumber(TextReader& file, int* value);

// Consumes the characters of `text` while the file matches them, as literal
// text in a scanf pattern does; false at the first that differs, which is
// left unread.
bool readText(TextReader& file, const char* text);

// Skips any run of white space, as a blank or line feed in a scanf pattern does.
void skipBlanks(TextReader& file);
