// Fuzz target: any bytes as a text for the text box and as a story for the
// story pages, drawn with the game's font on the 320x240 screen.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_common.h"
#include "platform/platform.h"
#include "screens/story.h"
#include "screens/text_box.h"
#include "shell/globals.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (platformInit(SDL_INIT_VIDEO) != 0 || !(screen = platformSetVideoMode(320, 240, 16, 0)) ||
        TTF_Init() != 0 || !(font = TTF_OpenFont(PV_FUZZ_FONT, 25))) {
        std::fprintf(stderr, "pentavale fuzz: cannot open the screen or %s\n", PV_FUZZ_FONT);
        std::abort();
    }
    enterScratchFolder();
    return 0;
}

// Input: four bytes of length, one of spacing, then the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 5) return 0;
    int length;
    std::memcpy(&length, data, sizeof length);
    const int spacing = static_cast<int8_t>(data[4]);
    const std::string text(reinterpret_cast<const char*>(data + 5), size - 5);  // cut at a zero byte

    TextLines lines;
    splitTextLines(text.c_str(), length, lines);
    FUZZ_CHECK(lines.count >= 1 && lines.count <= TextLines::kMaxLines);
    for (int i = 0; i < lines.count; ++i)
        FUZZ_CHECK(std::strlen(lines.line[i]) < size_t(TextLines::kLineSize));
    drawTextBox(screen, font, text.c_str(), length, length % 400 - 40, spacing, spacing, {0, 0, 0, 0});

    // The story screen's reader: pages split at '$' (and where a page is
    // too long for the box), typed one character every second tick, A to
    // the next page until the last. Every page is kept, however many.
    StoryReader reader(text.c_str());
    FUZZ_CHECK(reader.pageCount() >= 1);
    do {
        const int typing = 2 * int(std::strlen(reader.pageText())) + 2;
        for (int tick = 0; tick < typing; ++tick) {
            reader.tick();
            FUZZ_CHECK(reader.shown() <= int(std::strlen(reader.pageText())));
        }
        FUZZ_CHECK(reader.shown() == int(std::strlen(reader.pageText())));
        drawTextBox(screen, font, reader.pageText(), reader.shown(), 50, 50, 5, {0, 0, 0, 0});
    } while (reader.nextPage());
    FUZZ_CHECK(reader.page() == reader.pageCount() - 1);
    return 0;
}
