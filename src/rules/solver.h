// Exact cover of a board region by a set of polyomino pieces, each used once:
// a bitboard search that counts all tilings, distinct tilings (one per class
// of the region's own turns and mirrors) or stops at the first.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "rules/shapes.h"

namespace pv {

struct Solution {
    // For each piece, in the order given to the solver, the region cells it covers.
    std::vector<Shape> pieces;
};

// What count() counts.
enum class Tilings {
    distinct,     // one per class of tilings that the region's symmetries map onto each other
    all,          // every tiling: the distinct ones, each weighed by the size of its class
    allSearched,  // every tiling, each found by a search that ignores symmetry
};

class Solver {
public:
    static constexpr int kMaxCells = 64;
    static constexpr int kMaxPieces = 16;

    // `region`: the cells to fill (any coordinates). `pieces`: each placed
    // exactly once, turned freely and, with `mirror`, mirrored. Pieces count
    // as different even when their shapes are the same.
    Solver(const Shape& region, const std::vector<Shape>& pieces, bool mirror = true);
    // With `estimateOrder`, the fill order is the one of sixteen (rows or
    // columns, or diagonals, from each corner) whose search an estimate from
    // random paths finds smallest, instead of the fixed rule below. The same
    // tilings are found, in another order.
    Solver(const Shape& region, const std::vector<Shape>& pieces, bool mirror, bool estimateOrder);
    // For a caller that must not wait for the whole set-up: the search's
    // tables are left to buildTables, which builds those of at most `cells`
    // more cells a call and is true once all are built. No search may start
    // before. `estimateOrder` as above.
    struct LaterTables {
        bool estimateOrder = false;
    };
    Solver(const Shape& region, const std::vector<Shape>& pieces, bool mirror, LaterTables later);
    bool buildTables(int cells);
    // The cells of the tables still to build (the narrowed table's counted too).
    int tableCellsLeft() const;

    // Empty when the problem can be searched; otherwise why not.
    const std::string& error() const { return problem; }

    // The number of the eight turns and mirrors that map the region onto itself.
    int symmetryCount() const { return (int)symmetries.size(); }

    // The number of tilings; stops early once `limit` (when not 0) is reached.
    uint64_t count(Tilings which, uint64_t limit = 0);

    // The first tiling found; false when there is none.
    bool findFirst(Solution* out);

    // Calls `visit` for every tiling, or with `distinct` for one of each class,
    // until it returns false. Returns the number visited.
    uint64_t forEach(bool distinct, const std::function<bool(const Solution&)>& visit);

    // Pieces placed during the last search.
    uint64_t nodes() const { return nodeCount; }

    // Listing in slices, for a caller that must not wait for the whole
    // search: startListing, then listSome until it returns true. Each call
    // places at most `budget` pieces and calls `visit` for every tiling found
    // (one of each class with `distinct`) with the region bits each piece
    // covers, in the order the pieces were given. Any other search started
    // in between ends the listing.
    void startListing(bool distinct);
    bool listSome(uint64_t budget, const std::function<void(const uint64_t* masks)>& visit);

    // The region as the masks number it: bit i stands for cellOf(i).
    int cellTotal() const { return cellCount; }
    const Cell& cellOf(int bit) const { return cellAt[bit]; }
    // Every placement of piece `piece` in the region, each turn and mirror
    // at each place, as a mask; empty when the problem cannot be searched.
    const std::vector<uint64_t>& placements(int piece) const;
    // A mask's image under symmetry s (0 .. symmetryCount() - 1, 0 the identity).
    uint64_t mapMask(uint64_t mask, int symmetry) const;

private:
    // Placements by their lowest cell and by which of the kWindow cells after
    // it are filled already: each list holds the placements that miss those,
    // grouped by piece.
    static constexpr int kWindow = 8;
    struct List {
        uint32_t begin;                  // first placement in Table::masks
        uint16_t pieces;                 // pieces with placements in the list
        uint8_t offset[kMaxPieces + 1];  // piece p: masks begin + offset[p] .. begin + offset[p + 1]
    };
    struct Table {
        std::vector<uint64_t> masks;
        std::vector<uint16_t> borderIds;  // per mask, its placement's in borders
        std::vector<uint64_t> borders;    // per placement, the cells beside it
        std::vector<List> lists;  // [(cell << kWindow) + window]
    };
    using PlacementsByCell = std::vector<std::vector<std::vector<uint64_t>>>;  // [cell][piece]

    void build(const Shape& region, const std::vector<Shape>& pieces, bool mirror, bool estimateOrder,
               bool laterTables);
    void buildSymmetries(const Shape& region);
    void narrow(const PlacementsByCell& byCell);
    // The lists of cells from .. to - 1 (the table cleared at 0).
    void buildTable(Table& table, const PlacementsByCell& byCell, bool narrowed, int from, int to);
    uint64_t run(bool distinct, bool weighed, uint64_t limit,
                 const std::function<bool(const Solution&)>* visit);
    void begin(bool distinct, bool weigh);
    void resume(bool stoppable, uint64_t budget);
    template <bool kNarrowed, bool kStoppable>
    void search(uint64_t budget);
    bool breakFits(uint64_t filled) const;
    bool leavesHole(uint64_t filled, uint64_t border) const;
    uint64_t weight() const;
    Solution solution() const;
    const uint64_t* tilingMasks();

    std::string problem;
    PlacementsByCell pending;  // the placements the tables are still to be built from
    int tableCells = 0;        // cells of the tables built so far, the narrowed one's after
    bool tablesBuilt = true;
    int cellCount = 0;
    int pieceCount = 0;
    uint64_t full = 0;
    std::vector<Cell> cellAt;  // bit -> region cell
    std::vector<std::vector<uint64_t>> piecePlacements;
    std::vector<uint64_t> neighbours;  // bit -> the bits of the cells beside it
    int smallestPiece = 0;             // cells of the smallest piece

    // The region's symmetries as permutations of the bits (the identity
    // first). For distinct tilings one piece, the breaking piece, keeps only
    // one placement of each class; kept placements that some symmetry maps
    // onto themselves are listed with those symmetries.
    std::vector<std::vector<int>> symmetries;
    int breakPiece = -1;
    std::vector<uint64_t> breakKept;
    std::vector<std::pair<uint64_t, std::vector<int>>> breakFixed;

    Table everyTable;   // every placement
    Table narrowTable;  // the same with the breaking piece narrowed

    // State of one search.
    const Table* table = nullptr;
    bool narrowed = false;
    bool weighed = false;
    uint64_t found = 0;
    uint64_t stopAt = 0;
    uint64_t nodeCount = 0;
    const std::function<bool(const Solution&)>* visitor = nullptr;
    const std::function<void(const uint64_t*)>* lister = nullptr;
    int depth = 0;  // pieces on the stack below
    uint64_t stackMask[kMaxPieces] = {};
    int stackPiece[kMaxPieces] = {};
    uint64_t byPiece[kMaxPieces] = {};

    // Where the search stands: the level being worked on and those below it.
    struct Level {
        uint64_t filled = 0;
        const List* list = nullptr;
        uint32_t left = 0, untried = 0, next = 0, end = 0;
        int piece = 0;
    };
    struct Walk : Level {
        Level saved[kMaxPieces];
        int d = 0;
        size_t breakNext = 0;  // the breaking piece's next kept placement to start from
        bool done = true;
        void enter(const List* lists);  // a new level at the first empty cell
    };
    Walk walk;
};

}  // namespace pv
