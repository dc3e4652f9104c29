// The ways and hints of every shipped room against the solver searching the
// board as it stands: the ways left at the start and with blocks put as one
// way has them, and states with blocks put wrongly, where the hint names the
// fewest blocks whose taking out leaves a way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "rules/hints.h"
#include "rules/level.h"
#include "rules/play_rule.h"
#include "rules/room_count.h"
#include "rules/solver.h"

namespace {

namespace fs = std::filesystem;

// A shipped room as it starts, with one way to fill it.
struct Room {
    int number = 0;
    Board start;
    pv::Shape area;
    std::vector<int> blocks;         // block numbers, in order
    std::vector<pv::Shape> lying;    // each block's cells at the start
    std::vector<pv::Shape> oneWay;   // each block's cells in a way found by the solver
};

Room load(int number) {
    Room r;
    r.number = number;
    EXPECT_TRUE(readLevelQuietly(number, r.start)) << "room " << number;
    const RoomLayout layout = roomLayout(r.start, number);
    r.area = layout.area;
    r.blocks = layout.blockNumbers;
    r.lying = layout.blocks;
    pv::Solution s;
    if (pv::Solver(r.area, r.lying).findFirst(&s)) r.oneWay = s.pieces;
    return r;
}

// Block `block` moved onto `cells`.
Board moved(Board b, int block, const pv::Shape& cells) {
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++)
            if (b.cell[kRoomLayer][x][y] == block) b.cell[kRoomLayer][x][y] = 0;
    for (const pv::Cell& c : cells) b.cell[kRoomLayer][c.x][c.y] = block;
    return b;
}

// The solver on its own: the ways to fill what `keep` (indices of blocks
// put where `board` has them) leaves of the area with the other blocks.
uint64_t solverWays(const Room& r, const Board& board, const std::vector<int>& keep, uint64_t limit = 0) {
    pv::Shape region;
    for (const pv::Cell& c : r.area) {
        bool kept = false;
        for (int i : keep) kept = kept || board.cell[kRoomLayer][c.x][c.y] == r.blocks[i];
        if (!kept) region.push_back(c);
    }
    std::vector<pv::Shape> pieces;
    for (int i = 0; i < int(r.blocks.size()); i++)
        if (std::find(keep.begin(), keep.end(), i) == keep.end()) pieces.push_back(r.lying[i]);
    if (pieces.empty()) return region.empty() ? 1 : 0;
    return pv::Solver(region, pieces).count(pv::Tilings::allSearched, limit);
}

// The blocks with a cell in the area.
std::vector<int> putBlocks(const Room& r, const Board& board) {
    std::vector<int> put;
    for (int i = 0; i < int(r.blocks.size()); i++)
        for (const pv::Cell& c : r.area)
            if (board.cell[kRoomLayer][c.x][c.y] == r.blocks[i]) {
                put.push_back(i);
                break;
            }
    return put;
}

// The first place of block i on free cells of the area on `board` where,
// put on `judged`, it leaves no way by `ways`; or an empty shape.
pv::Shape wrongPlace(const Room& r, const RoomWays& ways, const Board& board, const Board& judged, int i) {
    for (const pv::Shape& turn : pv::orientations(r.lying[i])) {
        for (const pv::Cell& at : r.area) {
            pv::Shape cells;
            for (const pv::Cell& c : turn) {
                const pv::Cell to{at.x + c.x - turn[0].x, at.y + c.y - turn[0].y};
                if (std::find(r.area.begin(), r.area.end(), to) == r.area.end() ||
                    board.cell[kRoomLayer][to.x][to.y] != 0)
                    break;
                cells.push_back(to);
            }
            if (cells.size() == turn.size() && ways.waysLeft(moved(judged, r.blocks[i], cells)) == 0) return cells;
        }
    }
    return {};
}

class RoomWaysTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        if (!fs::is_directory("levels")) GTEST_SKIP() << "no levels/ in the game folder yet (target game_levels)";
        room = load(GetParam());
        ASSERT_FALSE(room.oneWay.empty()) << "room " << room.number << " has no way";
    }
    Room room;
};

TEST_P(RoomWaysTest, CountsAsTheSolverDoes) {
    RoomWays ways(room.start, room.number);
    ASSERT_TRUE(ways.work(UINT64_MAX));
    EXPECT_EQ(uint64_t(ways.ways()), pv::Solver(room.area, room.lying).count(pv::Tilings::all));
    EXPECT_EQ(ways.waysLeft(room.start), ways.ways());
    const int n = int(room.blocks.size());
    for (int k : {n / 2, n - 2}) {
        Board b = room.start;
        std::vector<int> put;
        for (int i = 0; i < k; i++) b = moved(b, room.blocks[i], room.oneWay[i]), put.push_back(i);
        EXPECT_EQ(uint64_t(ways.waysLeft(b)), solverWays(room, b, put)) << k << " blocks put";
    }
}

TEST_P(RoomWaysTest, NamesTheFewestBlocksToTakeOut) {
    RoomWays ways(room.start, room.number);
    ASSERT_TRUE(ways.work(UINT64_MAX));
    const int n = int(room.blocks.size());
    // A third of the blocks where one way has them, then one block put
    // wrongly, then another that would be wrong on its own too.
    Board base = room.start;
    for (int i = 0; i < n / 3; i++) base = moved(base, room.blocks[i], room.oneWay[i]);
    std::vector<Board> states;
    Board state = base;
    for (int i = n / 3; i < n && states.size() < 2; i++) {
        const pv::Shape wrong = wrongPlace(room, ways, state, base, i);
        if (wrong.empty()) continue;
        state = moved(state, room.blocks[i], wrong);
        states.push_back(state);
    }
    ASSERT_FALSE(states.empty()) << "no block of room " << room.number << " can be put wrongly";
    for (size_t s = 0; s < states.size(); s++) {
        const Board& state = states[s];
        const std::vector<int> put = putBlocks(room, state);
        SCOPED_TRACE("room " + std::to_string(room.number) + ", " + std::to_string(s + 1) + " put wrongly, " +
                     std::to_string(put.size()) + " put");
        ASSERT_EQ(solverWays(room, state, put, 1), 0u) << "no way keeps them all";
        const Hint h = ways.hint(state, kHandStartX, kHandStartY);
        ASSERT_EQ(h.kind, Hint::takeOut);
        ASSERT_FALSE(h.blocks.empty());
        std::vector<int> keep;
        for (int i : put)
            if (std::find(h.blocks.begin(), h.blocks.end(), room.blocks[i]) == h.blocks.end()) keep.push_back(i);
        EXPECT_EQ(keep.size() + h.blocks.size(), put.size()) << "only blocks put are named";
        EXPECT_GT(solverWays(room, state, keep, 1), 0u) << "taking them out leaves a way";
        EXPECT_NE(std::find(h.blocks.begin(), h.blocks.end(), h.block), h.blocks.end());
        EXPECT_EQ(state.cell[kRoomLayer][h.handX][h.handY], h.block) << "the hand goes onto it";
        // No fewer would do: taking out any set of one block less leaves no
        // way (nor then does any smaller set, each lying in such a set).
        const size_t fewer = h.blocks.size() - 1;
        for (unsigned out = 0; out < 1u << put.size(); out++) {
            if (size_t(__builtin_popcount(out)) != fewer) continue;
            std::vector<int> stay;
            for (size_t j = 0; j < put.size(); j++)
                if (!(out >> j & 1)) stay.push_back(put[j]);
            EXPECT_EQ(solverWays(room, state, stay, 1), 0u) << "taking out " << fewer << " would do";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomWaysTest, ::testing::Range(1, kRoomCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Room" + std::to_string(info.param); });

}  // namespace
