// The exact-cover solver against the published pentomino counts, and its answers.
#include "rules/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using pv::Cell;
using pv::Shape;
using pv::Solver;
using pv::Tilings;

// The order of the letters is the order of the pieces, and their position is the index p used for
// solutions and placements.
std::vector<Shape> piecesOf(const std::string& letters) {
    std::vector<Shape> pieces;
    for (char l : letters) pieces.push_back(pv::namedShape(l));
    return pieces;
}

// Removes the cells from x to x + w - 1 and y to y + h - 1. The region is a copy, so the caller's
// stays whole. Taking 2 x 2 out of 8 x 8 leaves 60 cells, just enough for twelve pieces of five.
Shape withoutSquare(Shape region, int x, int y, int w, int h) {
    region.erase(std::remove_if(region.begin(), region.end(),
                                [&](Cell c) { return c.x >= x && c.x < x + w && c.y >= y && c.y < y + h; }),
                 region.end());
    return region;
}

struct Board {
    const char* name;
    Shape region;
    const char* pieces;
    // Tilings that a symmetry maps onto each other count once here.
    uint64_t distinct;
    int symmetries;
    bool countAll;   // also count every tiling from the classes
    bool searchAll;  // and by a search that ignores symmetry
};

void PrintTo(const Board& b, std::ostream* os) { *os << b.name; }

// Published counts of the twelve pentominoes (each class of tilings once;
// the boards' own symmetries multiply them: 4 for a rectangle, 8 for a
// square). The slow searches are in the solver benchmark.
const Board kBoards[] = {
    {"6x10", pv::rectangle(6, 10), "FILNPTUVWXYZ", 2339, 4, true, false},
    {"10x6", pv::rectangle(10, 6), "FILNPTUVWXYZ", 2339, 4, true, false},
    {"5x12", pv::rectangle(5, 12), "FILNPTUVWXYZ", 1010, 4, true, true},
    {"4x15", pv::rectangle(4, 15), "FILNPTUVWXYZ", 368, 4, true, true},
    {"3x20", pv::rectangle(3, 20), "FILNPTUVWXYZ", 2, 4, true, true},
    {"8x8_centre_2x2_left_out", withoutSquare(pv::rectangle(8, 8), 3, 3, 2, 2), "FILNPTUVWXYZ", 65, 8, true,
     true},
    {"8x8_with_the_2x2_square", pv::rectangle(8, 8), "FILNPTUVWXYZO", 16146, 8, false, false},
};

class PublishedCount : public testing::TestWithParam<Board> {};

// Reaches the total by up to three routes that must agree: classes, classes expanded by symmetry,
// and a plain search. For 3x20 that is 2 classes and 2 * 4 = 8 tilings. The product is right only
// while no tiling is symmetric itself; SymmetricTilingIsCountedOnce covers the other case.
TEST_P(PublishedCount, Matches) {
    const Board& b = GetParam();
    Solver solver(b.region, piecesOf(b.pieces));
    // A refused problem counts 0 tilings, so stopping here shows the reason instead of a wrong
    // count.
    ASSERT_EQ(solver.error(), "");
    EXPECT_EQ(solver.symmetryCount(), b.symmetries);
    EXPECT_EQ(solver.count(Tilings::distinct), b.distinct);
    if (b.countAll) {
        EXPECT_EQ(solver.count(Tilings::all), b.distinct * b.symmetries);
    }
    if (b.searchAll) {
        EXPECT_EQ(solver.count(Tilings::allSearched), b.distinct * b.symmetries);
    }
}

INSTANTIATE_TEST_SUITE_P(Pentominoes, PublishedCount, testing::ValuesIn(kBoards),
                         [](const testing::TestParamInfo<Board>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, which is why the board names have no spaces.
                             return std::string(info.param.name);
                         });

// A tiling is right when every piece lies in the region as one of its own
// orientations and the pieces cover every cell exactly once.
void expectTiling(const Shape& region, const std::vector<Shape>& pieces, const pv::Solution& s) {
    // Keeps the loop from indexing past the solution's pieces. An ASSERT returns from this helper
    // only, and the calling test goes on.
    ASSERT_EQ(s.pieces.size(), pieces.size());
    Shape covered;
    for (size_t p = 0; p < pieces.size(); ++p) {
        // The piece may lie anywhere in the region, so it is normalized before being looked up
        // among its orientations.
        auto turns = pv::orientations(pieces[p]);
        EXPECT_NE(std::find(turns.begin(), turns.end(), pv::normalize(s.pieces[p])), turns.end())
            << "piece " << p << " is not in its own shape";
        covered.insert(covered.end(), s.pieces[p].begin(), s.pieces[p].end());
    }
    // Duplicates are kept, so after sorting one comparison finds overlaps, holes and cells outside
    // the region alike.
    std::sort(covered.begin(), covered.end());
    Shape wanted = region;
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(covered, wanted);
}

TEST(Solver, FirstTilingCoversTheRegion) {
    Shape region = withoutSquare(pv::rectangle(8, 8), 3, 3, 2, 2);
    auto pieces = piecesOf("FILNPTUVWXYZ");
    Solver solver(region, pieces);
    pv::Solution s;
    ASSERT_TRUE(solver.findFirst(&s));
    expectTiling(region, pieces, s);
}

// The 3 x 20 region has 2 classes and 8 tilings, few enough to keep and check them all.
TEST(Solver, VisitsEveryTilingAndStopsWhenAsked) {
    Shape region = pv::rectangle(3, 20);
    auto pieces = piecesOf("FILNPTUVWXYZ");
    Solver solver(region, pieces);
    std::vector<pv::Solution> seen;
    EXPECT_EQ(solver.forEach(false,
                             [&](const pv::Solution& s) {
                                 seen.push_back(s);
                                 // Returning true asks for the next tiling. The callback below
                                 // that returns false ends the search after one, and that one is
                                 // still counted.
                                 return true;
                             }),
              8u);
    for (const auto& s : seen) expectTiling(region, pieces, s);
    // Compares with the first tiling only, so it notices a search that comes round to its start
    // again.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_NE(seen[i].pieces, seen[0].pieces);
    EXPECT_EQ(solver.forEach(true, [](const pv::Solution&) { return true; }), 2u);
    EXPECT_EQ(solver.forEach(false, [](const pv::Solution&) { return false; }), 1u);
    // The second argument is a limit: the count stops at 3 although there are 8.
    EXPECT_EQ(solver.count(Tilings::allSearched, 3), 3u);
}

// Listed a few placements at a time, the search finds the same tilings in
// the same order as in one go, and hands each over as masks of the region.
TEST(Solver, ListsInSlicesWhatItFindsInOneGo) {
    Shape region = pv::rectangle(5, 12);
    auto pieces = piecesOf("FILNPTUVWXYZ");
    Solver solver(region, pieces);
    for (bool distinct : {true, false}) {
        std::vector<std::vector<Shape>> whole;
        solver.forEach(distinct, [&](const pv::Solution& s) {
            whole.push_back(s.pieces);
            return true;
        });
        // Must be read before the listing starts, because the same solver counts its nodes anew
        // for the next search.
        const uint64_t wholeNodes = solver.nodes();

        std::vector<std::vector<Shape>> sliced;
        std::vector<uint64_t> placed;  // by each slice
        // Sets the listing up for the chosen mode; each listSome call below then carries on where
        // the last one stopped.
        solver.startListing(distinct);
        for (bool done = false; !done;) {
            const uint64_t before = solver.nodes();
            // Places at most 5000 pieces per call and returns true once the search is finished. A
            // slice may find no tiling at all, so the end cannot be told from the callback.
            done = solver.listSome(5000, [&](const uint64_t* masks) {
                std::vector<Shape> tiling(pieces.size());
                for (size_t p = 0; p < pieces.size(); ++p) {
                    EXPECT_NE(std::find(solver.placements(p).begin(), solver.placements(p).end(), masks[p]),
                              solver.placements(p).end());
                    // Each round takes the lowest set bit and m &= m - 1 clears it: 1010 in binary
                    // gives bit 1, then bit 3. The loop ends at 0, for which __builtin_ctzll is
                    // undefined.
                    for (uint64_t m = masks[p]; m; m &= m - 1) tiling[p].push_back(solver.cellOf(__builtin_ctzll(m)));
                    // The cells come in bit order, so they are sorted to compare equal with the
                    // pieces from forEach.
                    std::sort(tiling[p].begin(), tiling[p].end());
                }
                sliced.push_back(tiling);
            });
            placed.push_back(solver.nodes() - before);
        }
        EXPECT_EQ(sliced, whole) << (distinct ? "distinct" : "all");
        EXPECT_EQ(solver.nodes(), wholeNodes);
        // With fewer slices the search would hardly have been interrupted, and the comparison
        // would prove little.
        ASSERT_GT(placed.size(), 2u);
        // Each slice except the last must use up its allowance exactly. The last stops when the
        // search runs out.
        for (size_t i = 0; i + 1 < placed.size(); ++i) EXPECT_EQ(placed[i], 5000u) << "slice " << i;
        EXPECT_LE(placed.back(), 5000u);
    }
}

// The symmetries map placements onto placements; the identity leaves them.
TEST(Solver, MapsPlacementsByTheRegionsSymmetries) {
    Solver solver(pv::rectangle(6, 10), piecesOf("FILNPTUVWXYZ"));
    ASSERT_EQ(solver.symmetryCount(), 4);
    EXPECT_EQ(solver.cellTotal(), 60);
    for (int p = 0; p < 12; ++p) {
        const auto& all = solver.placements(p);
        // An empty list would let the loops below pass without checking anything.
        ASSERT_FALSE(all.empty());
        for (int s = 0; s < 4; ++s)
            for (uint64_t m : all) {
                // The image must be a placement of the same piece, which holds because pieces may
                // be turned and mirrored.
                const uint64_t image = solver.mapMask(m, s);
                EXPECT_NE(std::find(all.begin(), all.end(), image), all.end());
                if (s == 0) {
                    EXPECT_EQ(image, m);
                }
            }
    }
    // Pieces run from 0 to 11, and an index past the last gives an empty list.
    EXPECT_TRUE(solver.placements(12).empty());
}

// A tiling that a symmetry of the region maps onto itself is one class of
// one tiling: the U over the X, mirrored left to right.
TEST(Solver, SymmetricTilingIsCountedOnce) {
    // The upper five cells are the U and the lower five the X around (1, 3). Multiplying 1 class
    // by 2 symmetries would give 2, but the mirror image is the same tiling, so all three counts
    // must be 1.
    Shape region = pv::cellsOf({"o.o", "ooo", ".o.", "ooo", ".o."}, 'o');
    Solver solver(region, piecesOf("UX"));
    EXPECT_EQ(solver.symmetryCount(), 2);
    EXPECT_EQ(solver.count(Tilings::distinct), 1u);
    EXPECT_EQ(solver.count(Tilings::all), 1u);
    EXPECT_EQ(solver.count(Tilings::allSearched), 1u);
}

// The region is the L in its other hand, which turning alone cannot reach. The third argument
// allows mirrored pieces, so the count is 1 with it and 0 without.
TEST(Solver, MirroringCanBeLeftOut) {
    Shape mirroredL = pv::cellsOf({"####", "...#"}, '#');
    EXPECT_EQ(Solver(mirroredL, piecesOf("L"), true).count(Tilings::allSearched), 1u);
    EXPECT_EQ(Solver(mirroredL, piecesOf("L"), false).count(Tilings::allSearched), 0u);
}

TEST(Solver, ProblemsWithoutTilings) {
    // Sizes that do not add up, and a region the pieces cannot fill.
    Solver tooBig(pv::rectangle(5, 2), piecesOf("I"));
    // Sizes that do not match, here 10 cells for one piece of 5, are a valid problem with no
    // tilings, not an error.
    EXPECT_EQ(tooBig.error(), "");
    EXPECT_EQ(tooBig.count(Tilings::distinct), 0u);
    EXPECT_FALSE(tooBig.findFirst(nullptr));
    // The sizes match, 10 cells for two pieces of five, but the X is three cells high and wide and
    // the region has only two rows.
    EXPECT_EQ(Solver(pv::rectangle(5, 2), piecesOf("XI")).count(Tilings::allSearched), 0u);
}

// A region is held as a 64-bit mask with one bit per cell, so 13 x 5 = 65 cells is one too many.
// Messages number the pieces from 1. Counting after a refusal must still work and give 0.
TEST(Solver, RefusesProblemsItCannotHold) {
    struct Case {
        Shape region;
        std::vector<Shape> pieces;
        const char* error;
    };
    const Case cases[] = {
        {Shape{}, piecesOf("I"), "the region has no cells"},
        {pv::rectangle(13, 5), piecesOf("I"), "the region has 65 cells, more than 64"},
        {pv::rectangle(5, 1), {}, "there must be 1 to 16 pieces, not 0"},
        {pv::rectangle(5, 1), std::vector<Shape>(17, pv::namedShape('I')),
         "there must be 1 to 16 pieces, not 17"},
        {pv::rectangle(5, 1), {Shape{}}, "piece 1 has no cells"},
    };
    for (const Case& c : cases) {
        Solver solver(c.region, c.pieces);
        EXPECT_EQ(solver.error(), c.error);
        EXPECT_EQ(solver.count(Tilings::distinct), 0u);
    }
}

TEST(Shapes, NamedShapesHaveTheirOrientations) {
    // Orientations of each letter, turned and mirrored.
    const std::string letters = "FILNPTUVWXYZO";
    const int turns[] = {8, 2, 8, 8, 8, 4, 4, 4, 4, 1, 8, 4, 1};
    for (size_t i = 0; i < letters.size(); ++i) {
        Shape s = pv::namedShape(letters[i]);
        EXPECT_EQ(s.size(), letters[i] == 'O' ? 4u : 5u) << letters[i];
        EXPECT_EQ((int)pv::orientations(s).size(), turns[i]) << letters[i];
        // The way back from shape to letter must work for each orientation, not just the one
        // namedShape returns.
        for (const Shape& o : pv::orientations(s)) EXPECT_EQ(pv::shapeLetter(o), letters[i]);
    }
    // An unknown letter gives an empty shape, and a shape without a name, such as this one of six
    // cells, gives 0.
    EXPECT_TRUE(pv::namedShape('Q').empty());
    EXPECT_EQ(pv::shapeLetter(pv::rectangle(2, 3)), 0);
}

}  // namespace
