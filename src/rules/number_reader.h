// Reading text files the way fscanf's "%d" and literal text do, with a
// number too large for an int detected instead of cut to its low bits.
#pragma once

#include <cstdio>

enum class NumberRead {
    ok,          // a number that fits an int
    none,        // no digits here; the character that stopped it is left unread
    outOfRange,  // digits that do not fit an int; the value is INT_MIN or INT_MAX by sign
};

// Skips white space, then reads an optional sign and decimal digits, as "%d".
// A sign without digits after it is consumed, as glibc's "%d" does.
NumberRead readNumber(FILE* file, int* value);

// Consumes the characters of `text` while the file matches them, as literal
// text in a scanf pattern does; false at the first that differs, which is
// left unread.
bool readText(FILE* file, const char* text);

// Skips any run of white space, as a blank or line feed in a scanf pattern does.
void skipBlanks(FILE* file);
