// Planning a room block by block: walk the hand to the block, pick it up,
// turn and mirror it with the game's own geometry (away from the edge where
// a turn is refused), carry it onto its cells and drop it.
#include "planner.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>

#include "platform/buttons.h"

namespace bot {

using pv::Cell;
using pv::Shape;

// Cells of `layer` holding `value`, or any block when `value` is 0.
Shape cellsOf(const Board& board, int layer, int value) {
    Shape cells;
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++) {
            const int v = board.cell[layer][x][y];
            if (value == 0 ? v > 0 : v == value) cells.push_back(Cell{x, y});
        }
    return cells;
}

// The top left corner of the cells' bounding box.
Cell topLeft(const Shape& cells) {
    Cell corner{kBoardWidth, kBoardHeight};
    for (const Cell& c : cells) corner.x = std::min(corner.x, c.x), corner.y = std::min(corner.y, c.y);
    return corner;
}

namespace {

Shape sorted(Shape cells) {
    std::sort(cells.begin(), cells.end());
    return cells;
}

int sign(int v) { return (v > 0) - (v < 0); }

// Moves the hand needs between two cells: a diagonal step covers both axes.
int stepsBetween(Cell a, Cell b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

// The direction button for a step of (dx, dy), each -1, 0 or 1; -1 for none.
int directionButton(int dx, int dy) {
    static const int buttons[3][3] = {
        {button::upLeft, button::left, button::downLeft},
        {button::up, -1, button::down},
        {button::upRight, button::right, button::downRight},
    };
    return buttons[dx + 1][dy + 1];
}

// A normalized shape after B (quarter turn clockwise on screen), X (mirror
// top to bottom) or Y (mirror left to right).
Shape afterButton(const Shape& shape, int pressed) {
    Shape out;
    for (const Cell& c : shape) {
        if (pressed == button::b)
            out.push_back(Cell{-c.y, c.x});
        else if (pressed == button::x)
            out.push_back(Cell{c.x, -c.y});
        else
            out.push_back(Cell{-c.x, c.y});
    }
    return pv::normalize(out);
}

// The fewest presses of B, X and (with `withY`) Y that give shape `from` the
// orientation of `to` (both normalized); false when no turn or mirror does.
bool fewestPresses(const Shape& from, const Shape& to, std::vector<int>* presses, bool withY = true) {
    std::deque<std::pair<Shape, std::vector<int>>> queue{{from, {}}};
    std::vector<Shape> seen{from};
    while (!queue.empty()) {
        auto [shape, path] = queue.front();
        queue.pop_front();
        if (shape == to) {
            *presses = path;
            return true;
        }
        for (int b : {button::b, button::x, button::y}) {
            if (b == button::y && !withY) continue;
            Shape next = afterButton(shape, b);
            if (std::find(seen.begin(), seen.end(), next) != seen.end()) continue;
            seen.push_back(next);
            std::vector<int> longer = path;
            longer.push_back(b);
            queue.push_back({next, longer});
        }
    }
    return false;
}

// The held block follows every direction tapped in a frame, so the straight
// and the diagonal buttons toward the target, tapped together, carry it up
// to two cells each way a frame. Picks the set that leaves the least of (dx, dy) to
// go. Moves toward a place on the board never meet its edge.
std::vector<int> carryButtons(int dx, int dy) {
    std::vector<Cell> toward;
    if (dx) toward.push_back(Cell{sign(dx), 0});
    if (dy) toward.push_back(Cell{0, sign(dy)});
    if (dx && dy) toward.push_back(Cell{sign(dx), sign(dy)});
    unsigned best = 0;
    int bestScore = 0;
    for (unsigned set = 1; set < 1u << toward.size(); set++) {
        int rx = dx, ry = dy, count = 0;
        for (size_t i = 0; i < toward.size(); i++)
            if (set >> i & 1) rx -= toward[i].x, ry -= toward[i].y, count++;
        const int score = std::max(std::abs(rx), std::abs(ry)) * 100 + (std::abs(rx) + std::abs(ry)) * 10 + count;
        if (best == 0 || score < bestScore) best = set, bestScore = score;
    }
    std::vector<int> buttons;
    for (size_t i = 0; i < toward.size(); i++)
        if (best >> i & 1) buttons.push_back(directionButton(toward[i].x, toward[i].y));
    return buttons;
}

class Planner {
public:
    Planner(const Board& loaded, int room, const Targets& targets, int handX, int handY)
        : targets(targets), sim(loaded, room, handX, handY) {}
    bool run();
    bool runOne(int block);
    const Plan& plan() const { return frames; }
    const std::string& why() const { return error; }

private:
    bool check();
    int nextBlock(const std::vector<int>& left) const;
    bool moveBlock(int block);
    void walkHandTo(Cell cell);
    bool orient(int block);
    bool carry(int block);
    void stepTowardCentre();

    // Frames are built as the screen runs them: presses first, then the
    // directions move; a press after a move opens the next frame. Directions
    // are tapped, pressed and let go within the frame: a fresh press moves at
    // once, where a held one would wait for its repeat.
    void press(int pressed);
    void tap(const std::vector<int>& directions);
    bool pressUnlessRefused(int pressed, const Shape& expected);

    bool fail(const std::string& why) {
        error = why;
        return false;
    }
    Shape lying(int block) const { return cellsOf(sim.board(), kRoomLayer, block); }
    Shape heldCells() const { return cellsOf(sim.board(), kHeldLayer, 0); }
    bool lyingOnTarget(int block) const { return sorted(lying(block)) == sorted(targets.at(block)); }
    std::string name(int block) const { return "block " + std::to_string(block); }

    const Targets& targets;
    PlaySim sim;
    Plan frames;
    bool frameMoved = true;  // the last frame's directions have moved
    std::string error;
};

bool Planner::run() {
    frames.assign(1, Frame());  // frame 0: its first press would be discarded
    if (!check()) return false;
    std::vector<int> left;
    for (const auto& [block, cells] : targets)
        if (!lyingOnTarget(block)) left.push_back(block);
    if (left.empty()) return fail("every block already lies on its target: no drop would complete the room");

    while (!left.empty() && !sim.solved()) {
        const int block = nextBlock(left);
        if (block == 0) return fail("the blocks left wait for each other's places");
        if (!moveBlock(block)) return false;
        left.erase(std::find(left.begin(), left.end(), block));
    }
    if (!sim.solved()) return fail("every block lies on its target but the room is not complete");
    return true;
}

bool Planner::runOne(int block) {
    frames.clear();
    if (!check()) return false;
    if (sim.board().holding) return fail("a block is held already");
    return moveBlock(block);
}

// Every target names a block lying in the room, with as many cells, on the board.
bool Planner::check() {
    for (const auto& [block, cells] : targets) {
        const Shape cellsLying = lying(block);
        if (block <= 0 || cellsLying.empty()) return fail(name(block) + " does not lie in the room");
        if (cellsLying.size() != pv::normalize(cells).size())
            return fail(name(block) + " has " + std::to_string(cellsLying.size()) + " cells, its target " +
                        std::to_string(cells.size()));
        for (const Cell& c : cells)
            if (c.x < 0 || c.x >= kBoardWidth || c.y < 0 || c.y >= kBoardHeight)
                return fail(name(block) + "'s target leaves the board");
    }
    return true;
}

// The block nearest the hand whose target cells are free (or its own).
int Planner::nextBlock(const std::vector<int>& left) const {
    const Cell hand{sim.handX(), sim.handY()};
    int best = 0, bestSteps = 0;
    for (int block : left) {
        bool free = true;
        for (const Cell& c : targets.at(block)) {
            const int v = sim.board().cell[kRoomLayer][c.x][c.y];
            free = free && (v == 0 || v == block);
        }
        if (!free) continue;
        int steps = kBoardWidth + kBoardHeight;
        for (const Cell& c : lying(block)) steps = std::min(steps, stepsBetween(hand, c));
        if (best == 0 || steps < bestSteps) best = block, bestSteps = steps;
    }
    return best;
}

bool Planner::moveBlock(int block) {
    const Cell hand{sim.handX(), sim.handY()};
    Shape cells = lying(block);
    std::sort(cells.begin(), cells.end(),
              [&](const Cell& a, const Cell& b) { return stepsBetween(hand, a) < stepsBetween(hand, b); });
    walkHandTo(cells.front());
    press(button::a);
    if (!sim.board().holding) return fail("the hand could not pick up " + name(block));
    if (!orient(block) || !carry(block)) return false;
    press(button::a);
    if (sim.board().holding) return fail(name(block) + " cannot be dropped on its target");
    return true;
}

void Planner::walkHandTo(Cell cell) {
    while (sim.handX() != cell.x || sim.handY() != cell.y)
        tap({directionButton(sign(cell.x - sim.handX()), sign(cell.y - sim.handY()))});
}

// Turns and mirrors the held block into its target's orientation. Where the
// game refuses a turn (the turned box would leave the board), the block first
// steps toward the middle of the board until the turn is allowed.
bool Planner::orient(int block) {
    std::vector<int> presses;
    if (!fewestPresses(pv::normalize(heldCells()), pv::normalize(targets.at(block)), &presses))
        return fail(name(block) + " cannot be turned into the shape of its target");
    for (int pressed : presses) {
        const Shape expected = afterButton(pv::normalize(heldCells()), pressed);
        for (int tries = 0; !pressUnlessRefused(pressed, expected); tries++) {
            if (tries == kBoardWidth + kBoardHeight) return fail("the game refuses every turn of " + name(block));
            stepTowardCentre();
        }
    }
    return true;
}

void Planner::stepTowardCentre() {
    const Shape cells = heldCells();
    int minX = kBoardWidth, maxX = -1, minY = kBoardHeight, maxY = -1;
    for (const Cell& c : cells) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    // Twice the box's middle against twice the board's.
    const int dx = sign((kBoardWidth - 1) - (minX + maxX));
    const int dy = sign((kBoardHeight - 1) - (minY + maxY));
    std::vector<int> toward;
    if (dx) toward.push_back(directionButton(dx, 0));
    if (dy) toward.push_back(directionButton(0, dy));
    tap(toward);
}

// Carries the held block onto its target, already in the target's orientation.
bool Planner::carry(int block) {
    const Cell to = topLeft(targets.at(block));
    for (;;) {
        const Cell from = topLeft(heldCells());
        const int dx = to.x - from.x, dy = to.y - from.y;
        if (dx == 0 && dy == 0) return true;
        tap(carryButtons(dx, dy));
        const Cell now = topLeft(heldCells());
        if (std::abs(to.x - now.x) + std::abs(to.y - now.y) >= std::abs(dx) + std::abs(dy))
            return fail(name(block) + " cannot be carried to its target");
    }
}

void Planner::press(int pressed) {
    if (frameMoved) frames.emplace_back(), frameMoved = false;
    frames.back().presses.push_back(pressed);
    sim.press(pressed);
}

void Planner::tap(const std::vector<int>& directions) {
    if (frameMoved) frames.emplace_back();
    for (int d : directions) {
        frames.back().presses.push_back(d);
        sim.press(d);
    }
    sim.move({});
    frameMoved = true;
}

// Presses B, X or Y when the game gives the held block the `expected`
// shape; otherwise (a refused turn) takes the press back.
bool Planner::pressUnlessRefused(int pressed, const Shape& expected) {
    const Snapshot before = sim.save();
    const bool opensFrame = frameMoved;
    press(pressed);
    if (pv::normalize(heldCells()) == expected) return true;
    sim.restore(before);
    if (opensFrame)
        frames.pop_back(), frameMoved = true;
    else
        frames.back().presses.pop_back();
    return false;
}

}  // namespace

bool planRoom(const Board& loaded, int room, const Targets& targets, Plan* plan, std::string* error,
              int handX, int handY) {
    Planner planner(loaded, room, targets, handX, handY);
    if (!planner.run()) {
        *error = planner.why();
        return false;
    }
    *plan = planner.plan();
    return true;
}

bool planCarry(const Board& now, int room, int block, const pv::Shape& cells, int handX, int handY, Plan* plan,
               std::string* error) {
    const Targets target{{block, cells}};
    Planner planner(now, room, target, handX, handY);
    if (!planner.runOne(block)) {
        *error = planner.why();
        return false;
    }
    *plan = planner.plan();
    return true;
}

bool planRoom(const Board& loaded, int room, const Targets& targets, Plan* plan, std::string* error) {
    return planRoom(loaded, room, targets, plan, error, kHandStartX, kHandStartY);
}

bool orientingPresses(const pv::Shape& from, const pv::Shape& to, std::vector<int>* presses, bool withY) {
    return fewestPresses(from, to, presses, withY);
}

}  // namespace bot
