// Rooms made from codes: pinned to the rooms they gave when first published,
// each within its difficulty, the same room however it is sliced, and the
// code of the day.
#include "rules/generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "made_room_checks.h"

namespace {

// The room layer as text, one row a line: '.' floor, a block's letter, a wall
// by its kind as the room sources draw it.
std::vector<std::string> picture(const Board& b) {
    std::vector<std::string> rows;
    for (int y = 0; y < kBoardHeight; y++) {
        std::string row;
        for (int x = 0; x < kBoardWidth; x++) {
            const int v = b.cell[kRoomLayer][x][y];
            row += v == 0 ? '.' : v > 0 ? "PLTIYNVUZFWXO"[v - 1] : "#+@%=&*"[-v - 1];
        }
        rows.push_back(row);
    }
    return rows;
}

// FNV-1a over the 320 numbers of the room layer in the level file's order.
uint64_t roomHash(const Board& b) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++) {
            h ^= uint64_t(b.cell[kRoomLayer][x][y] + 8);
            h *= 0x100000001b3ull;
        }
    return h;
}

struct Pinned {
    const char* code;
    Difficulty difficulty;
    int blocks;
    uint64_t ways;
    uint64_t hash;
};

void PrintTo(const Pinned& p, std::ostream* os) { *os << p.code; }

// Published codes keep their rooms: a change here is a change players see.
const Pinned kPinned[] = {
    {"AAAAAA", Difficulty::easy, 3, 1, 0x57bfc4730c7998fcull},
    {"AAAAAB", Difficulty::medium, 9, 2, 0x01d4d2ea942f49b4ull},
    {"AAAAAC", Difficulty::hard, 11, 3, 0x59be784657f80ceaull},
    {"ZZZZZZ", Difficulty::easy, 3, 1, 0x028fac7a4ef4e8b8ull},
    {"PENTAV", Difficulty::easy, 4, 2, 0x600d6be94c22849cull},
    {"KIWIJO", Difficulty::hard, 10, 4, 0x91661debc754f573ull},
    {"LUNARS", Difficulty::medium, 7, 8, 0x9a994fb0420be7e5ull},
    {"MOSAIC", Difficulty::easy, 4, 1, 0x98ef06199aae2aaaull},
    {"PUZZLE", Difficulty::medium, 8, 2, 0xa8415a14cdbb15acull},
    {"QWERTY", Difficulty::easy, 5, 1, 0x6c04becb04baaffdull},
    {"BLOCKS", Difficulty::hard, 11, 1, 0x950bf6ce48659a21ull},
    {"GARDEN", Difficulty::medium, 7, 7, 0x94eaf13389e2a95full},
    {"HEDGES", Difficulty::easy, 3, 1, 0x45e5b4a96020df1dull},
    {"MMMMMN", Difficulty::medium, 8, 1, 0x4da0f173880802dbull},
    {"ROBOTS", Difficulty::hard, 11, 1, 0x8e44cc574d3451aaull},
};

class PinnedRoom : public testing::TestWithParam<Pinned> {};

TEST_P(PinnedRoom, KeepsItsRoom) {
    const Pinned& p = GetParam();
    const MadeRoom room = makeRoom(p.code);
    EXPECT_EQ(room.difficulty, p.difficulty);
    EXPECT_EQ(room.blockCount, p.blocks);
    EXPECT_EQ(room.ways, p.ways);
    EXPECT_EQ(roomHash(room.board), p.hash) << testing::PrintToString(picture(room.board));
}

INSTANTIATE_TEST_SUITE_P(Codes, PinnedRoom, testing::ValuesIn(kPinned),
                         [](const testing::TestParamInfo<Pinned>& info) { return std::string(info.param.code); });

// Two rooms drawn in full, an easy one and a hard one.
struct Drawn {
    const char* code;
    std::vector<std::string> rows;
};

void PrintTo(const Drawn& d, std::ostream* os) { *os << d.code; }

const Drawn kDrawn[] = {
    {"AAAAAA",
     {
            "....................",  // 0
            "....................",  // 1
            "....................",  // 2
            "....................",  // 3
            "..................F.",  // 4
            ".NNN.............FF.",  // 5
            "...NN.............FF",  // 6
            "....................",  // 7
            "....................",  // 8
            ".....+#####+........",  // 9
            ".....#.....#........",  // 10
            ".....#..+..++.......",  // 11
            ".....#..#+..#.......",  // 12
            ".....++.##.++.....L.",  // 13
            "......+####+...LLLL.",  // 14
            "....................",  // 15
     }},
    {"BLOCKS",
     {
            "..................NN",  // 0
            ".I..+#########+.NNN.",  // 1
            ".I.++..#..++..#.....",  // 2
            ".I.#...++....++..U.U",  // 3
            ".I.#+........#...UUU",  // 4
            ".I.#.@...%...#.F....",  // 5
            "...#.....%%..#.FFF..",  // 6
            "PP.#+......@.#..F...",  // 7
            "PP.#....++...#......",  // 8
            "P..++.+##....#...OO.",  // 9
            "....+#+.+####+X..OO.",  // 10
            ".LL..........XXX....",  // 11
            "..L.....V.....X.....",  // 12
            "..L.....V..W.....ZZ.",  // 13
            "..L...VVV..WW.....Z.",  // 14
            "............WW....ZZ",  // 15
     }},
};

class DrawnRoom : public testing::TestWithParam<Drawn> {};

TEST_P(DrawnRoom, LooksAsDrawn) { EXPECT_EQ(picture(makeRoom(GetParam().code).board), GetParam().rows); }

INSTANTIATE_TEST_SUITE_P(Codes, DrawnRoom, testing::ValuesIn(kDrawn),
                         [](const testing::TestParamInfo<Drawn>& info) { return std::string(info.param.code); });

// Codes of every difficulty, made as a player would get them.
TEST(MadeRooms, ASampleOfCodesKeepTheRules) {
    for (int d = 0; d < kDifficultyCount; d++)
        for (uint64_t n = 0; n < 40; n++) {
            const MadeRoom room = makeRoom(codeFromNumber(n, Difficulty(d)));
            EXPECT_EQ(madeRoomProblems(room), "");
        }
}

// A screen makes its room between frames: however small the slices, the
// room is the one made at once.
TEST(MadeRooms, SlicesMakeTheSameRoom) {
    for (const char* code : {"PENTAV", "LUNARS", "KIWIJO"}) {
        const MadeRoom whole = makeRoom(code);
        for (uint64_t budget : {uint64_t(7), uint64_t(1000), uint64_t(1) << 40}) {
            RoomMaker maker(code);
            int calls = 0;
            while (!maker.work(budget)) calls++;
            EXPECT_TRUE(maker.ready());
            EXPECT_EQ(picture(maker.room().board), picture(whole.board)) << code << " in slices of " << budget;
            EXPECT_EQ(maker.room().ways, whole.ways);
            EXPECT_EQ(maker.room().attempts, whole.attempts);
            if (budget == 7) {
                EXPECT_GT(calls, maker.room().attempts) << code << ": the search was not sliced";
            }
        }
    }
}

TEST(RoomCodes, AreSixCapitalLetters) {
    const std::pair<const char*, bool> cases[] = {
        {"ABCDEF", true}, {"ZZZZZZ", true}, {"abcdef", false}, {"ABCDE", false},
        {"ABCDEFG", false}, {"ABC1EF", false}, {"", false}, {"ABC EF", false},
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(isRoomCode(text), valid) << '"' << text << '"';
}

TEST(RoomCodes, TheirLettersSetTheDifficulty) {
    const std::pair<const char*, Difficulty> cases[] = {
        {"AAAAAA", Difficulty::easy}, {"AAAAAB", Difficulty::medium}, {"AAAAAC", Difficulty::hard},
        {"BAAAAA", Difficulty::medium}, {"ZZZZZZ", Difficulty::easy}, {"ZZZZZY", Difficulty::hard},
    };
    for (const auto& [code, difficulty] : cases) EXPECT_EQ(codeDifficulty(code), difficulty) << code;
}

TEST(RoomCodes, FromAnyNumberAtAnyDifficulty) {
    std::set<std::string> codes;
    for (int d = 0; d < kDifficultyCount; d++)
        for (uint64_t n : {uint64_t(0), uint64_t(1), uint64_t(2), uint64_t(12345), ~uint64_t(0)}) {
            const std::string code = codeFromNumber(n, Difficulty(d));
            EXPECT_TRUE(isRoomCode(code)) << code;
            EXPECT_EQ(codeDifficulty(code), Difficulty(d)) << code;
            EXPECT_EQ(codeFromNumber(n, Difficulty(d)), code);
            codes.insert(code);
        }
    EXPECT_EQ(codes.size(), 15u) << "numbers or difficulties that give the same code";
}

// The room of the day is the same all day, UTC, and another from midnight.
TEST(DayCode, ChangesAtMidnightUtc) {
    const int64_t day = 86400;
    const int64_t newYear2027 = 1798761600;  // 2027-01-01 00:00:00 UTC
    struct Case {
        int64_t a, b;
        bool same;
    };
    const Case cases[] = {
        {newYear2027, newYear2027 + day - 1, true},   // the first and last second of a day
        {newYear2027 - 1, newYear2027, false},        // either side of midnight
        {newYear2027 + day - 1, newYear2027 + day, false},
        {0, day - 1, true},                           // 1970-01-01
        {-1, 0, false},                               // the last second of 1969
        {-day, -1, true},
        {newYear2027, newYear2027 + 7 * day, false},  // a week on
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dayCode(c.a) == dayCode(c.b), c.same) << c.a << " and " << c.b;
        EXPECT_TRUE(isRoomCode(dayCode(c.a)));
    }
    // The difficulties take turns, a day each.
    for (int k = 0; k < 6; k++)
        EXPECT_NE(codeDifficulty(dayCode(newYear2027 + k * day)), codeDifficulty(dayCode(newYear2027 + (k + 1) * day)));
    EXPECT_EQ(dayCode(newYear2027), "JEIXYV") << "the code of 2027-01-01 is published";
}

}  // namespace
