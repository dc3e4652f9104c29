// The walks' touches: buildings tapped, and fingers held beside the character.
#include "overworld/walk_finger.h"

#include "overworld/actors.h"
#include "shell/globals.h"

void WalkFinger::touch(const PictureTouch& t, const Player& player, bool hasLeftBuilding) {
    if (t.second) return;  // the pointer's only
    if (t.phase == PictureTouch::up) {
        held = 0;
        return;
    }
    if (t.phase == PictureTouch::moved) return;  // the way chosen as it went down holds
    held = 0;
    walkingTo = none;
    if (kRightBuilding.holds(t))
        walkingTo = rightBuilding;
    else if (hasLeftBuilding && kLeftBuilding.holds(t))
        walkingTo = leftBuilding;
    else if (t.x < player.getX())
        held = -1;
    else if (t.x >= player.getX() + player.getWidth())
        held = 1;
}

void WalkFinger::walk(Player& player) const {
    const int way = held ? held : int(walkingTo);
    player.update(padGetButton(joystick, button::left) != 0 || way < 0,
                  padGetButton(joystick, button::right) != 0 || way > 0);
}
