// The one catalog the game looks its texts up in.
#include "rules/text.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

namespace {
Catalog chosen;
}

void setCatalog(Catalog catalog) { chosen = std::move(catalog); }
const Catalog& currentCatalog() { return chosen; }

const char* tr(const char* english) { return chosen.text(english); }
const char* trc(const char* context, const char* english) { return chosen.text(english, context); }
const char* trn(const char* one, const char* many, long n) { return chosen.plural(one, many, n); }

int nextCharacter(const char* text, int at) {
    if (text[at] == '\0') return at;
    // Steps over the lead byte, then over continuation bytes (10xxxxxx): for "é", bytes C3 A9,
    // index 0 becomes 2. The terminator is no continuation byte, so a cut-off sequence still ends
    // there.
    ++at;
    while ((static_cast<unsigned char>(text[at]) & 0xc0) == 0x80) ++at;
    return at;
}

std::string textf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    // The measuring call uses up `args`, so the writing call needs its own copy.
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string out(length > 0 ? size_t(length) : 0, '\0');
    // The extra one is for the terminator, written over the string's own.
    if (length > 0) std::vsnprintf(&out[0], out.size() + 1, format, again);
    va_end(again);
    return out;
}
