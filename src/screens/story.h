// The old man's stories and the typewriter that shows them page by page.
#pragma once

#include <string>
#include <vector>

#include "screens/text_box.h"
#include "shell/globals.h"

constexpr int kStoryCount = 5;
extern const char* const storyTexts[kStoryCount];

// The story told when `currentLevel` is `room`, or -1 when there is none.
int storyForRoom(int room);

// Where the story screen goes when the story is over or skipped.
GameState storyExit(int room);

// The old man's box: its lines start at (50, 50), 5 pixels apart beyond the
// font's line skip; a line is at most kStoryWidth pixels, a page kStoryLines lines.
constexpr int kStoryX = 50, kStoryY = 50, kStorySpacing = 5;
constexpr int kStoryWidth = 240, kStoryLines = 5;

// One story being read: its pages (split at '$'; a translation broken again
// to fit the box in the shared font), the page showing and how much of it is
// typed. One character every second tick.
class StoryReader {
public:
    explicit StoryReader(const char* text);
    StoryReader(const StoryReader&) = delete;
    StoryReader& operator=(const StoryReader&) = delete;

    void tick();      // once per drawn frame
    bool nextPage();  // false on the last page: the story is over

    int page() const { return current; }
    int pageCount() const { return int(pages.size()); }
    const char* pageText() const { return pages[current].c_str(); }
    int shown() const { return shownChars; }

private:
    std::vector<std::string> pages;
    int current;
    int shownChars;
    int ticks;
};
