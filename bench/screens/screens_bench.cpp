// Runs one screen through the headless harness for callgrind to count its
// frames: screens_bench <screen> [frames], from the game folder (run.py does).
#include <cstdio>
#include <cstring>
#include <ctime>

#include "harness.h"
#include "overworld/walks.h"
#include "puzzle/board_draw.h"
#include "puzzle/hints.h"
#include "puzzle/level.h"
#include "puzzle/puzzle_screens.h"
#include "screens/front_end.h"
#include "shell/globals.h"

namespace {

struct Screen {
    const char* name;
    void (*function)();
    GameState state;
    int room;         // `currentLevel` while it runs
    bool walkRight;   // RIGHT held all along, so the character walks
};

// Room 36 is the last and one of the fullest.
const Screen kScreens[] = {
    {"intro", introScreen, intro, 0, false},
    {"title", titleMenuScreen, titleScreen, 0, false},
    {"story", oldManScreen, oldMan, 0, false},
    {"options", optionsScreen, options, 0, false},
    {"password", passwordEntryScreen, passwordEntry, 0, false},
    {"roomselect", stageSelectScreen, stageSelect, 0, false},
    {"credits", creditsScreen, credits, 0, false},
    {"play", Game, game, 36, false},
    {"stageclear", stageClearScreen, stageClear, 36, false},
    {"walk", betweenStageScreen, betweenStage, 1, true},
    {"walk36", betweenStageScreen, betweenStage, 35, true},  // listing room 36's ways
    {"firstwalk", betweenStageLevel1Screen, betweenStage, 0, true},
};

}  // namespace

int main(int argc, char** argv) {
    const Screen* chosen = nullptr;
    for (const Screen& s : kScreens)
        if (argc > 1 && std::strcmp(argv[1], s.name) == 0) chosen = &s;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 60;
    if (!chosen || frames <= 0) {
        std::fprintf(stderr, "usage: screens_bench SCREEN [FRAMES]; screens:");
        for (const Screen& s : kScreens) std::fprintf(stderr, " %s", s.name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    ScratchDir dir;  // the options screen writes its settings here
    Harness h;
    currentLevel = chosen->room;
    if (chosen->state == stageClear) {  // the solved room it shows, as the play screen leaves it
        loadLevel();
        startTime = currentTime = std::time(nullptr);
    }
    if (chosen->walkRight) h.hold(0, frames, button::right);
    // The walks list the next room's ways on their frames, as the screen loop has them.
    if (chosen->state == betweenStage) prepareHints(currentLevel + 1);
    h.run(chosen->function, chosen->state, frames);
    std::printf("%s: %d frames\n", chosen->name, h.frames());
    return 0;
}
