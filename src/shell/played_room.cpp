// The one value of the room being played.
#include "shell/played_room.h"

#include "shell/globals.h"

namespace {
PlayedRoom played;
}  // namespace

void playRoom(const PlayedRoom& room) {
    played = room;
    if (room.kind == RoomKind::campaign) currentLevel = room.number;
}

void playCampaign() { played = PlayedRoom(); }

const PlayedRoom& playedRoom() {
    if (played.kind == RoomKind::campaign) played.number = currentLevel;
    return played;
}
