// What is listed when on the road: the room played first, then the next, a
// list let go or replaced while it is being made, by the worker thread and
// by the frames' slices alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "puzzle/board.h"
#include "puzzle/board_draw.h"
#include "puzzle/hints.h"
#include "rules/level.h"
#include "rules/play_rule.h"
#include "shell/globals.h"

namespace {

namespace fs = std::filesystem;

// Room 36 is the longest to list (well over a frame anywhere), room 7 short
// (540 ways), room 13 in between.
struct Step {
    enum { prepare, start, release } what;
    int room = 0;
};
struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<int> listed;  // of rooms 7, 13 and 36, once the listing is finished
};

const Case kCases[] = {
    {"prepared, then started", {{Step::prepare, 7}, {Step::start, 7}}, {7}},
    {"started unlisted", {{Step::start, 7}}, {7}},
    {"another room prepared while one lists", {{Step::prepare, 36}, {Step::prepare, 7}}, {7}},
    {"released while listing", {{Step::prepare, 36}, {Step::release}}, {}},
    {"another room started while one lists", {{Step::prepare, 36}, {Step::start, 7}}, {7}},
    {"the next prepared while a room plays", {{Step::start, 7}, {Step::prepare, 13}}, {7, 13}},
    {"started again while listing", {{Step::prepare, 13}, {Step::start, 13}, {Step::start, 13}}, {13}},
    {"the next prepared before the room is listed", {{Step::start, 13}, {Step::prepare, 7}}, {7, 13}},
};

void startRoom(int room) {
    ASSERT_TRUE(readLevelQuietly(room, puzzleBoard));
    hintsStart(room);
}

TEST(HintsListing, WhatIsListedWhenByEitherLister) {
    if (!fs::is_directory("levels")) GTEST_SKIP() << "no levels/ in the game folder yet (target game_levels)";
    for (bool onWorker : {true, false}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.name) + (onWorker ? ", on the worker" : ", in slices"));
            listHintsOnWorker(onWorker);
            ASSERT_EQ(hintsListedOnWorker(), onWorker);
            int played = 0;
            for (const Step& s : c.steps) {
                if (s.what == Step::prepare) prepareHints(s.room);
                if (s.what == Step::start) startRoom(s.room), played = s.room;
                if (s.what == Step::release) releaseHints();
            }
            finishHintsListing();
            for (int room : {7, 13, 36}) {
                const bool want = std::find(c.listed.begin(), c.listed.end(), room) != c.listed.end();
                EXPECT_EQ(waysListed(room), want) << "room " << room;
            }
            // R in the room played answers at once, from the whole list.
            if (played == 7) {
                PlayState play;
                playStart(play, puzzleBoard, 7);
                askWaysLeft();
                hintsFrame(play);
                EXPECT_EQ(std::string(hudNote), "Ways Left: 540");
            }
            releaseHints();
        }
    }
}

}  // namespace
