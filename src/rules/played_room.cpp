// The two ways a room to play comes about.
#include "rules/played_room.h"

PlayedRoom campaignRoom(int number) {
    PlayedRoom room;
    room.number = number;
    return room;
}

PlayedRoom madeRoom(const MadeRoom& made, long day) {
    PlayedRoom room;
    room.kind = RoomKind::made;
    room.number = kMadeRoom;
    room.code = made.code;
    room.start = made.board;
    room.day = day;
    return room;
}
