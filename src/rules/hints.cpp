// The ways to fill a room's area and the hints read off them. The solver
// lists one way of each class of the area's turns and mirrors; each is
// stored with its images, as a placement number per piece, so that every
// question about a board is one pass over plain numbers.
#include "rules/hints.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>

#include "rules/solver.h"

namespace {

int lowestBit(uint64_t v) { return __builtin_ctzll(v); }

// Steps the hand needs between two cells: a diagonal covers both axes.
int stepsBetween(int x0, int y0, int x1, int y1) { return std::max(std::abs(x0 - x1), std::abs(y0 - y1)); }

// The layout as the list sees it: the blocks' shapes, wherever they lie.
RoomLayout shapesOf(const Board& board, int room) {
    RoomLayout l = roomLayout(board, room);
    for (pv::Shape& block : l.blocks) block = pv::normalize(block);
    return l;
}

}  // namespace

// Where each block is on a board: put into the area (on one of its
// placements, or not), lying elsewhere, or held.
struct RoomWays::Standing {
    static constexpr int kFree = -2;  // lying outside the area, or held
    static constexpr int kAskew = -1;  // in the area, but not on a placement in it
    std::vector<int> home;             // per piece: its placement, kAskew or kFree
    std::vector<int> put;              // the pieces put into the area
    std::vector<pv::Shape> cells;      // per piece: its cells on the board
    int held = -1;                     // the held piece
};

RoomLayout roomLayout(const Board& board, int room) {
    RoomLayout l;
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++)
            if (isTargetCell(board, room, x, y)) l.area.push_back(pv::Cell{x, y});
    std::map<int, pv::Shape> cells;
    for (int layer : {kRoomLayer, kHeldLayer})
        for (int x = 0; x < kBoardWidth; x++)
            for (int y = 0; y < kBoardHeight; y++)
                if (board.cell[layer][x][y] > 0) cells[board.cell[layer][x][y]].push_back(pv::Cell{x, y});
    for (const auto& [number, blockCells] : cells) {
        l.blockNumbers.push_back(number);
        l.blocks.push_back(blockCells);
    }
    return l;
}

RoomWays::RoomWays(const Board& start, int room) : layout(shapesOf(start, room)), bitAt(kBoardWidth * kBoardHeight, -1) {
    const auto& shapes = layout.blocks;
    // Blocks of one shape, turned or mirrored, share their placements.
    for (size_t p = 0; p < shapes.size(); p++) {
        int k = 0;
        while (k < (int)classPieces.size()) {
            const auto turns = pv::orientations(shapes[classPieces[k][0]]);
            if (std::find(turns.begin(), turns.end(), shapes[p]) != turns.end()) break;
            k++;
        }
        if (k == (int)classPieces.size()) classPieces.emplace_back();
        classPieces[k].push_back((int)p);
        shapeOf.push_back(k);
    }

    // The search's tables are built by work(), a few cells a call: a list
    // taken from a file needs none.
    solver = std::make_unique<pv::Solver>(layout.area, shapes, true, pv::Solver::LaterTables{true});
    if (!solver->error().empty()) {
        solver.reset();
        done = true;
        return;
    }
    for (int bit = 0; bit < solver->cellTotal(); bit++) {
        const pv::Cell& c = solver->cellOf(bit);
        bitAt[c.x * kBoardHeight + c.y] = bit;
        cellAt.push_back(c);
    }
    for (const auto& pieces : classPieces) {
        std::vector<uint64_t> all = solver->placements(pieces[0]);
        std::sort(all.begin(), all.end());
        placements.push_back(all);
    }
    images.resize(solver->symmetryCount());
    for (int s = 0; s < solver->symmetryCount(); s++) {
        for (const auto& all : placements) {
            std::vector<uint16_t> to(all.size());
            for (size_t id = 0; id < all.size(); id++)
                to[id] = uint16_t(std::lower_bound(all.begin(), all.end(), solver->mapMask(all[id], s)) - all.begin());
            images[s].push_back(to);
        }
    }
}

RoomWays::~RoomWays() = default;

bool RoomWays::fits(const Board& board, int room) const {
    const RoomLayout other = shapesOf(board, room);
    return other.area == layout.area && other.blockNumbers == layout.blockNumbers && other.blocks == layout.blocks;
}

uint64_t RoomWays::nodes() const { return solver ? solver->nodes() : listedNodes; }

bool RoomWays::work(uint64_t budget) {
    if (done) return true;
    const bool unbounded = budget == UINT64_MAX;
    if (finishing) {
        transposeSome(budget);
        return done;
    }
    if (!taking.empty()) {
        const size_t pieces = pieceCount();
        uint64_t rows = std::max<uint64_t>(1, budget / kPiecesPerWayTaken);
        uint64_t masks[pv::Solver::kMaxPieces];
        for (; rows > 0 && taken < taking.size(); rows--, taken += pieces) {
            for (size_t p = 0; p < pieces; p++) masks[p] = placements[shapeOf[p]][taking[taken + p]];
            add(masks);
        }
        if (taken == taking.size()) {
            std::vector<uint16_t>().swap(taking);
            finish();
            if (unbounded) transposeSome(budget);  // else from the next call on
        }
        return done;
    }
    if (!searching) {
        const int left = solver->tableCellsLeft();
        const uint64_t cells = std::max<uint64_t>(1, budget / kPiecesPerTableCell);
        if (!solver->buildTables(int(std::min<uint64_t>(cells, uint64_t(left))))) return false;
        // Every cell left was built in this call; the search gets what is left of the budget.
        const uint64_t used = uint64_t(left) * kPiecesPerTableCell;
        if (!unbounded) budget = budget > used ? budget - used : 0;
        searching = true;
        solver->startListing(true);
        if (budget == 0) return false;
    }
    // The search's end lets the solver's tables go: the turning into columns
    // waits for the next call, but for a call without a budget.
    if (solver->listSome(budget, [this](const uint64_t* masks) { add(masks); })) {
        finish();
        if (unbounded) transposeSome(budget);
    }
    return done;
}

// One way of a class: it and its images under the area's symmetries, each
// once, blocks of one shape in the order of their placements.
void RoomWays::add(const uint64_t* masks) {
    const size_t pieces = pieceCount();
    uint16_t base[pv::Solver::kMaxPieces];
    for (size_t p = 0; p < pieces; p++) {
        const auto& all = placements[shapeOf[p]];
        base[p] = uint16_t(std::lower_bound(all.begin(), all.end(), masks[p]) - all.begin());
    }
    if (keeping) classRows.insert(classRows.end(), base, base + pieces);
    const size_t first = tilings.size();
    for (const auto& image : images) {
        uint16_t way[pv::Solver::kMaxPieces];
        for (size_t p = 0; p < pieces; p++) way[p] = image[shapeOf[p]][base[p]];
        for (const auto& same : classPieces) {
            if (same.size() < 2) continue;
            uint16_t ids[pv::Solver::kMaxPieces];
            for (size_t i = 0; i < same.size(); i++) ids[i] = way[same[i]];
            std::sort(ids, ids + same.size());
            for (size_t i = 0; i < same.size(); i++) way[same[i]] = ids[i];
        }
        bool seen = false;
        for (size_t at = first; at < tilings.size() && !seen; at += pieces)
            seen = std::equal(way, way + pieces, tilings.begin() + at);
        if (!seen) tilings.insert(tilings.end(), way, way + pieces);
    }
}

bool RoomWays::takeClasses(std::vector<uint16_t> rows) {
    const size_t pieces = pieceCount();
    if (done || !solver || pieces == 0 || rows.size() % pieces != 0 || !taking.empty() ||
        !tilings.empty() || solver->nodes() != 0)
        return false;
    const int cells = solver->cellTotal();
    const uint64_t full = cells == 64 ? ~0ull : (1ull << cells) - 1;
    // Each row must cover the area once, every block on one of its placements.
    for (size_t at = 0; at < rows.size(); at += pieces) {
        uint64_t covered = 0;
        for (size_t p = 0; p < pieces; p++) {
            const auto& all = placements[shapeOf[p]];
            if (rows[at + p] >= all.size()) return false;
            const uint64_t mask = all[rows[at + p]];
            if (covered & mask) return false;
            covered |= mask;
        }
        if (covered != full) return false;
    }
    taking = std::move(rows);
    taken = 0;
    if (taking.empty()) finish();  // a room no way fills: nothing to take
    return true;
}

size_t RoomWays::mostPlacements() const {
    size_t most = 0;
    for (const auto& all : placements) most = std::max(most, all.size());
    return most;
}

uint32_t RoomWays::layoutCheck() const {
    // FNV-1a over the area's cells, then each block's number and cells.
    uint32_t h = 2166136261u;
    auto mix = [&h](int v) {
        for (int i = 0; i < 4; i++) h = (h ^ uint32_t((v >> (8 * i)) & 0xff)) * 16777619u;
    };
    for (const pv::Cell& c : layout.area) mix(c.x), mix(c.y);
    for (size_t p = 0; p < layout.blocks.size(); p++) {
        mix(-1);
        mix(layout.blockNumbers[p]);
        for (const pv::Cell& c : layout.blocks[p]) mix(c.x), mix(c.y);
    }
    return h;
}

// The list's end: the solver let go, ways that are one dropped; the turning
// of the rows into columns follows, a slice at a time (transposeSome).
void RoomWays::finish() {
    listedNodes = solver->nodes();
    solver.reset();  // its tables are the larger part of the memory
    const size_t pieces = pieceCount();
    bool twins = false;
    for (const auto& same : classPieces) twins = twins || same.size() > 1;
    if (twins && pieces > 0) {
        // Two classes of ways can be one way with blocks of one shape swapped.
        std::vector<std::vector<uint16_t>> rows;
        for (size_t at = 0; at < tilings.size(); at += pieces)
            rows.emplace_back(tilings.begin() + at, tilings.begin() + at + pieces);
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        tilings.clear();
        for (const auto& row : rows) tilings.insert(tilings.end(), row.begin(), row.end());
    }
    tilingCount = pieces ? int64_t(tilings.size() / pieces) : 0;
    columns.assign(tilings.size(), 0);
    transposed = 0;
    finishing = true;
    transposeSome(0);  // done at once when there is nothing to turn
}

void RoomWays::transposeSome(uint64_t count) {
    const size_t pieces = pieceCount();
    const int64_t end = int64_t(std::min<uint64_t>(uint64_t(tilingCount), uint64_t(transposed) + count));
    for (int64_t way = transposed; way < end; way++)
        for (size_t p = 0; p < pieces; p++) columns[p * tilingCount + way] = tilings[way * pieces + p];
    transposed = end;
    if (transposed < tilingCount) return;
    tilings.swap(columns);
    std::vector<uint16_t>().swap(columns);
    finishing = false;
    done = true;
}

RoomWays::Standing RoomWays::standing(const Board& board) const {
    Standing s;
    const size_t pieces = pieceCount();
    s.home.assign(pieces, Standing::kFree);
    s.cells.resize(pieces);
    for (size_t p = 0; p < pieces; p++) {
        const int number = layout.blockNumbers[p];
        uint64_t mask = 0;
        bool inArea = false, outside = false;
        for (int x = 0; x < kBoardWidth; x++) {
            for (int y = 0; y < kBoardHeight; y++) {
                if (board.cell[kHeldLayer][x][y] == number) {
                    s.held = int(p);
                    s.cells[p].push_back(pv::Cell{x, y});
                } else if (board.cell[kRoomLayer][x][y] == number) {
                    s.cells[p].push_back(pv::Cell{x, y});
                    const int bit = bitAt[x * kBoardHeight + y];
                    if (bit >= 0)
                        inArea = true, mask |= 1ull << bit;
                    else
                        outside = true;
                }
            }
        }
        if (s.held == int(p) || !inArea) continue;
        s.put.push_back(int(p));
        s.home[p] = Standing::kAskew;
        if (outside || placements.empty()) continue;
        const auto& all = placements[shapeOf[p]];
        const auto at = std::lower_bound(all.begin(), all.end(), mask);
        if (at != all.end() && *at == mask) s.home[p] = int(at - all.begin());
    }
    return s;
}

// Per way, the blocks put that it does not keep where they lie (a block
// askew is in every way's set): 0 for the ways left.
std::vector<uint32_t> RoomWays::notKept(const Standing& s) const {
    uint32_t askew = 0;
    for (int p : s.put)
        if (s.home[p] < 0) askew |= 1u << p;
    std::vector<uint32_t> out(size_t(tilingCount), askew);
    uint32_t* const sets = out.data();
    const size_t count = out.size();
    for (int p : s.put) {
        const int home = s.home[p];
        if (home < 0) continue;
        const uint32_t bit = 1u << p;
        const auto& twins = classPieces[shapeOf[p]];
        if (twins.size() == 1) {
            const uint16_t* col = column(p);
            for (size_t w = 0; w < count; w++) sets[w] |= col[w] != home ? bit : 0;
            continue;
        }
        // Blocks of one shape are told apart only by where they lie.
        std::vector<uint8_t> there(count, 0);
        for (int q : twins) {
            const uint16_t* col = column(q);
            for (size_t w = 0; w < count; w++) there[w] |= col[w] == home;
        }
        for (size_t w = 0; w < count; w++) sets[w] |= there[w] ? 0 : bit;
    }
    return out;
}

int64_t RoomWays::waysLeft(const Board& board) const {
    if (!done) return 0;
    const Standing s = standing(board);
    if (s.put.empty()) return tilingCount;
    const std::vector<uint32_t> out = notKept(s);
    return std::count(out.begin(), out.end(), 0u);
}

Hint RoomWays::hint(const Board& board, int handX, int handY) const {
    Hint h;
    if (!done || tilingCount == 0) return h;
    const Standing s = standing(board);
    const size_t pieces = pieceCount();

    // The block of `candidates` with a cell nearest the hand, and that cell.
    auto nearest = [&](const std::vector<int>& candidates) {
        int best = -1, bestSteps = INT_MAX;
        for (int p : candidates)
            for (const pv::Cell& c : s.cells[p]) {
                const int steps = stepsBetween(handX, handY, c.x, c.y);
                if (steps < bestSteps) best = p, bestSteps = steps, h.handX = c.x, h.handY = c.y;
            }
        return best;
    };

    // Each way is counted under the set of blocks put that it does not keep
    // where they lie; those that keep them all count the placements in them
    // of the blocks not yet put, by shape: a way's placements of a shape
    // less those of the blocks put.
    const std::vector<uint32_t> out = s.put.empty() ? std::vector<uint32_t>() : notKept(s);
    std::vector<uint32_t> leaving(size_t(1) << pieces, 0);  // a set of pieces to take out -> the ways it leaves
    if (s.put.empty()) leaving[0] = uint32_t(tilingCount);
    for (uint32_t set : out) leaving[set]++;
    std::vector<std::vector<uint32_t>> inWays(placements.size());
    std::vector<bool> asked(placements.size(), false);
    for (size_t p = 0; p < pieces; p++) {
        const bool free = s.home[p] == Standing::kFree;
        if (s.held >= 0 ? int(p) == s.held : free) asked[shapeOf[p]] = true;
    }
    for (size_t k = 0; k < placements.size(); k++)
        if (asked[k]) inWays[k].assign(placements[k].size(), 0);
    for (size_t p = 0; p < pieces; p++) {
        const int k = shapeOf[p];
        if (!asked[k]) continue;
        std::vector<int> homes;  // of the blocks of its shape put
        for (int q : classPieces[k])
            if (s.home[q] >= 0) homes.push_back(s.home[q]);
        const uint16_t* col = column(int(p));
        uint32_t* counts = inWays[k].data();
        const size_t count = size_t(tilingCount);
        if (s.put.empty())
            for (size_t w = 0; w < count; w++) counts[col[w]]++;
        else if (homes.empty())
            for (size_t w = 0; w < count; w++) counts[col[w]] += out[w] == 0;
        else
            for (size_t w = 0; w < count; w++)
                if (!out[w] && std::find(homes.begin(), homes.end(), col[w]) == homes.end()) counts[col[w]]++;
    }

    if (leaving[0] > 0) {
        int bestClass = -1, bestId = -1;
        uint32_t bestCount = 0;
        for (size_t k = 0; k < inWays.size(); k++)
            for (size_t id = 0; id < inWays[k].size(); id++)
                if (inWays[k][id] > bestCount) bestCount = inWays[k][id], bestClass = int(k), bestId = int(id);
        // Every block lies where a way has it and none is held: the area is
        // full, nothing is left to put.
        if (bestClass < 0) return h;
        std::vector<int> candidates;
        if (s.held >= 0)
            candidates.push_back(s.held);
        else
            for (int p : classPieces[bestClass])
                if (s.home[p] == Standing::kFree) candidates.push_back(p);
        const int p = nearest(candidates);
        h.kind = Hint::place;
        h.block = layout.blockNumbers[p];
        for (uint64_t m = placements[bestClass][bestId]; m; m &= m - 1) h.cells.push_back(cellAt[lowestBit(m)]);
        std::sort(h.cells.begin(), h.cells.end());
        return h;
    }

    // No way keeps them all: the fewest blocks put whose taking out leaves a
    // way, of those the set that leaves the most.
    int fewest = INT_MAX;
    for (uint32_t set = 0; set < leaving.size(); set++)
        if (leaving[set]) fewest = std::min(fewest, __builtin_popcount(set));
    uint32_t bestSet = 0, bestWays = 0;
    for (uint32_t set = 0; set < leaving.size(); set++)
        if (leaving[set] > bestWays && __builtin_popcount(set) == fewest) bestSet = set, bestWays = leaving[set];
    std::vector<int> takenOut;
    for (size_t p = 0; p < pieces; p++)
        if (bestSet >> p & 1) {
            takenOut.push_back(int(p));
            h.blocks.push_back(layout.blockNumbers[p]);
            h.cells.insert(h.cells.end(), s.cells[p].begin(), s.cells[p].end());
        }
    std::sort(h.cells.begin(), h.cells.end());
    h.kind = Hint::takeOut;
    h.block = layout.blockNumbers[nearest(takenOut)];
    return h;
}
