// Hints in a room: every way to fill the room's area, listed once by the
// solver a slice at a time, and the answers read off that list for the board
// as it stands: how many ways are left with the blocks where they lie, which
// block goes where next, or which blocks to take out again.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "rules/board.h"
#include "rules/shapes.h"

namespace pv {
class Solver;
}

// What the hint points at.
struct Hint {
    enum Kind {
        none,     // the blocks cannot fill the area at all, or they fill it already
        place,    // `block` goes on `cells`
        takeOut,  // no way keeps every block in the area where it lies: take out `blocks`
    };
    Kind kind = none;
    int block = 0;            // place: the block to put; takeOut: the one nearest the hand
    std::vector<int> blocks;  // takeOut: every block to take out (the fewest that leave a way)
    pv::Shape cells;          // place: its cells in the area; takeOut: the cells of `blocks`
    int handX = 0, handY = 0;  // the cell of `block` nearest the hand
};

// A room's area and the blocks on a board of it, lying or held: what the
// solver is given.
struct RoomLayout {
    pv::Shape area;                 // the cells room `room` wants filled
    std::vector<int> blockNumbers;  // block i is block number blockNumbers[i], in order
    std::vector<pv::Shape> blocks;  // each block's cells on the board
};
RoomLayout roomLayout(const Board& board, int room);

// The ways to fill one room's area with its blocks. A block counts as put into
// the area when any of its cells lies there; the other blocks and the held one
// are free. Blocks of the same shape are told apart only by where they lie:
// two ways that swap them are one way.
class RoomWays {
public:
    // The area room `room` wants filled on `start` (its walls; rooms 17 and 32
    // their fixed regions) and the blocks on it, lying or held.
    RoomWays(const Board& start, int room);
    ~RoomWays();
    RoomWays(const RoomWays&) = delete;
    RoomWays& operator=(const RoomWays&) = delete;

    // Whether `board` of room `room` has the same area and the same blocks,
    // so that this list holds for it.
    bool fits(const Board& board, int room) const;

    // Lists more ways, placing at most `budget` pieces (first building the
    // solver's tables, a cell for kPiecesPerTableCell of them; once the
    // search is over, turning as many ways into the list's columns); true
    // once the list is whole (at once when the blocks cannot fill the area;
    // in one call with a budget of UINT64_MAX).
    bool work(uint64_t budget);
    bool ready() const { return done; }

    // Once ready: every way, and the ways that keep each block put into the
    // area where it lies on `board`.
    int64_t ways() const { return tilingCount; }
    int64_t waysLeft(const Board& board) const;

    // Once ready, the hint for `board` with the hand on (handX, handY). With
    // ways left: the place, in the most of them, of one more block (the held
    // one when a block is held), or none when every block is in its place of
    // a way already. Without: the fewest blocks of the area whose taking out
    // leaves a way, the set that leaves the most ways.
    Hint hint(const Board& board, int handX, int handY) const;

    // Pieces the solver has placed so far, for the benchmarks.
    uint64_t nodes() const;

    // Lists made ahead (at build time, shipped with the data). A way of a
    // class is a row of one placement number a block, as the solver found
    // it; keepClasses, before listing, keeps those rows (classes()). Rows of
    // another list of the same area and blocks (its layoutCheck()) are taken
    // instead of listing: work() then takes them with their images, a slice
    // at a time, and the list ends as listing makes it. False, nothing
    // taken and the room listed as ever, when they are not ways of this room.
    void keepClasses() { keeping = true; }
    const std::vector<uint16_t>& classes() const { return classRows; }
    bool takeClasses(std::vector<uint16_t> rows);
    // The pieces a way taken counts for against work()'s budget: about what
    // placing that many costs the solver, so a slice takes as long either way.
    static constexpr uint64_t kPiecesPerWayTaken = 40;
    // Likewise a cell of the solver's tables, which listing builds first.
    static constexpr uint64_t kPiecesPerTableCell = 2500;
    // The number of placements of the block with the most, for a list's file.
    size_t mostPlacements() const;
    // A number made of the area and the blocks' shapes and numbers: a list
    // made ahead holds for the room while it is the same.
    uint32_t layoutCheck() const;
    // Once ready: the same ways as `other`, in the same order.
    bool sameWays(const RoomWays& other) const {
        return done && other.done && tilingCount == other.tilingCount && tilings == other.tilings;
    }

private:
    size_t pieceCount() const { return layout.blocks.size(); }

    struct Standing;  // where each block is on a board
    Standing standing(const Board& board) const;
    std::vector<uint32_t> notKept(const Standing& s) const;
    const uint16_t* column(int piece) const { return &tilings[size_t(piece) * size_t(tilingCount)]; }
    void add(const uint64_t* masks);
    void finish();
    void transposeSome(uint64_t count);  // up to `count` more ways turned into the columns

    RoomLayout layout;  // the blocks' cells normalized: what the list depends on
    std::vector<int> bitAt;    // [x * kBoardHeight + y]: the solver's bit of an area cell, or -1
    std::vector<pv::Cell> cellAt;  // the area cell of a bit
    std::vector<int> shapeOf;  // piece -> its shape class
    std::vector<std::vector<int>> classPieces;     // class -> its pieces, in order
    std::vector<std::vector<uint64_t>> placements;  // class -> every placement, sorted
    std::vector<std::vector<std::vector<uint16_t>>> images;  // [symmetry][class][placement]

    std::unique_ptr<pv::Solver> solver;  // while listing
    bool searching = false;              // its tables built, its search begun
    uint64_t listedNodes = 0;
    bool done = false;
    // Every way: its placement of each piece. While listing a way a row;
    // once listed a column a piece (column(p)[way]), so that a question
    // about one block runs down plain numbers.
    std::vector<uint16_t> tilings;
    int64_t tilingCount = 0;
    // Once listed, the rows are turned into columns a slice at a time: the
    // ways turned so far, into `columns`, which then become `tilings`.
    bool finishing = false;
    int64_t transposed = 0;
    std::vector<uint16_t> columns;
    bool keeping = false;
    std::vector<uint16_t> classRows;  // with keepClasses: the ways as listed, a row a way
    std::vector<uint16_t> taking;     // rows given to takeClasses, taken by work()
    size_t taken = 0;                 // of `taking`, the numbers taken so far
};
