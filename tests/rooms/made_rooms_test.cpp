// Rooms made from codes, many of them: each keeps the rules at its
// difficulty, uses the blocks of the block table, comes out of pv_room as a
// level file the game reads, and the bot clears it through the play rule.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "block_table.h"
#include "harness.h"
#include "level_file.h"
#include "made_room_checks.h"
#include "planner.h"
#include "play_sim.h"
#include "room_targets.h"
#include "rules/generator.h"
#include "puzzle/board_draw.h"
#include "puzzle/puzzle_screens.h"
#include "rules/level.h"
#include "shell/globals.h"
#include "puzzle/room_kinds.h"
#include "shell/played_room.h"

namespace {

// Ten thousand codes, a thousand a test, the difficulties in turn.
constexpr int kCodesPerPart = 1000;
class ManyCodes : public testing::TestWithParam<int> {};

TEST_P(ManyCodes, EachMakesARoomAtItsDifficulty) {
    int byDifficulty[kDifficultyCount] = {};
    for (int i = 0; i < kCodesPerPart; i++) {
        const uint64_t n = uint64_t(GetParam()) * kCodesPerPart + uint64_t(i);
        const MadeRoom room = makeRoom(codeFromNumber(n, Difficulty(n % kDifficultyCount)));
        byDifficulty[int(room.difficulty)]++;
        const std::string problems = madeRoomProblems(room);
        ASSERT_EQ(problems, "");
    }
    for (int count : byDifficulty) EXPECT_GE(count, kCodesPerPart / 3);
}

INSTANTIATE_TEST_SUITE_P(Codes, ManyCodes, testing::Range(0, 10),
                         [](const testing::TestParamInfo<int>& info) { return "Part" + std::to_string(info.param); });

// The maker's block numbers are the block table's: each block's tile shows its shape.
TEST(MadeRooms, BlocksAreTheBlockTables) {
    const rooms::BlockTable table;
    bool seen[kHighestBlock + 1] = {};
    for (uint64_t n = 0; n < 60; n++) {
        const MadeRoom room = makeRoom(codeFromNumber(n, Difficulty::hard));
        const RoomLayout layout = roomLayout(room.board, kMadeRoom);
        for (size_t i = 0; i < layout.blocks.size(); i++) {
            const rooms::BlockKind* kind = table.byNumber(layout.blockNumbers[i]);
            ASSERT_NE(kind, nullptr);
            EXPECT_EQ(pv::shapeLetter(layout.blocks[i]), kind->letter) << room.code << ": block " << kind->number;
            seen[kind->number] = true;
        }
    }
    for (int b = 1; b <= kHighestBlock; b++) EXPECT_TRUE(seen[b]) << "block " << b << " never lies in a room";
}

// What pv_room prints for a code, read back by the game's level reader.
class RoomToolTest : public testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directory("levels"); }
    ScratchDir scratch{"levels"};
};

TEST_F(RoomToolTest, PrintsTheRoomAsALevelFile) {
    for (const char* code : {"PENTAV", "lunars", "KIWIJO"}) {
        FILE* tool = popen((std::string(PV_ROOM_TOOL) + " " + code).c_str(), "r");
        ASSERT_NE(tool, nullptr);
        std::string text;
        char chunk[4096];
        for (size_t n; (n = fread(chunk, 1, sizeof chunk, tool)) > 0;) text.append(chunk, n);
        ASSERT_EQ(pclose(tool), 0) << code;
        scratch.write("levels/level1.lev", text);

        rooms::Grid grid;
        std::vector<std::string> faults;
        EXPECT_TRUE(rooms::parseLevelText(text, code, &grid, &faults)) << faults.front();
        Board read;
        ASSERT_TRUE(readLevelQuietly(1, read));
        std::string upper = code;
        for (char& c : upper) c = char(std::toupper((unsigned char)c));
        const MadeRoom room = makeRoom(upper);
        for (int x = 0; x < kBoardWidth; x++)
            for (int y = 0; y < kBoardHeight; y++)
                ASSERT_EQ(read.cell[kRoomLayer][x][y], room.board.cell[kRoomLayer][x][y]) << code << " at " << x << "," << y;
        bot::Targets targets;
        std::string error;
        EXPECT_TRUE(bot::solveRoom(read, kMadeRoom, &targets, &error)) << error;
    }
    for (const char* wrong : {"", "ABCDE", "ABCDEFG", "ABC1EF"}) {
        const std::string command = std::string(PV_ROOM_TOOL) + " '" + wrong + "' >/dev/null 2>&1";
        EXPECT_NE(std::system(command.c_str()), 0) << '"' << wrong << '"';
    }
}

// The bot plans each room through the game's play rule and the plan, played
// again frame by frame, clears it.
TEST(MadeRooms, TheBotClearsThemThroughThePlayRule) {
    for (int d = 0; d < kDifficultyCount; d++)
        for (uint64_t n = 0; n < 12; n++) {
            const MadeRoom room = makeRoom(codeFromNumber(1000 + n, Difficulty(d)));
            bot::Targets targets;
            bot::Plan plan;
            std::string error;
            ASSERT_TRUE(bot::solveRoom(room.board, kMadeRoom, &targets, &error)) << room.code << ": " << error;
            ASSERT_TRUE(bot::planRoom(room.board, kMadeRoom, targets, &plan, &error)) << room.code << ": " << error;
            bot::PlaySim sim(room.board, kMadeRoom);
            for (const bot::Frame& f : plan) sim.step(f);
            EXPECT_TRUE(sim.solved()) << room.code;
        }
}

// Through the real screens: the play screen loads the made room, shows its
// code, and the bot's input clears it; stage clear goes back to More Rooms.
TEST(MadeRooms, PlayOnThePlayScreenAndGoBackToMoreRooms) {
    for (const char* code : {"PENTAV", "LUNARS", "KIWIJO"}) {
        const MadeRoom room = makeRoom(code);
        bot::Targets targets;
        bot::Plan plan;
        std::string error;
        ASSERT_TRUE(bot::solveRoom(room.board, kMadeRoom, &targets, &error)) << error;
        ASSERT_TRUE(bot::planRoom(room.board, kMadeRoom, targets, &plan, &error)) << error;
        currentLevel = 12;  // whatever was played before
        playRoom(madeRoom(room));
        {
            Harness h;
            for (int f = 0; f < int(plan.size()); f++) {
                for (int b : plan[f].presses) h.press(f, b);
                for (int b : plan[f].held) h.hold(f, f, b);
            }
            h.run(Game, game, int(plan.size()) + 30);
            EXPECT_EQ(h.stateAfter(), stageClear) << code;
            EXPECT_EQ(h.log().find("File load"), std::string::npos) << "no level file is read";
            EXPECT_EQ(currentLevel, 12) << "the campaign's room stays where it was";
        }
        char hud[32];
        formatPlayedRoomText(hud, sizeof hud);
        EXPECT_EQ(std::string(hud), std::string("Room ") + code);
        {
            Harness h;
            h.press(1, button::a);
            h.run(stageClearScreen, stageClear, 10);
            EXPECT_EQ(h.stateAfter(), moreRooms);
        }
        playCampaign();
    }
}

}  // namespace
