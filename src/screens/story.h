// The old man's stories and the typewriter that shows them page by page.
#pragma once

#include "screens/text_box.h"
#include "shell/globals.h"

constexpr int kStoryCount = 5;
extern const char* const storyTexts[kStoryCount];

// The story told when `currentLevel` is `room`, or -1 when there is none.
int storyForRoom(int room);

// Where the story screen goes when the story is over or skipped.
GameState storyExit(int room);

// One story being read: its pages (split at '$'), the page showing and how
// much of it is typed. One character every second tick.
class StoryReader {
public:
    explicit StoryReader(const char* text);
    StoryReader(const StoryReader&) = delete;
    StoryReader& operator=(const StoryReader&) = delete;

    void tick();      // once per drawn frame
    bool nextPage();  // false on the last page: the story is over

    int page() const { return current; }
    int pageCount() const { return pages.count; }
    const char* pageText() const { return pages.line[current]; }
    int shown() const { return shownChars; }

private:
    TextLines pages;
    int current;
    int shownChars;
    int ticks;
};
