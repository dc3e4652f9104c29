// The exact-cover search: the region's cells are the bits of one word, filled
// in a fixed order, always at the first empty cell with a placement anchored
// there. Distinct tilings come from narrowing one piece to one placement per
// class of the region's symmetries.
#include "rules/solver.h"

#include <algorithm>
#include <climits>
#include <map>

namespace pv {

namespace {

int lowestBit(uint64_t v) { return __builtin_ctzll(v); }

// The `bits` bits of `mask` just after `cell`.
uint32_t windowAfter(uint64_t mask, int cell, int bits) {
    return cell >= 63 ? 0 : (uint32_t)(mask >> (cell + 1)) & ((1u << bits) - 1);
}

// The size of the search tree of filling `cellCount` cells in their order
// with one placement of each piece, each placement its cells' positions in
// that order, estimated from random paths down the tree (the product of the
// choices at each level), by a fixed seed.
double estimateSearch(int cellCount, const std::vector<std::vector<std::vector<int>>>& placements,
                      const std::vector<int>& position) {
    const int pieces = (int)placements.size();
    // Every placement as a mask of positions, by its first position.
    std::vector<std::vector<std::pair<int, uint64_t>>> byFirst(cellCount);
    for (int p = 0; p < pieces; ++p)
        for (const auto& cells : placements[p]) {
            uint64_t mask = 0;
            for (int c : cells) mask |= 1ull << position[c];
            byFirst[lowestBit(mask)].push_back({p, mask});
        }
    const uint64_t full = cellCount == 64 ? ~0ull : (1ull << cellCount) - 1;
    constexpr int kPaths = 300;
    uint32_t seed = 12345;
    double total = 0;
    std::vector<const std::pair<int, uint64_t>*> fits;
    for (int path = 0; path < kPaths; ++path) {
        uint64_t filled = 0;
        uint32_t left = (1u << pieces) - 1;
        double width = 1;
        while (filled != full) {
            fits.clear();
            for (const auto& placement : byFirst[lowestBit(~filled)])
                if ((left >> placement.first & 1) && !(placement.second & filled)) fits.push_back(&placement);
            if (fits.empty()) break;
            width *= (double)fits.size();
            total += width;
            seed = seed * 1664525u + 1013904223u;
            const auto* chosen = fits[(seed >> 8) % fits.size()];
            left &= ~(1u << chosen->first);
            filled |= chosen->second;
        }
    }
    return total / kPaths;
}

}  // namespace

Solver::Solver(const Shape& region, const std::vector<Shape>& pieces, bool mirror) {
    build(region, pieces, mirror, false, false);
}

Solver::Solver(const Shape& region, const std::vector<Shape>& pieces, bool mirror, bool estimateOrder) {
    build(region, pieces, mirror, estimateOrder, false);
}

Solver::Solver(const Shape& region, const std::vector<Shape>& pieces, bool mirror, LaterTables later) {
    build(region, pieces, mirror, later.estimateOrder, true);
}

int Solver::tableCellsLeft() const {
    return tablesBuilt ? 0 : (breakPiece >= 0 ? 2 : 1) * cellCount - tableCells;
}

bool Solver::buildTables(int cells) {
    const int total = (breakPiece >= 0 ? 2 : 1) * cellCount;
    while (!tablesBuilt && cells > 0 && tableCells < total) {
        const bool narrowed = tableCells >= cellCount;
        const int from = tableCells % cellCount, to = std::min(cellCount, from + cells);
        buildTable(narrowed ? narrowTable : everyTable, pending, narrowed, from, to);
        cells -= to - from;
        tableCells += to - from;
    }
    if (tableCells >= total && !tablesBuilt) {
        tablesBuilt = true;
        pending = {};
    }
    return tablesBuilt;
}

void Solver::build(const Shape& regionIn, const std::vector<Shape>& pieces, bool mirror, bool estimateOrder,
                   bool laterTables) {
    tablesBuilt = !laterTables;
    Shape region = regionIn;
    std::sort(region.begin(), region.end());
    region.erase(std::unique(region.begin(), region.end()), region.end());
    if (region.empty()) {
        problem = "the region has no cells";
        return;
    }
    if ((int)region.size() > kMaxCells) {
        problem = "the region has " + std::to_string(region.size()) + " cells, more than " +
                  std::to_string(kMaxCells);
        return;
    }
    if (pieces.empty() || (int)pieces.size() > kMaxPieces) {
        problem = "there must be 1 to " + std::to_string(kMaxPieces) + " pieces, not " +
                  std::to_string(pieces.size());
        return;
    }
    int totalSize = 0;
    for (size_t p = 0; p < pieces.size(); ++p) {
        int size = (int)normalize(pieces[p]).size();
        if (size == 0) {
            problem = "piece " + std::to_string(p + 1) + " has no cells";
            return;
        }
        totalSize += size;
    }

    // Fill order: a front as short as possible. Along the longer side of the
    // region, across the shorter one; a region about as tall as wide is
    // filled by diagonals from a corner.
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    for (const Cell& c : region) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    const int w = maxX - minX + 1, h = maxY - minY + 1;
    // Order `o`: 0 the fixed rule; 1 to 16 rows, columns or diagonals from
    // each corner.
    auto rank = [&](const Cell& c, int o) {
        int x = c.x - minX, y = c.y - minY;
        if (o == 0) {
            if (4 * std::max(w, h) <= 5 * std::min(w, h)) return (x + y) * 64 + x;
            return w >= h ? x * 64 + y : y * 64 + x;
        }
        --o;
        if (o & 1) x = w - 1 - x;
        if (o & 2) y = h - 1 - y;
        if (o & 4) std::swap(x, y);
        return o & 8 ? (x + y) * 64 + x : x * 64 + y;
    };
    auto ordered = [&](int o) {
        Shape cells = region;
        std::stable_sort(cells.begin(), cells.end(), [&](const Cell& a, const Cell& b) { return rank(a, o) < rank(b, o); });
        return cells;
    };
    int order = 0;
    if (estimateOrder) {
        // Every placement as the region's cells it covers, by their index in `region`.
        std::map<Cell, int> indexOf;
        for (int i = 0; i < (int)region.size(); ++i) indexOf[region[i]] = i;
        std::vector<std::vector<std::vector<int>>> cellsOfPlacements(pieces.size());
        for (size_t p = 0; p < pieces.size(); ++p)
            for (const Shape& o : orientations(pieces[p], mirror))
                for (const Cell& origin : region) {
                    std::vector<int> cells;
                    for (const Cell& c : o) {
                        auto it = indexOf.find(Cell{origin.x + c.x - o[0].x, origin.y + c.y - o[0].y});
                        if (it == indexOf.end()) break;
                        cells.push_back(it->second);
                    }
                    if (cells.size() == o.size()) cellsOfPlacements[p].push_back(cells);
                }
        // The estimate is rough (symmetric orders of one region can differ
        // by ten times): another order only when it is far smaller.
        constexpr double kMargin = 16;
        double fixed = 0, best = 0;
        for (int o = 0; o <= 16; ++o) {
            const Shape cells = ordered(o);
            std::vector<int> position(region.size());
            for (int i = 0; i < (int)cells.size(); ++i) position[indexOf[cells[i]]] = i;
            const double size = estimateSearch((int)region.size(), cellsOfPlacements, position);
            if (o == 0) fixed = best = size;
            if (size < best && size * kMargin < fixed) best = size, order = o;
        }
    }
    cellAt = ordered(order);
    cellCount = (int)cellAt.size();
    pieceCount = (int)pieces.size();
    std::map<Cell, int> bitOf;
    for (int i = 0; i < cellCount; ++i) bitOf[cellAt[i]] = i;
    neighbours.assign(cellCount, 0);
    for (int i = 0; i < cellCount; ++i)
        for (const Cell& step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
            auto it = bitOf.find(Cell{cellAt[i].x + step.x, cellAt[i].y + step.y});
            if (it != bitOf.end()) neighbours[i] |= 1ull << it->second;
        }
    smallestPiece = INT_MAX;
    for (const Shape& piece : pieces) smallestPiece = std::min(smallestPiece, (int)normalize(piece).size());

    // Every placement of every piece, by its lowest bit.
    PlacementsByCell byCell(cellCount, std::vector<std::vector<uint64_t>>(pieceCount));
    piecePlacements.assign(pieceCount, {});
    for (int p = 0; p < pieceCount; ++p) {
        for (const Shape& o : orientations(pieces[p], mirror)) {
            for (const Cell& origin : region) {
                uint64_t mask = 0;
                bool inside = true;
                for (const Cell& c : o) {
                    // The orientation's first cell lies on `origin`.
                    auto it = bitOf.find(Cell{origin.x + c.x - o[0].x, origin.y + c.y - o[0].y});
                    if (it == bitOf.end()) {
                        inside = false;
                        break;
                    }
                    mask |= 1ull << it->second;
                }
                if (inside) {
                    byCell[lowestBit(mask)][p].push_back(mask);
                    piecePlacements[p].push_back(mask);
                }
            }
        }
    }
    // Sizes that do not add up leave nothing to search.
    full = totalSize != cellCount ? 0 : cellCount == 64 ? ~0ull : (1ull << cellCount) - 1;

    buildSymmetries(region);
    if (symmetries.size() > 1) narrow(byCell);
    if (laterTables) {
        pending = std::move(byCell);
        return;
    }
    buildTable(everyTable, byCell, false, 0, cellCount);
    if (breakPiece >= 0) buildTable(narrowTable, byCell, true, 0, cellCount);
}

void Solver::buildSymmetries(const Shape& region) {
    int minX = INT_MAX, minY = INT_MAX;
    for (const Cell& c : region) minX = std::min(minX, c.x), minY = std::min(minY, c.y);
    std::map<Cell, int> bitOf;
    for (int i = 0; i < cellCount; ++i) bitOf[cellAt[i]] = i;
    for (int t = 0; t < 8; ++t) {
        Shape turned = transform(region, t);
        int tx = INT_MAX, ty = INT_MAX;
        for (const Cell& c : turned) tx = std::min(tx, c.x), ty = std::min(ty, c.y);
        std::vector<int> perm(cellCount);
        bool onto = true;
        for (int i = 0; i < cellCount && onto; ++i) {
            Cell image = transformCell(cellAt[i], t);
            auto it = bitOf.find(Cell{image.x - tx + minX, image.y - ty + minY});
            if (it == bitOf.end())
                onto = false;
            else
                perm[i] = it->second;
        }
        if (onto) symmetries.push_back(perm);  // t 0, the identity, comes first
    }
}

void Solver::narrow(const PlacementsByCell& byCell) {
    // The breaking piece: the one with the fewest placements.
    size_t fewest = SIZE_MAX;
    for (int p = 0; p < pieceCount; ++p) {
        size_t n = 0;
        for (int c = 0; c < cellCount; ++c) n += byCell[c][p].size();
        if (n < fewest) fewest = n, breakPiece = p;
    }
    // Of each class of its placements keep the one with the smallest mask.
    for (int c = 0; c < cellCount; ++c) {
        for (uint64_t mask : byCell[c][breakPiece]) {
            uint64_t least = mask;
            std::vector<int> fixing;
            for (int s = 1; s < (int)symmetries.size(); ++s) {
                uint64_t image = mapMask(mask, s);
                least = std::min(least, image);
                if (image == mask) fixing.push_back(s);
            }
            if (least != mask) continue;
            breakKept.push_back(mask);
            if (!fixing.empty()) breakFixed.emplace_back(mask, fixing);
        }
    }
}

void Solver::buildTable(Table& t, const PlacementsByCell& byCell, bool narrowed, int from, int to) {
    const uint32_t windows = 1u << kWindow;
    if (from == 0) {
        t.masks.clear();
        t.borderIds.clear();
        t.borders.clear();
        t.lists.assign((size_t)cellCount * windows, List{});
    }
    for (int c = from; c < to; ++c) {
        const uint16_t firstId = (uint16_t)t.borders.size();  // of the placements at c, piece by piece
        for (int p = 0; p < pieceCount; ++p)
            for (uint64_t mask : byCell[c][p]) {
                uint64_t border = 0;
                for (uint64_t m = mask; m; m &= m - 1) border |= neighbours[lowestBit(m)];
                t.borders.push_back(border & ~mask);
            }
        for (uint32_t w = 0; w < windows; ++w) {
            uint16_t id = firstId;
            List& list = t.lists[((size_t)c << kWindow) + w];
            list.begin = (uint32_t)t.masks.size();
            for (int p = 0; p < kMaxPieces; ++p) {
                list.offset[p] = (uint8_t)(t.masks.size() - list.begin);
                if (p >= pieceCount) continue;
                for (uint64_t mask : byCell[c][p]) {
                    const uint16_t thisId = id++;
                    if (narrowed && p == breakPiece &&
                        std::find(breakKept.begin(), breakKept.end(), mask) == breakKept.end())
                        continue;
                    if (windowAfter(mask, c, kWindow) & w) continue;
                    t.masks.push_back(mask);
                    t.borderIds.push_back(thisId);
                    list.pieces |= (uint16_t)(1u << p);
                }
            }
            list.offset[kMaxPieces] = (uint8_t)(t.masks.size() - list.begin);
        }
    }
}

const std::vector<uint64_t>& Solver::placements(int piece) const {
    static const std::vector<uint64_t> none;
    return piece >= 0 && piece < (int)piecePlacements.size() ? piecePlacements[piece] : none;
}

uint64_t Solver::mapMask(uint64_t mask, int symmetry) const {
    uint64_t out = 0;
    for (uint64_t m = mask; m; m &= m - 1) out |= 1ull << symmetries[symmetry][lowestBit(m)];
    return out;
}

uint64_t Solver::count(Tilings which, uint64_t limit) {
    if (which == Tilings::allSearched) return run(false, false, limit, nullptr);
    return run(true, which == Tilings::all, limit, nullptr);
}

bool Solver::findFirst(Solution* out) {
    bool any = false;
    std::function<bool(const Solution&)> keep = [&](const Solution& s) {
        if (out) *out = s;
        any = true;
        return false;
    };
    run(false, false, 0, &keep);
    return any;
}

uint64_t Solver::forEach(bool distinct, const std::function<bool(const Solution&)>& visit) {
    return run(distinct, false, 0, &visit);
}

uint64_t Solver::run(bool distinct, bool weigh, uint64_t limit,
                     const std::function<bool(const Solution&)>* visit) {
    begin(distinct, weigh);
    stopAt = limit;
    visitor = visit;
    const bool stoppable = visit || limit;
    resume(stoppable, UINT64_MAX);
    visitor = nullptr;
    walk.done = true;
    return found;
}

void Solver::begin(bool distinct, bool weigh) {
    found = 0;
    nodeCount = 0;
    depth = 0;
    stopAt = 0;
    visitor = nullptr;
    lister = nullptr;
    narrowed = distinct && breakPiece >= 0;
    weighed = weigh;
    table = narrowed ? &narrowTable : &everyTable;
    walk = Walk();
    walk.done = !problem.empty() || full == 0 || (narrowed && !breakFits(0));
    if (walk.done) return;
    walk.left = (1u << pieceCount) - 1;
    // Narrowed, the breaking piece goes first, on each of its kept
    // placements in turn (the level below the rest): the search fills the
    // others round it.
    if (narrowed)
        walk.d = 1;
    else
        walk.enter(table->lists.data());
}

void Solver::resume(bool stoppable, uint64_t budget) {
    if (walk.done) return;
    if (narrowed)
        stoppable ? search<true, true>(budget) : search<true, false>(budget);
    else
        stoppable ? search<false, true>(budget) : search<false, false>(budget);
}

void Solver::startListing(bool distinct) { begin(distinct, false); }

bool Solver::listSome(uint64_t budget, const std::function<void(const uint64_t* masks)>& visit) {
    lister = &visit;
    resume(false, budget);
    lister = nullptr;
    return walk.done;
}

// Whether a placement, making `filled`, walls in empty cells of its
// `border` (the cells beside it), one, two or three in a chain, fewer than
// the smallest piece: no tiling goes on from there.
bool Solver::leavesHole(uint64_t filled, uint64_t border) const {
    const uint64_t empty = full & ~filled;
    const uint64_t beside = border;
    // The cells beside `cell` still empty, but those of `but`.
    auto openBeside = [&](uint64_t cell, uint64_t but) { return neighbours[lowestBit(cell)] & empty & ~but; };
    auto one = [](uint64_t bits) { return bits && !(bits & (bits - 1)); };
    for (uint64_t m = beside & empty; m; m &= m - 1) {
        const uint64_t cell = m & (0 - m);
        const uint64_t open = openBeside(cell, 0);
        if (!open) return true;
        if (smallestPiece <= 2) continue;
        if (one(open)) {
            // A way out to one cell: two cells walled in, or three in a chain.
            const uint64_t next = openBeside(open, cell);
            if (!next) return true;
            if (smallestPiece > 3 && one(next) && !openBeside(next, open)) return true;
        }
    }
    return false;
}

bool Solver::breakFits(uint64_t filled) const {
    for (uint64_t m : breakKept)
        if (!(m & filled)) return true;
    return false;
}

void Solver::Walk::enter(const List* lists) {
    const int cell = lowestBit(~filled);
    list = lists + ((size_t)cell << kWindow) + windowAfter(filled, cell, kWindow);
    untried = left & list->pieces;
    next = end = 0;
}

// Depth-first over an explicit stack. The level being worked on fills the
// first empty cell of `filled`: `list` holds its placements, `untried` the
// pieces left whose placements are still to try, next .. end those of the
// piece being tried. Going deeper saves the level on the stack. The walk
// stops after `budget` placements, where the next call goes on.
template <bool kNarrowed, bool kStoppable>
void Solver::search(uint64_t budget) {
    const uint64_t* masks = table->masks.data();
    const uint64_t* borders = table->borders.data();
    const uint16_t* borderIds = table->borderIds.data();
    const List* lists = table->lists.data();
    // The walk is worked on in locals, stored back on leaving.
    Level* saved = walk.saved;
    uint64_t filled = walk.filled;
    const List* list = walk.list;
    uint32_t left = walk.left, untried = walk.untried, next = walk.next, end = walk.end;
    int piece = walk.piece;
    int d = walk.d;
    bool done = false;
    auto enter = [&]() {
        const int cell = lowestBit(~filled);
        list = lists + ((size_t)cell << kWindow) + windowAfter(filled, cell, kWindow);
        untried = left & list->pieces;
        next = end = 0;
    };
    uint64_t nodes = 0;
    for (;;) {
        if (next == end) {
            if (untried) {
                piece = lowestBit(untried);
                untried &= untried - 1;
                next = list->begin + list->offset[piece];
                end = list->begin + list->offset[piece + 1];
                continue;
            }
            if (kNarrowed && d == 1) {
                // The breaking piece on its next kept placement, if any.
                if (walk.breakNext == breakKept.size()) {
                    done = true;
                    break;
                }
                if (nodes == budget) break;
                ++nodes;
                const uint64_t at = breakKept[walk.breakNext++];
                stackMask[0] = at;
                stackPiece[0] = breakPiece;
                filled = at;
                left = ((1u << pieceCount) - 1) & ~(1u << breakPiece);
                if (filled == full) {
                    depth = 1;
                    if (uint64_t w = weight()) {
                        found += w;
                        if (lister) (*lister)(tilingMasks());
                    }
                    untried = next = end = 0;
                    continue;
                }
                enter();
                continue;
            }
            if (d == 0) {
                done = true;
                break;
            }
            const Level& l = saved[--d];
            filled = l.filled, list = l.list, left = l.left, untried = l.untried, next = l.next, end = l.end;
            piece = l.piece;
            continue;
        }
        const uint64_t mask = masks[next];
        if (mask & filled) {
            ++next;
            continue;
        }
        if (nodes == budget) break;
        ++next;
        ++nodes;
        stackMask[d] = mask;
        stackPiece[d] = piece;
        const uint64_t now = filled | mask;
        const uint32_t rest = left & ~(1u << piece);
        if (now == full) {
            depth = d + 1;
            if (uint64_t w = weight()) {
                found += w;
                if (lister) (*lister)(tilingMasks());
                if (kStoppable && ((visitor && !(*visitor)(solution())) || (stopAt && found >= stopAt))) {
                    done = true;
                    break;
                }
            }
            continue;
        }
        // The breaking piece, not placed yet, must still fit somewhere.
        if (kNarrowed && (rest >> breakPiece & 1) && !breakFits(now)) continue;
        if (smallestPiece > 1 && leavesHole(now, borders[borderIds[next - 1]])) continue;
        saved[d++] = Level{filled, list, left, untried, next, end, piece};
        filled = now;
        left = rest;
        enter();
    }
    walk.filled = filled, walk.list = list, walk.left = left, walk.untried = untried, walk.next = next;
    walk.end = end, walk.piece = piece, walk.d = d, walk.done = done;
    nodeCount += nodes;
}

const uint64_t* Solver::tilingMasks() {
    for (int d = 0; d < depth; ++d) byPiece[stackPiece[d]] = stackMask[d];
    return byPiece;
}

uint64_t Solver::weight() const {
    if (!narrowed) return 1;
    const uint64_t classSize = weighed ? symmetries.size() : 1;
    if (breakFixed.empty()) return classSize;
    uint64_t breakMask = 0;
    for (int d = 0; d < depth; ++d)
        if (stackPiece[d] == breakPiece) breakMask = stackMask[d];
    const std::vector<int>* fixing = nullptr;
    for (const auto& f : breakFixed)
        if (f.first == breakMask) fixing = &f.second;
    if (!fixing) return classSize;
    // A symmetry that keeps the breaking piece in place may map this tiling
    // onto another one found by the same search: count only the smaller (by
    // the piece on each cell), and a tiling that maps onto itself once.
    int8_t tiling[kMaxCells];
    for (int d = 0; d < depth; ++d)
        for (uint64_t m = stackMask[d]; m; m &= m - 1) tiling[lowestBit(m)] = (int8_t)stackPiece[d];
    uint64_t keeping = 1;  // symmetries that map the tiling onto itself
    for (int s : *fixing) {
        int8_t image[kMaxCells];
        for (int c = 0; c < cellCount; ++c) image[symmetries[s][c]] = tiling[c];
        int order = 0;
        for (int c = 0; c < cellCount && order == 0; ++c)
            order = image[c] < tiling[c] ? -1 : image[c] > tiling[c] ? 1 : 0;
        if (order < 0) return 0;
        if (order == 0) ++keeping;
    }
    return weighed ? classSize / keeping : 1;
}

Solution Solver::solution() const {
    Solution s;
    s.pieces.resize(pieceCount);
    for (int d = 0; d < depth; ++d)
        for (uint64_t m = stackMask[d]; m; m &= m - 1)
            s.pieces[stackPiece[d]].push_back(cellAt[lowestBit(m)]);
    for (Shape& p : s.pieces) std::sort(p.begin(), p.end());
    return s;
}

}  // namespace pv
