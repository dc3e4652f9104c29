// Planning a room by touch: tap a block to take it up, turn it with taps on
// it and mirror it with a second finger (dragged toward the middle first
// where a turn is refused), drag it onto its cells.
#include "touch_planner.h"

#include <algorithm>
#include <cstdlib>

#include "platform/buttons.h"

namespace bot {

namespace {

using pv::Cell;
using pv::Shape;

class TouchPlanner {
public:
    TouchPlanner(const Board& loaded, int room, const Targets& targets, bool mouse)
        : targets(targets), sim(loaded, room), mouse(mouse) {}

    bool run() {
        std::vector<int> left;
        for (const auto& [block, cells] : targets) {
            if (lying(block).empty())
                return fail("block " + std::to_string(block) + " does not lie in the room");
            Shape now = lying(block), wanted = cells;
            std::sort(now.begin(), now.end());
            std::sort(wanted.begin(), wanted.end());
            if (now != wanted) left.push_back(block);
        }
        while (!left.empty() && !sim.solved()) {
            const auto next = std::find_if(left.begin(), left.end(), [&](int b) { return targetFree(b); });
            if (next == left.end()) return fail("the blocks left wait for each other's places");
            if (!moveBlock(*next)) return false;
            left.erase(next);
        }
        return sim.solved() ? true : fail("every block lies on its target but the room is not complete");
    }
    const TouchPlan& plan() const { return steps; }
    const std::string& why() const { return error; }

private:
    bool fail(const std::string& why) {
        error = why;
        return false;
    }
    Shape lying(int block) const { return cellsOf(sim.board(), kRoomLayer, block); }
    Shape held() const { return cellsOf(sim.board(), kHeldLayer, 0); }
    bool targetFree(int block) const {
        for (const Cell& c : targets.at(block)) {
            const int v = sim.board().cell[kRoomLayer][c.x][c.y];
            if (v != 0 && v != block) return false;
        }
        return true;
    }

    PlayEvent touch(TouchStep::Kind kind, int x, int y) {
        steps.push_back({kind, x, y});
        static const TouchPhase kPhases[] = {TouchPhase::down, TouchPhase::moved, TouchPhase::up};
        if (kind != TouchStep::second) return sim.touch(kPhases[kind], x, y, false, mouse);
        const PlayEvent event = sim.touch(TouchPhase::down, x, y, true, mouse);
        sim.touch(TouchPhase::up, x, y, true, mouse);
        return event;
    }
    PlayEvent tap(Cell c) {
        const PlayEvent first = touch(TouchStep::down, c.x, c.y);
        const PlayEvent second = touch(TouchStep::up, c.x, c.y);
        return first != PlayEvent::none ? first : second;
    }
    // B as a tap on the held block; X as a second finger's tap while a
    // finger rests on it, or a right click on it.
    PlayEvent turnOrMirror(int button) {
        const Cell on = held().front();
        if (button == button::b) return tap(on);
        if (mouse) return touch(TouchStep::second, on.x, on.y);
        touch(TouchStep::down, on.x, on.y);
        const PlayEvent event = touch(TouchStep::second, on.x, on.y);
        touch(TouchStep::up, on.x, on.y);
        return event;
    }
    // Whether a finger on cell (x, y) would take hold of the held block
    // itself (and so carry it above the finger) rather than lead it.
    bool besideHeld(int x, int y) const {
        for (const Cell& c : held())
            if (std::abs(c.x - x) <= 1 && std::abs(c.y - y) <= 1) return true;
        return false;
    }
    // Drags the held block by (dx, dy), the finger on the board all the way,
    // put down away from the block so the block follows it cell for cell.
    PlayEvent drag(int dx, int dy) {
        int x = std::max(0, -dx), y = std::max(0, -dy);
        for (int tries = 0; besideHeld(x, y) && tries < kBoardWidth * kBoardHeight; tries++) {
            x = x + 1 + dx < kBoardWidth ? x + 1 : std::max(0, -dx);
            if (x == std::max(0, -dx)) y = y + 1 + dy < kBoardHeight ? y + 1 : std::max(0, -dy);
        }
        touch(TouchStep::down, x, y);
        touch(TouchStep::moved, x + dx, y + dy);
        return touch(TouchStep::up, x + dx, y + dy);
    }

    bool moveBlock(int block) {
        const std::string name = "block " + std::to_string(block);
        if (tap(lying(block).front()) != PlayEvent::pickedUp) return fail("a tap could not take up " + name);
        std::vector<int> presses;
        if (!orientingPresses(pv::normalize(held()), pv::normalize(targets.at(block)), &presses, false))
            return fail(name + " cannot be turned into the shape of its target");
        for (int b : presses) {
            if (turnOrMirror(b) != PlayEvent::refused) continue;
            // Too near the edge to turn: into the middle of the board, taken
            // up again if it could be put down there.
            const Cell corner = topLeft(held());
            if (drag(kBoardWidth / 2 - 2 - corner.x, kBoardHeight / 2 - 2 - corner.y) != PlayEvent::refused &&
                tap(lying(block).front()) != PlayEvent::pickedUp)
                return fail("a tap could not take up " + name + " again");
            if (turnOrMirror(b) == PlayEvent::refused) return fail("the game refuses every turn of " + name);
        }
        const Cell from = topLeft(held()), to = topLeft(targets.at(block));
        const PlayEvent dropped = drag(to.x - from.x, to.y - from.y);
        if (dropped != PlayEvent::dropped && dropped != PlayEvent::solved)
            return fail(name + " cannot be put down on its target");
        return true;
    }

    const Targets& targets;
    PlaySim sim;
    const bool mouse;
    TouchPlan steps;
    std::string error;
};

}  // namespace

bool planTouchRoom(const Board& loaded, int room, const Targets& targets, TouchPlan* plan, std::string* error,
                   bool mouse) {
    TouchPlanner planner(loaded, room, targets, mouse);
    if (!planner.run()) {
        *error = planner.why();
        return false;
    }
    *plan = planner.plan();
    return true;
}

}  // namespace bot
