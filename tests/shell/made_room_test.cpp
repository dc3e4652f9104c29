// The made room being played, and the room a link names.
#include "shell/made_room.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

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

TEST(MadeRoom, PlayedUntilStopped) {
    Board b;
    EXPECT_EQ(playedCode(), nullptr);
    EXPECT_FALSE(loadMadeRoom(b));
    const MadeRoom room = makeRoom("PENTAV");
    playMadeRoom(room);
    ASSERT_NE(playedCode(), nullptr);
    EXPECT_STREQ(playedCode(), "PENTAV");
    ASSERT_TRUE(loadMadeRoom(b));
    EXPECT_EQ(std::memcmp(b.cell, room.board.cell, sizeof b.cell), 0);
    stopMadeRoom();
    EXPECT_EQ(playedCode(), nullptr);
    EXPECT_FALSE(loadMadeRoom(b));
}

}  // namespace
