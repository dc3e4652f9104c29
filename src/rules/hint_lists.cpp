// The lists file's text: plain lines, so that it reads the same on every
// system's text files.
#include "rules/hint_lists.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace {

// Turns hint lists into plain text and back. The writer puts a fixed first line, then for each
// list a header and one line of letter pairs a way, then a checksum of all of it. The reader takes
// the outer frame first, both end lines and the checksum, and only then walks the rooms in order.
// Both directions share one alphabet and one hash, so a change to either makes files already
// written unreadable or misread.
constexpr const char kFirstLine[] = "pentavale hint lists 1\n";
constexpr const char kLetters[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+-";

// Each byte's letter value, -1 for a byte that is not a letter: one look-up a
// letter, as the game reads the file in one frame.
struct LetterValues {
    int8_t of[256];
    LetterValues() {
        // Fills every byte with 0xff, which reads as -1 in an int8_t; the letters then overwrite
        // their own entries with 0 to 63.
        std::memset(of, -1, sizeof of);
        for (int i = 0; kLetters[i]; i++) of[uint8_t(kLetters[i])] = int8_t(i);
    }
};
const LetterValues letterValues;

int letterValue(char c) { return letterValues.of[uint8_t(c)]; }

uint32_t fnv(const char* text, size_t size) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < size; i++) h = (h ^ uint8_t(text[i])) * 16777619u;
    return h;
}

}  // namespace

std::string hintListsText(const std::vector<HintList>& lists) {
    std::string text = kFirstLine;
    char line[96];
    for (const HintList& l : lists) {
        // A list of no blocks counts as no ways, which avoids dividing by zero; numbers left over
        // from an incomplete last way are not written.
        const size_t ways = l.blocks ? l.rows.size() / size_t(l.blocks) : 0;
        std::snprintf(line, sizeof line, "room %d blocks %d ways %zu check %08" PRIx32 "\n", l.room, l.blocks, ways,
                      l.check);
        text += line;
        for (size_t at = 0; at < ways * size_t(l.blocks); at += size_t(l.blocks)) {
            for (int p = 0; p < l.blocks; p++) {
                const uint16_t id = l.rows[at + p];
                // The id must be below 4096, or this index runs past the alphabet. For example
                // 1000 is 15 * 64 + 40, written "Fe".
                text += kLetters[id / 64];
                text += kLetters[id % 64];
            }
            text += '\n';
        }
    }
    std::snprintf(line, sizeof line, "end %08" PRIx32 "\n", fnv(text.data(), text.size()));
    return text + line;
}

bool readHintLists(const std::string& text, std::vector<HintList>* lists, std::string* why) {
    // Emptied here and again on failure, so a false return never leaves some of the rooms behind.
    lists->clear();
    auto fail = [&](const std::string& what) {
        lists->clear();
        *why = what;
        return false;
    };
    const size_t first = std::strlen(kFirstLine);
    if (text.compare(0, first, kFirstLine) != 0) return fail("its first line is not \"pentavale hint lists 1\"");
    const size_t last = text.rfind("end ");
    unsigned check = 0;
    int used = 0;
    // The order matters: `last` is known to be at least `first` before the byte ahead of it is
    // read.
    if (last == std::string::npos || last < first || text[last - 1] != '\n' ||
        std::sscanf(text.c_str() + last, "end %8x\n%n", &check, &used) != 1 || last + size_t(used) != text.size())
        return fail("it does not end with its check line");
    if (check != fnv(text.data(), last)) return fail("its check does not match its lines");
    size_t at = first;
    while (at < last) {
        HintList l;
        size_t ways = 0;
        unsigned layout = 0;
        int n = 0;
        if (std::sscanf(text.c_str() + at, "room %d blocks %d ways %zu check %8x\n%n", &l.room, &l.blocks, &ways, &layout,
                        &n) != 4 ||
            n == 0 || l.blocks < 1 || l.blocks > 16)
            return fail("a room's line is not understood");
        l.check = layout;
        at += size_t(n);
        const size_t lineSize = size_t(l.blocks) * 2 + 1;
        // Dividing the bytes left, rather than multiplying `ways`, cannot overflow, and it bounds
        // the resize below by the text's size.
        if (ways > (last - at) / lineSize) return fail("room " + std::to_string(l.room) + "'s ways are cut short");
        l.rows.resize(ways * size_t(l.blocks));
        uint16_t* row = l.rows.data();
        for (size_t w = 0; w < ways; w++, at += lineSize) {
            const char* line = text.data() + at;
            int letters = 0;  // negative once a byte is not a letter
            for (int p = 0; p < l.blocks; p++) {
                const int high = letterValue(line[2 * p]), low = letterValue(line[2 * p + 1]);
                // A -1 sets the sign bit and OR keeps it, so one test after the loop covers the
                // whole line.
                letters |= high | low;
                *row++ = uint16_t(high * 64 + low);
            }
            if (letters < 0 || line[lineSize - 1] != '\n')
                return fail("a way of room " + std::to_string(l.room) + " is not understood");
        }
        lists->push_back(std::move(l));
    }
    return true;
}
