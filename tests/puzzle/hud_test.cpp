// The heads-up display's two texts.
#include <gtest/gtest.h>

#include <string>

#include "puzzle/board_draw.h"

namespace {

// Formats elapsed seconds and room numbers into local buffers and compares the text; timeText
// copies its buffer into a string, so the table compares contents rather than pointers.
std::string timeText(long seconds) {
    char text[64];
    formatTimeText(text, sizeof text, seconds);
    return text;
}

// Hours are not wrapped or cut to two digits: 360000 / 3600 gives 100, and the field widens.
TEST(HudText, Time) {
    const struct {
        long seconds;
        const char* text;
    } cases[] = {
        {0, "Time: 00:00:00"},
        {3725, "Time: 01:02:05"},
        {359999, "Time: 99:59:59"},
        {360000, "Time: 100:00:00"},
        {-5, "Time: 00:00:-5"},      // clock set back: parts truncate toward zero
        {-3725, "Time: -1:-2:-5"},
    };
    for (const auto& c : cases) EXPECT_EQ(timeText(c.seconds), c.text) << c.seconds;
}

TEST(HudText, RoomNumberHasNoLeadingZero) {
    char text[64];
    formatRoomText(text, sizeof text, 5);
    EXPECT_STREQ(text, "Room Number: 5");
    formatRoomText(text, sizeof text, 36);
    EXPECT_STREQ(text, "Room Number: 36");
}

}  // namespace
