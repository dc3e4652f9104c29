// pv_facts FILE: writes the game's facts that the page, its tests, the window
// checks and the Python tools share, as JSON, from the game's own headers.
#include <cstdio>
#include <string>

#include "platform/buttons.h"
#include "platform/data_layout.h"
#include "puzzle/board_draw.h"
#include "puzzle/puzzle_screens.h"
#include "rules/board.h"
#include "rules/room_count.h"
#include "screens/title_menu.h"
#include "shell/globals.h"

namespace {

// Takes an array or container of C strings and builds a JSON list, so "a" and "b" give ["a", "b"]
// and no names give []. Names go in unescaped, so they must hold no quote, backslash or control
// character.
template <typename List>
std::string quotedList(const List& names) {
    std::string text;
    for (const char* name : names) text += std::string(text.empty() ? "" : ", ") + "\"" + name + "\"";
    return "[" + text + "]";
}

// The top of each row of the title menu's frame, as a tap on it sees it.
std::string titleRowTops() {
    std::string text;
    for (int y : title_menu::kRowCursorY)
        text += std::string(text.empty() ? "" : ", ") + std::to_string(y + title_menu::kLabelDY);
    return "[" + text + "]";
}

}  // namespace

// Returns 2 for a wrong argument count, 1 when the file cannot be opened or fully written, and 0
// on success.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pv_facts FILE\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::fprintf(stderr, "pv_facts: cannot write %s\n", argv[1]);
        return 1;
    }
    std::string numbers, labels;
    // One loop fills both texts, so a button's number in "buttons" is also its index in
    // "buttonLabels".
    for (int b = 0; b < button::count; ++b) {
        numbers += std::string(b ? ", " : "") + "\"" + button::kNames[b] + "\": " + std::to_string(b);
        labels += std::string(b ? ", " : "") + "\"" + button::label(b) + "\"";
    }
    std::fprintf(out, "{\n");
    std::fprintf(out, "  \"buttons\": {%s},\n", numbers.c_str());
    std::fprintf(out, "  \"buttonLabels\": [%s],\n", labels.c_str());
    std::fprintf(out, "  \"screen\": {\"width\": %d, \"height\": %d},\n", kScreenWidth, kScreenHeight);
    std::fprintf(out, "  \"board\": {\"columns\": %d, \"rows\": %d, \"cellSize\": %d, \"left\": %d, \"top\": %d},\n",
                 kBoardWidth, kBoardHeight, kCellSize, cellLeft(0), cellTop(0));
    std::fprintf(out, "  \"stageClearFrame\": {\"x\": %d, \"y\": %d},\n", kStageClearFrameX, kStageClearFrameY);
    using namespace title_menu;
    // The entries and row tops arrive as finished JSON lists, so their %s has no quotes or
    // brackets around it.
    std::fprintf(out,
                 "  \"titleMenu\": {\"entries\": %s, \"rowTop\": %s, \"rowHeight\": %d, \"tapLeft\": %d, "
                 "\"tapWidth\": %d},\n",
                 quotedList(kEntryNames).c_str(), titleRowTops().c_str(), kRowHeight, kCursorX + kRowTapDX,
                 kRowTapWidth);
    std::fprintf(out, "  \"roomCount\": %d,\n", kRoomCount);
    std::fprintf(out, "  \"dataFolders\": %s,\n", quotedList(kDataFolders).c_str());
    // The last member has no comma after it, which JSON would reject.
    std::fprintf(out, "  \"dataFiles\": %s\n", quotedList(kDataFiles).c_str());
    std::fprintf(out, "}\n");
    // The error flag must be read before fclose ends the stream. Closing flushes what is still
    // buffered, so its failure counts as a failed write too, and it comes first in the condition
    // so that it runs in either case.
    const bool written = !std::ferror(out);
    if (std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "pv_facts: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
