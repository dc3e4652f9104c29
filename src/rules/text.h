// The player's texts in the chosen language: every text a player reads is
// written in English through tr() (or marked N_ in a table and put through
// tr() where it is drawn), and po/pentavale.pot is gathered from these calls.
#pragma once

#include <string>

#include "rules/catalog.h"

// The catalog tr() looks in; an empty one (English) until one is chosen.
void setCatalog(Catalog catalog);
const Catalog& currentCatalog();

// `english` in the chosen language.
const char* tr(const char* english);
// The same, for one of two uses of the same English text.
const char* trc(const char* context, const char* english);
// "1 day" or "2 days": the chosen language's form for `n`.
const char* trn(const char* one, const char* many, long n);
// Marks a text in a table without looking it up (it is, when drawn).
#define N_(english) english
// The same for a text looked up with trc(context, ...).
#define NC_(context, english) english

// The index after the character (a UTF-8 sequence) at `at` of `text`, for
// the texts typed out a character at a time.
int nextCharacter(const char* text, int at);

// printf into a string, for the texts that carry a number or a name.
std::string textf(const char* format, ...) __attribute__((format(printf, 1, 2)));
