// The walks by touch or mouse: a tap on a building walks there and enters
// it, a finger held beside the character walks that way until it lifts.
#pragma once

#include "shell/frame_loop.h"

class Player;

// The two buildings of the walks' pictures, roof to door (the first walk
// has the right one only).
constexpr TapBox kLeftBuilding{0, 30, 78, 166};
constexpr TapBox kRightBuilding{242, 30, 78, 166};

class WalkFinger {
public:
    enum Goal { none = 0, leftBuilding = -1, rightBuilding = 1 };

    // A touch on the walk's picture; `hasLeftBuilding` is false on the first walk.
    void touch(const PictureTouch& t, const Player& player, bool hasLeftBuilding);
    // One frame of the character, walked by the held pad and the touches.
    void walk(Player& player) const;
    // The building walked to, until the screen has entered it or a new tap came.
    Goal goal() const { return walkingTo; }
    void reached() { walkingTo = none; }

private:
    Goal walkingTo = none;
    int held = 0;  // -1 or 1 while a finger beside the character is down
};
