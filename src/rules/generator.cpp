// The room maker: from the code's own random stream it draws blocks, grows an
// area out of them laid side by side (so the blocks are known to fill it),
// walls it in, scatters the blocks around it and counts the ways to fill it,
// until a room fits the code's difficulty. Integers only, and every choice
// comes from the stream, so a code makes the same room everywhere.
#include "rules/generator.h"

#include <algorithm>
#include <vector>

#include "rules/solver.h"

namespace {

using pv::Cell;
using pv::Shape;

const DifficultyBand kBands[kDifficultyCount] = {
    {3, 5, 1000},  // easy
    {6, 9, 200},   // medium
    {10, 13, 10},  // hard
};

// How far below the most touching place a block of the area may go, by
// difficulty: compact areas for the easier rooms; looser ones, with fewer
// ways to fill them, for the hard.
const int kLooseness[kDifficultyCount] = {3, 3, 8};

// Rooms whose ways are counted before one of the code's difficulty is found
// are at most this many; the last one is then taken whatever its ways (no
// code has needed more than 16). A layout whose blocks find no room on the
// board counts too, and is tried again.
constexpr int kMostAttempts = 400;
// The solver's tables built a call, in cells: each cell lists its
// placements for every fill of the cells after it, a few hundred thousand
// instructions a cell, so a call stays well within a slow handheld's frame.
constexpr int kTableCellsPerCall = 8;

// splitmix64: a small generator of fixed output on every platform.
uint64_t nextRandom(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// A number 0 .. n - 1.
int below(uint64_t& state, int n) { return int(nextRandom(state) % uint64_t(n)); }

// The shape of block `block`.
Shape blockShape(int block) { return pv::namedShape(kBlocks[block - 1].letter); }

bool onBoard(int x, int y) { return x >= 0 && x < kBoardWidth && y >= 0 && y < kBoardHeight; }

using Marks = std::vector<char>;  // one per board cell, [x * kBoardHeight + y]
int at(int x, int y) { return x * kBoardHeight + y; }

// The cells the completion test wants filled on the room layer.
Marks enclosedCells(const Board& board) {
    Marks out(kBoardWidth * kBoardHeight, 0);
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++) out[at(x, y)] = isTargetCell(board, kMadeRoom, x, y);
    return out;
}

// How many cells the 4-connected group of `marks` holding (sx, sy) has.
int groupSize(const Marks& marks, int sx, int sy) {
    Marks seen(marks.size(), 0);
    std::vector<Cell> todo{Cell{sx, sy}};
    seen[at(sx, sy)] = 1;
    int size = 0;
    while (!todo.empty()) {
        const Cell c = todo.back();
        todo.pop_back();
        size++;
        const Cell next[4] = {{c.x + 1, c.y}, {c.x - 1, c.y}, {c.x, c.y + 1}, {c.x, c.y - 1}};
        for (const Cell& n : next) {
            if (!onBoard(n.x, n.y) || !marks[at(n.x, n.y)] || seen[at(n.x, n.y)]) continue;
            seen[at(n.x, n.y)] = 1;
            todo.push_back(n);
        }
    }
    return size;
}

// Holes, as the rooms have them: a round pillar on a hole of one or two
// cells, a bed of hedge on a larger one.
void wallHoles(Board& board, const Marks& holes) {
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++)
            if (holes[at(x, y)]) board.cell[kRoomLayer][x][y] = groupSize(holes, x, y) <= 2 ? wall::pillar : wall::hedge;
}

// The blocks, side by side in a box of w x h cells, each touching those laid
// before it, at one of the places where it touches them most or up to
// `looseness` - 1 sides less: their cells are the area. False when a block finds no place in the box.
bool growArea(uint64_t& rng, const std::vector<int>& blocks, int w, int h, int looseness, Shape* area) {
    std::vector<char> taken(size_t(w * h), 0);
    auto free = [&](int x, int y) { return x >= 0 && x < w && y >= 0 && y < h && !taken[size_t(y * w + x)]; };
    auto isTaken = [&](int x, int y) { return x >= 0 && x < w && y >= 0 && y < h && taken[size_t(y * w + x)]; };
    area->clear();
    for (size_t i = 0; i < blocks.size(); i++) {
        struct Spot {
            const Shape* shape;
            int x, y, touches;
        };
        const std::vector<Shape> turns = pv::orientations(blockShape(blocks[i]));
        std::vector<Spot> spots;
        int most = 0;
        for (const Shape& s : turns) {
            for (int oy = 0; oy < h; oy++) {
                for (int ox = 0; ox < w; ox++) {
                    int touches = 0;
                    bool fits = true;
                    for (const Cell& c : s) {
                        const int x = ox + c.x, y = oy + c.y;
                        if (!free(x, y)) {
                            fits = false;
                            break;
                        }
                        touches += isTaken(x + 1, y) + isTaken(x - 1, y) + isTaken(x, y + 1) + isTaken(x, y - 1);
                    }
                    if (!fits || (i > 0 && touches == 0)) continue;
                    spots.push_back(Spot{&s, ox, oy, touches});
                    most = std::max(most, touches);
                }
            }
        }
        const int least = most - below(rng, looseness);
        spots.erase(std::remove_if(spots.begin(), spots.end(), [&](const Spot& s) { return s.touches < least; }),
                    spots.end());
        if (spots.empty()) return false;
        const Spot& s = spots[size_t(below(rng, int(spots.size())))];
        for (const Cell& c : *s.shape) {
            taken[size_t((s.y + c.y) * w + s.x + c.x)] = 1;
            area->push_back(Cell{s.x + c.x, s.y + c.y});
        }
    }
    *area = pv::normalize(*area);
    return true;
}

// The stone outline around `area` (on the board already) with cornerstones
// where it turns or ends, walls on the holes inside it and on every other
// cell the completion test would want filled.
void wallIn(Board& board, const Marks& inArea) {
    // Outside: what the board's edge reaches without crossing the area.
    Marks outside(inArea.size(), 0);
    std::vector<Cell> todo;
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++)
            if ((x == 0 || y == 0 || x == kBoardWidth - 1 || y == kBoardHeight - 1) && !inArea[at(x, y)]) {
                outside[at(x, y)] = 1;
                todo.push_back(Cell{x, y});
            }
    while (!todo.empty()) {
        const Cell c = todo.back();
        todo.pop_back();
        const Cell next[4] = {{c.x + 1, c.y}, {c.x - 1, c.y}, {c.x, c.y + 1}, {c.x, c.y - 1}};
        for (const Cell& n : next) {
            if (!onBoard(n.x, n.y) || inArea[at(n.x, n.y)] || outside[at(n.x, n.y)]) continue;
            outside[at(n.x, n.y)] = 1;
            todo.push_back(n);
        }
    }
    Marks ring(inArea.size(), 0), holes(inArea.size(), 0);
    for (int x = 0; x < kBoardWidth; x++) {
        for (int y = 0; y < kBoardHeight; y++) {
            if (inArea[at(x, y)]) continue;
            if (!outside[at(x, y)]) {
                holes[at(x, y)] = 1;
                continue;
            }
            for (int dx = -1; dx <= 1; dx++)
                for (int dy = -1; dy <= 1; dy++)
                    if (onBoard(x + dx, y + dy) && inArea[at(x + dx, y + dy)]) ring[at(x, y)] = 1;
        }
    }
    auto inRing = [&](int x, int y) { return onBoard(x, y) && ring[at(x, y)]; };
    for (int x = 0; x < kBoardWidth; x++) {
        for (int y = 0; y < kBoardHeight; y++) {
            if (!ring[at(x, y)]) continue;
            const bool across = inRing(x - 1, y) && inRing(x + 1, y);
            const bool down = inRing(x, y - 1) && inRing(x, y + 1);
            board.cell[kRoomLayer][x][y] = across == down ? wall::corner : wall::stone;
        }
    }
    wallHoles(board, holes);
    // A floor cell outside the area with walls on its four sides would have to
    // be filled too: it becomes a wall. Walls there widen no row's or column's
    // walls, so this leaves no other such cell.
    const Marks enclosed = enclosedCells(board);
    Marks extra(inArea.size(), 0);
    for (size_t i = 0; i < extra.size(); i++) extra[i] = enclosed[i] && !inArea[i];
    wallHoles(board, extra);
}

// A few crates, boulders or a short hedge in up to two corners of the board,
// clear of every other wall, where they change nothing the test wants filled.
void decorate(uint64_t& rng, Board& board, const Marks& inArea) {
    struct Piece {
        int dx, dy, kind;
    };
    using namespace wall;
    static const std::vector<std::vector<Piece>> kClusters = {
        {{0, 0, crate}, {1, 0, crate}},
        {{0, 0, crate}, {0, 1, crate}},
        {{0, 0, boulder}},
        {{0, 0, hedge}, {1, 0, hedge}, {2, 0, hedge}},
        {{0, 0, hedge}, {0, 1, hedge}, {0, 2, hedge}},
        {{0, 0, crate}, {1, 0, crate}, {0, 1, crate}},
        {{0, 0, boulder}, {1, 0, boulder}},
    };
    const int corners = below(rng, 3);
    for (int k = 0; k < corners; k++) {
        const int corner = below(rng, 4);
        const int cx = corner & 1 ? kBoardWidth - 1 : 0, cy = corner & 2 ? kBoardHeight - 1 : 0;
        const int sx = corner & 1 ? -1 : 1, sy = corner & 2 ? -1 : 1;
        const std::vector<Piece>& cluster = kClusters[size_t(below(rng, int(kClusters.size())))];
        bool clear = true;
        for (const Piece& p : cluster) {
            const int x = cx + sx * p.dx, y = cy + sy * p.dy;
            for (int dx = -1; dx <= 1; dx++)
                for (int dy = -1; dy <= 1; dy++)
                    if (onBoard(x + dx, y + dy) && board.cell[kRoomLayer][x + dx][y + dy] != 0) clear = false;
        }
        if (!clear) continue;
        for (const Piece& p : cluster) board.cell[kRoomLayer][cx + sx * p.dx][cy + sy * p.dy] = p.kind;
        if (enclosedCells(board) != inArea)
            for (const Piece& p : cluster) board.cell[kRoomLayer][cx + sx * p.dx][cy + sy * p.dy] = 0;
    }
}

// Each block, turned or mirrored at random, on floor outside the area, a cell
// apart from the other blocks and, where there is room, from the walls.
bool scatterBlocks(uint64_t& rng, Board& board, const Marks& inArea, const std::vector<int>& blocks) {
    auto cell = [&](int x, int y) { return board.cell[kRoomLayer][x][y]; };
    for (int block : blocks) {
        const std::vector<Shape> turns = pv::orientations(blockShape(block));
        std::vector<std::pair<const Shape*, Cell>> spots;
        for (int apart = 1; apart >= 0 && spots.empty(); apart--) {
            for (const Shape& s : turns) {
                for (int ox = 0; ox < kBoardWidth; ox++) {
                    for (int oy = 0; oy < kBoardHeight; oy++) {
                        bool fits = true;
                        for (const Cell& c : s) {
                            const int x = ox + c.x, y = oy + c.y;
                            fits = onBoard(x, y) && cell(x, y) == 0 && !inArea[at(x, y)];
                            for (int dx = -1; dx <= 1 && fits; dx++)
                                for (int dy = -1; dy <= 1 && fits; dy++) {
                                    if (!onBoard(x + dx, y + dy)) continue;
                                    const int v = cell(x + dx, y + dy);
                                    if (v > 0 || (apart && v < 0)) fits = false;
                                }
                            if (!fits) break;
                        }
                        if (fits) spots.push_back({&s, Cell{ox, oy}});
                    }
                }
            }
        }
        if (spots.empty()) return false;
        const auto& spot = spots[size_t(below(rng, int(spots.size())))];
        for (const Cell& c : *spot.first) board.cell[kRoomLayer][spot.second.x + c.x][spot.second.y + c.y] = block;
    }
    return true;
}

}  // namespace

const DifficultyBand& difficultyBand(Difficulty difficulty) { return kBands[int(difficulty)]; }

bool isRoomCode(const std::string& text) {
    if (text.size() != size_t(kRoomCodeLength)) return false;
    for (char c : text)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

Difficulty codeDifficulty(const std::string& code) {
    int sum = 0;
    for (char c : code) sum += c - 'A';
    return Difficulty(sum % kDifficultyCount);
}

std::string codeFromNumber(uint64_t number, Difficulty difficulty) {
    uint64_t state = number;
    std::string code;
    int sum = 0;
    for (int i = 0; i < kRoomCodeLength - 1; i++) {
        code += char('A' + below(state, 26));
        sum += code.back() - 'A';
    }
    // The last letter brings the sum to the difficulty: one of 8 or 9 letters.
    const int want = (int(difficulty) - sum % kDifficultyCount + kDifficultyCount) % kDifficultyCount;
    const int choices = (26 - want + 2) / 3;
    code += char('A' + want + 3 * below(state, choices));
    return code;
}

int64_t dayOfTime(int64_t unixSeconds) {
    return unixSeconds >= 0 ? unixSeconds / 86400 : -((-unixSeconds + 86399) / 86400);
}

std::string dayCode(int64_t unixSeconds) {
    const int64_t day = dayOfTime(unixSeconds);
    const Difficulty difficulty = Difficulty(((day % kDifficultyCount) + kDifficultyCount) % kDifficultyCount);
    return codeFromNumber(uint64_t(day) ^ 0x5045'4E54'4156'414Cull, difficulty);
}

RoomMaker::RoomMaker(const std::string& code) {
    made.code = code;
    made.difficulty = codeDifficulty(code);
    uint64_t number = 0;
    for (char c : code) number = number * 26 + uint64_t(c - 'A');
    state = number;
    nextRandom(state);
}

RoomMaker::~RoomMaker() = default;

// Lays out one room from the stream into `made`, its ways not counted yet;
// false when the blocks found no room on the board.
bool RoomMaker::layOut() {
    const DifficultyBand& band = kBands[int(made.difficulty)];
    made.attempts++;
    made.blockCount = band.fewestBlocks + below(state, band.mostBlocks - band.fewestBlocks + 1);
    // Blocks drawn from the thirteen without repeats, in the drawn order.
    int kinds[kBlockCount];
    for (int i = 0; i < kBlockCount; i++) kinds[i] = i + 1;
    for (int i = 0; i < made.blockCount; i++) std::swap(kinds[i], kinds[i + below(state, kBlockCount - i)]);
    const std::vector<int> blocks(kinds, kinds + made.blockCount);
    int cells = 0;
    for (int b : blocks) cells += int(blockShape(b).size());

    // A box of about 1.4 times the blocks' cells, wider than tall.
    int w = 2;
    while (w * w * 4 < cells * 7) w++;
    const int h = (cells * 14 + 10 * w - 1) / (10 * w);
    Shape area;
    if (!growArea(state, blocks, w, h, kLooseness[int(made.difficulty)], &area)) return false;
    int aw = 0, ah = 0;
    for (const Cell& c : area) aw = std::max(aw, c.x + 1), ah = std::max(ah, c.y + 1);
    // The area with its outline on the board, anywhere.
    if (aw > kBoardWidth - 2 || ah > kBoardHeight - 2) return false;
    const int ox = 1 + below(state, kBoardWidth - 1 - aw), oy = 1 + below(state, kBoardHeight - 1 - ah);

    made.board = Board{};
    Marks inArea(kBoardWidth * kBoardHeight, 0);
    made.area.clear();
    for (const Cell& c : area) {
        inArea[at(ox + c.x, oy + c.y)] = 1;
        made.area.push_back(Cell{ox + c.x, oy + c.y});
    }
    wallIn(made.board, inArea);
    decorate(state, made.board, inArea);
    std::vector<int> order = blocks;
    for (size_t i = 0; i + 1 < order.size(); i++)
        std::swap(order[i], order[i + size_t(below(state, int(order.size() - i)))]);
    if (!scatterBlocks(state, made.board, inArea, order)) return false;

    pieces.clear();
    for (int b : blocks) pieces.push_back(blockShape(b));
    return true;
}

bool RoomMaker::work(uint64_t budget) {
    if (done) return true;
    if (pieces.empty()) {
        layOut();  // when the blocks found no room, the next call lays out again
        return false;
    }
    if (!solver) {
        solver = std::make_unique<pv::Solver>(made.area, pieces, true, pv::Solver::LaterTables{});
        counting = false;
        return false;
    }
    if (!counting) {
        if (!solver->buildTables(kTableCellsPerCall)) return false;
        solver->startListing(false);
        counted = 0;
        counting = true;
    }
    const uint64_t most = uint64_t(kBands[int(made.difficulty)].mostWays);
    const uint64_t before = solver->nodes();
    const bool whole = solver->listSome(budget, [&](const uint64_t*) { counted++; });
    searched += solver->nodes() - before;
    if (counted > most && made.attempts < kMostAttempts) {
        solver.reset();  // too easy: another layout
        pieces.clear();
        return false;
    }
    if (!whole) return false;
    made.ways = counted;
    solver.reset();
    pieces.clear();
    done = true;
    return true;
}

MadeRoom makeRoom(const std::string& code) {
    RoomMaker maker(code);
    while (!maker.work(100000)) {
    }
    return maker.room();
}
