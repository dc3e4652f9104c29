// The room being played, and the room a link names.
#include "shell/made_room.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "shell/globals.h"
#include "shell/played_room.h"

namespace {

TEST(RoomLink, NamesARoomByItsCode) {
    const std::pair<const char*, const char*> cases[] = {
        {"#room=ABCDEF", "ABCDEF"}, {"#room=blocks", "BLOCKS"}, {"#room=PeNtAv", "PENTAV"},
        {"#room=ABCDE", nullptr},   {"#room=ABCDEFG", nullptr}, {"#room=ABC1EF", nullptr},
        {"#ROOM=ABCDEF", nullptr},  {"room=ABCDEF", nullptr},   {"", nullptr},
        {"#room=", nullptr},        {"#level=ABCDEF", nullptr},
    };
    for (const auto& [fragment, wanted] : cases) {
        std::string code = "unset";
        EXPECT_EQ(codeFromLink(fragment, &code), wanted != nullptr) << '"' << fragment << '"';
        EXPECT_EQ(code, wanted ? wanted : "unset") << '"' << fragment << '"';
    }
}

TEST(RoomLink, TheRoomAskedForIsTakenOnce) {
    EXPECT_EQ(takeAskedRoom(), "");
    askForRoom("BLOCKS");
    EXPECT_EQ(takeAskedRoom(), "BLOCKS");
    EXPECT_EQ(takeAskedRoom(), "");
}

// The campaign's room is the one of currentLevel; a made room is played
// until the campaign is played again, and leaves currentLevel as it was.
TEST(PlayedRoom, AMadeRoomIsPlayedUntilTheCampaignIsAgain) {
    currentLevel = 9;
    EXPECT_EQ(playedRoom().kind, RoomKind::campaign);
    EXPECT_EQ(playedRoom().number, 9);
    const MadeRoom room = makeRoom("PENTAV");
    playRoom(madeRoom(room, 20820));
    EXPECT_EQ(currentLevel, 9);
    ASSERT_EQ(playedRoom().kind, RoomKind::made);
    EXPECT_EQ(playedRoom().number, kMadeRoom);
    EXPECT_EQ(playedRoom().code, "PENTAV");
    EXPECT_EQ(playedRoom().day, 20820);
    EXPECT_EQ(std::memcmp(playedRoom().start.cell, room.board.cell, sizeof room.board.cell), 0);
    currentLevel = 10;  // a made room keeps its own number whatever the campaign does
    EXPECT_EQ(playedRoom().number, kMadeRoom);
    playCampaign();
    EXPECT_EQ(playedRoom().kind, RoomKind::campaign);
    EXPECT_EQ(playedRoom().number, 10);
    EXPECT_EQ(playedRoom().day, kNoDay);
    playRoom(campaignRoom(4));  // a campaign room kept in progress, continued
    EXPECT_EQ(currentLevel, 4);
    EXPECT_EQ(playedRoom().number, 4);
    currentLevel = 0;
}

}  // namespace
