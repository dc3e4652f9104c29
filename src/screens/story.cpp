// The old man's stories, the room each is told after, and the typewriter that shows them.
#include "screens/story.h"

#include <climits>
#include <cstring>

#include "rules/room_count.h"
#include "rules/text.h"
#include "shell/globals.h"

// Each \n breaks a line of the old man's box, each $ starts a page.
const char* const storyTexts[kStoryCount] = {
    // TRANSLATORS: \n breaks a line (28 characters at most), $ starts a page.
    N_("Welcome to the world of\npentavale!\nIn level one we'll start with\nsimple three-block\n"
    "combinations ...$When you've mastered level\none, we'll add another block.\nHang in there!"),
    // TRANSLATORS: as the first story.
    N_("Congratulations you made it!\nNow we'll boggle your mind,\nthere are 2339 different\n"
    "configurations in this stage!$Don't give up!\nRelax!"),
    // TRANSLATORS: as the first story.
    N_("Hah! This next stage will\nsurprise you!\nYou now have 12 different\nshapes to work with ...$"
    "Show me how far you can\ngo dude!"),
    // TRANSLATORS: as the first story.
    N_("Well, well, well.\nYou seem to have made it all\nthis way! As a token of our\n"
    "appreciation for your skill,...$Here's another square block!\nTake the square block, and try\n"
    "it for the last level!$It looks simple, but there are\n16146 configurations!\n\n"
    "Hey dude, you're on it again."),
    // TRANSLATORS: as the first story; the password stays kiwi, as typed.
    N_("Congratulations you made it!\nYou've earned the password\nfor the level select!\n"
    "the password is 'kiwi'"),
};

int storyForRoom(int room) {
    switch (room) {
    case 0: return 0;
    case 11: return 1;
    case 12: return 2;
    case 35: return 3;
    case kRoomCount: return 4;
    default: return -1;
    }
}

GameState storyExit(int room) { return room < kRoomCount ? betweenStage : credits; }

StoryReader::StoryReader(const char* text) : current(0), shownChars(0), ticks(0) {
    const std::string fitted = fitText(font, text, kStoryWidth, kStoryLines);
    size_t start = 0;
    for (;;) {
        const size_t end = fitted.find('$', start);
        pages.push_back(fitted.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

void StoryReader::tick() {
    if (++ticks < 2) return;
    ticks = 0;
    if (shownChars < int(pages[current].size())) shownChars = nextCharacter(pages[current].c_str(), shownChars);
}

bool StoryReader::nextPage() {
    if (current + 1 >= pageCount()) return false;
    ++current;
    shownChars = 0;
    return true;
}
