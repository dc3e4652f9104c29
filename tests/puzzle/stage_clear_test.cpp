// The stage clear screen: the frozen room under its frame, the toggles and the exits.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "harness.h"
#include "puzzle/board.h"
#include "puzzle/board_draw.h"
#include "puzzle/hints.h"
#include "puzzle/puzzle_screens.h"
#include "shell/drawing.h"
#include "shell/assets.h"
#include "shell/globals.h"
#include "shell/made_room.h"
#include "shell/progress_file.h"
#include "shell/prompts.h"
#include "rules/records.h"

#include <ctime>

namespace {

// Runs the stage clear screen in the harness over a board and pictures the fixture makes itself,
// then checks pixels, frame counts, the next state and the mixer. The fixture fills the shared
// images, board and clock before each test; the test queues presses by frame number, runs the
// screen and reads what is left. The exit cases start sounds and music first, so that stopping
// them can be seen.
SDL_Surface* solid(int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, b));
    return s;
}

// The fourth member is left out because shown() leaves it unset: SDL_GetRGB writes just the three
// channels.
bool same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The colour the 16-bit screen shows for (r, g, b).
SDL_Color shown(Uint8 r, Uint8 g, Uint8 b) {
    // Goes to the screen's format and back because 5 or 6 bits a channel cannot hold every value:
    // 128 and 129 become the same pixel, so a raw 128 may not read back as 128.
    SDL_Color c;
    SDL_GetRGB(SDL_MapRGB(screen->format, r, g, b), screen->format, &c.r, &c.g, &c.b);
    return c;
}

// Pixel at the middle of board cell (x, y), or at a given spot inside it.
SDL_Color cellPixel(const Harness& h, int x, int y, int dx = 6, int dy = 6) {
    return h.pixel(cellLeft(x) + dx, cellTop(y) + dy);
}

// A room whose pictures are the test's own plain tiles (the build's pictures
// are left out), solved board and time already set.
class StageClearTest : public ::testing::Test {
protected:
    void SetUp() override {
        images.roomBackground = solid(320, 240, 128, 128, 128);
        images.blocks[0] = solid(12, 12, 255, 0, 0);
        images.blocks[1] = solid(12, 12, 0, 255, 0);
        images.blocks[2] = solid(12, 12, 0, 0, 255);
        // Wall tile: left half magenta (see-through), right half yellow.
        images.borders[0] = solid(12, 12, 255, 255, 0);
        SDL_Rect left = {0, 0, 6, 12};
        SDL_FillRect(images.borders[0], &left, SDL_MapRGB(images.borders[0]->format, 255, 0, 255));
        SDL_SetColorKey(images.borders[0], SDL_SRCCOLORKEY, SDL_MapRGB(images.borders[0]->format, 255, 0, 255));
        images.stageClearKader = solid(20, 20, 0, 255, 255);
        SDL_SetAlpha(images.stageClearKader, SDL_SRCALPHA, 225);

        std::memset(board, 0, sizeof board);
        board[kRoomLayer][0][0] = 1;
        board[kRoomLayer][19][15] = -1;
        board[kRoomLayer][5][5] = 3;
        board[kHeldLayer][5][5] = 2;
        savedLevel = currentLevel;
        currentLevel = 7;
        startTime = 1000;
        currentTime = 1000 + 3725;
        countHintsFromZero();
    }
    void TearDown() override { currentLevel = savedLevel; }
    SDL_Color framePixel() const { return h->pixel(37, 110); }

    // Declared before harness, so it is constructed first and destroyed last.
    ScratchDir scratch{"graphics"};
    Harness harness;  // loads no pictures here: SetUp puts its own in place
    Harness* h = &harness;
    int savedLevel = 0;
};

TEST_F(StageClearTest, DrawsRoomHudBoardAndFrame) {
    h->run(stageClearScreen, stageClear, 1);
    EXPECT_TRUE(same(cellPixel(*h, 0, 0), shown(255, 0, 0)));
    EXPECT_TRUE(same(cellPixel(*h, 5, 5), shown(0, 255, 0)));  // held block over the room's
    EXPECT_TRUE(same(cellPixel(*h, 19, 15, 9), shown(255, 255, 0)));
    EXPECT_TRUE(same(cellPixel(*h, 19, 15, 2), shown(128, 128, 128)));  // magenta is see-through
    EXPECT_TRUE(same(cellPixel(*h, 10, 13), shown(128, 128, 128)));  // below the times
    const SDL_Color frame = framePixel();
    EXPECT_GT(frame.g, 200);
    EXPECT_LT(frame.r, 60);  // alpha 225: a little of the room shows through
    EXPECT_GT(frame.r, 0);
    EXPECT_EQ(startTime, 1000);
    EXPECT_EQ(currentTime, 1000 + 3725);

    if (!font) GTEST_SKIP() << "font.ttf not built: HUD texts not checked";
    const struct {
        const char* text;
        int x;
    } texts[] = {{"Room Number: 7", 30}, {"Time: 01:02:05", 175}};
    for (const auto& t : texts) {
        SDL_Color white = {255, 255, 255, 0};
        SDL_Surface* rendered = TTF_RenderText_Solid(font, t.text, white);
        ASSERT_NE(rendered, nullptr);
        int inked = 0, wrong = 0;
        for (int y = 0; y < rendered->h && y < 34; y++) {
            for (int x = 0; x < rendered->w && t.x + x < 320; x++) {
                const Uint8 index = static_cast<Uint8*>(rendered->pixels)[y * rendered->pitch + x];
                if (index == 0) continue;
                inked++;
                if (!same(h->pixel(t.x + x, y), shown(255, 255, 255))) wrong++;
            }
        }
        SDL_FreeSurface(rendered);
        EXPECT_GT(inked, 20) << t.text;
        EXPECT_EQ(wrong, 0) << t.text;
    }
}

TEST_F(StageClearTest, TogglesHideAndShowTheFrame) {
    const SDL_Color background = shown(128, 128, 128);
    std::vector<bool> frameShown;
    h->press(0, button::b);  // swallowed on entry
    h->press(1, button::b);
    h->press(2, button::b);
    h->press(3, button::l);
    h->press(4, button::r);
    h->press(5, button::x);
    h->press(6, {button::stickClick, button::up, button::a});  // leaving and toggling in one batch
    h->press(6, button::x);
    h->onFrame([&](int) { frameShown.push_back(!same(framePixel(), background)); });
    // A on frame 6 ends the run after 7 of the 20 frames, yet the X queued behind it still counts:
    // the frame hidden on frame 5 is back in the last picture.
    EXPECT_EQ(h->run(stageClearScreen, stageClear, 20), 7);
    EXPECT_EQ(frameShown, (std::vector<bool>{true, false, true, false, true, false, true}));
    EXPECT_EQ(h->stateAfter(), oldMan);
}

// A WAV file of silence, for a music track the test controls.
std::string silentWav() {
    // One second of 16-bit mono at 11025 Hz, 22050 bytes of data.
    const uint32_t samples = 11025, dataSize = samples * 2;
    std::string wav = "RIFF";
    auto put = [&wav](uint32_t v, int bytes) {
        // RIFF numbers are stored low byte first, whatever the machine's own order.
        for (int i = 0; i < bytes; i++) wav += char((v >> (8 * i)) & 0xFF);
    };
    put(36 + dataSize, 4);
    wav += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(11025, 4), put(11025 * 2, 4), put(2, 2), put(16, 2);
    wav += "data";
    put(dataSize, 4);
    wav += std::string(dataSize, '\0');
    return wav;
}

// `halts` also gives the frame count: a press on frame 1 that leaves ends the run after 2 frames,
// otherwise all 3 are used.
struct ExitCase {
    const char* name;
    int button;
    int state;   // gamestate afterwards
    bool halts;  // channels 0 and 1 and the music stopped
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class StageClearExitTest : public StageClearTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(StageClearExitTest, Leaves) {
    const ExitCase& c = GetParam();
    ASSERT_TRUE(audioAvailable);
    std::vector<Uint8> silence(4096, 0);
    // The chunk points into `silence` without copying it, so the vector must outlive the chunk.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(silence.data(), silence.size());
    scratch.write("silence.wav", silentWav());
    Mix_Music* track = Mix_LoadMUS("silence.wav");
    ASSERT_NE(track, nullptr) << Mix_GetError();
    // Looping without end means a channel found silent afterwards was halted and did not just run
    // out.
    for (int channel = 0; channel < 3; channel++) Mix_PlayChannel(channel, chunk, -1);
    Mix_PlayMusic(track, -1);

    h->press(1, c.button);
    EXPECT_EQ(h->run(stageClearScreen, stageClear, 3), c.halts ? 2 : 3);
    EXPECT_EQ(h->stateAfter(), c.state);
    EXPECT_EQ(Mix_Playing(0), c.halts ? 0 : 1);
    EXPECT_EQ(Mix_Playing(1), c.halts ? 0 : 1);
    EXPECT_EQ(Mix_Playing(2), 1);  // higher channels play to their end
    EXPECT_EQ(Mix_PlayingMusic(), c.halts ? 0 : 1);

    // Channel 2 is still playing in each case, so playback stops before the chunk and track are
    // freed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_FreeChunk(chunk);
    Mix_FreeMusic(track);
}

INSTANTIATE_TEST_SUITE_P(Buttons, StageClearExitTest,
                         ::testing::Values(ExitCase{"Start", button::start, oldMan, true},
                                           ExitCase{"A", button::a, oldMan, true},
                                           ExitCase{"Y", button::y, oldMan, true},
                                           ExitCase{"Select", button::select, titleScreen, true},
                                           ExitCase{"StickClickStays", button::stickClick, Harness::kStopped,
                                                    false}),
                         [](const ::testing::TestParamInfo<ExitCase>& info) { return info.param.name; });

// A tap anywhere goes on as A does; a finger lifting there, left from the
// drop that cleared the room, does not.
TEST_F(StageClearTest, ATapGoesOn) {
    h->touch(1, PictureTouch::up, 160, 120);
    h->tap(3, 160, 120);
    EXPECT_EQ(h->run(stageClearScreen, stageClear, 20), 4);
    EXPECT_EQ(h->stateAfter(), oldMan);
}

TEST_F(StageClearTest, OtherStateReturnsAtOnce) {
    EXPECT_EQ(h->run(stageClearScreen, titleScreen, 5), 0);
    EXPECT_EQ(h->stateAfter(), titleScreen);
    EXPECT_FALSE(progressAny(progress)) << "no room was cleared";
}

// Whether `text` shows in the times' ink, centred, with its top at y.
bool shownCentred(const Harness& h, const std::string& text, int y) {
    const SDL_Color ink = {255, 236, 150, 0};
    SDL_Surface* rendered = TTF_RenderText_Solid(font, text.c_str(), ink);
    if (!rendered) return false;
    const int x = 160 - rendered->w / 2;
    int inked = 0, wrong = 0;
    for (int j = 0; j < rendered->h; j++)
        for (int i = 0; i < rendered->w; i++)
            if (static_cast<Uint8*>(rendered->pixels)[j * rendered->pitch + i]) {
                inked++;
                wrong += !same(h.pixel(x + i, y + j), shown(ink.r, ink.g, ink.b));
            }
    SDL_FreeSurface(rendered);
    return inked > 20 && wrong == 0;
}

// The room's time (01:02:05 here) becomes its best only when it is better,
// is saved at once, and the screen says which.
TEST_F(StageClearTest, KeepsTheBestTimeOnlyWhenBetterAndSaysSo) {
    struct Case {
        long before;  // of hints not known, as an older file keeps it
        long after;
        const char* bestLine;
        const char* noHintsLine;  // or null when the best itself took none
    };
    // The room was cleared with no hint.
    const Case cases[] = {
        {kNoTime, 3725, "Best: 01:02:05, no hints - a new best!", nullptr},
        {4000, 3725, "Best: 01:02:05, no hints - a new best!", nullptr},
        {3725, 3725, "Best: 01:02:05, no hints", nullptr},
        {3000, 3000, "Best: 00:50:00", "Best: 01:02:05, no hints"},
    };
    for (const Case& c : cases) {
        setProgressFile(scratch.path() + "/progress.dat");
        progress = Progress();
        progress.best[6] = c.before;
        h->run(stageClearScreen, stageClear, 1);
        EXPECT_EQ(progressBest(progress, 7), c.after) << c.before;
        EXPECT_EQ(progress.furthest, 7) << c.before;
        EXPECT_NE(scratch.read("progress.dat").find("\nBest7=" + formatTime(c.after) + "\n"), std::string::npos)
            << scratch.read("progress.dat");
        if (!font) continue;
        EXPECT_TRUE(shownCentred(*h, "Time: 01:02:05, no hints", 154)) << c.before;
        EXPECT_TRUE(shownCentred(*h, c.bestLine, 169)) << c.bestLine;
        if (c.noHintsLine) {
            EXPECT_TRUE(shownCentred(*h, c.noHintsLine, 184)) << c.noHintsLine;
        }
    }
    setProgressFile("");
}

// A room made from a code keeps its best under its code; the campaign's
// progress stays as it was.
TEST_F(StageClearTest, AMadeRoomKeepsItsBestUnderItsCode) {
    setProgressFile(scratch.path() + "/progress.dat");
    progress = Progress();
    progress.furthest = 3;
    progress.codeBest["PENTAV"] = 4000;
    playMadeRoom(makeRoom("PENTAV"));
    h->run(stageClearScreen, stageClear, 1);
    stopMadeRoom();
    EXPECT_EQ(progressCodeBest(progress, "PENTAV"), 3725);
    EXPECT_EQ(progress.furthest, 3);
    for (int room = 1; room <= kRoomCount; ++room) EXPECT_EQ(progressBest(progress, room), kNoTime) << room;
    EXPECT_NE(scratch.read("progress.dat").find("\nBestPENTAV=01:02:05\n"), std::string::npos)
        << scratch.read("progress.dat");
    if (font) {
        EXPECT_TRUE(shownCentred(*h, "Best: 01:02:05, no hints - a new best!", 169));
    }
    setProgressFile("");
}

// X shares a made room's result: the text goes to SDL's clipboard (the dummy
// video's here) and the screen says so; the room of the day chosen today
// counts for the streak, whatever the clock says by the time it is cleared.
TEST_F(StageClearTest, XSharesAMadeRoomsResultOnTheClipboard) {
    setProgressFile("");
    progress = Progress();
    const long today = long(dayOfTime(int64_t(time(nullptr))));
    progress.daysCleared = {today - 2, today - 1};
    const std::string code = dayCode(int64_t(today) * 86400);
    SDL_SetClipboardText("");
    playMadeRoom(makeRoom(code), today);
    h->press(3, button::x);
    h->press(6, button::a);
    h->run(stageClearScreen, stageClear, 20);
    stopMadeRoom();
    EXPECT_EQ(h->stateAfter(), moreRooms);
    EXPECT_EQ(progress.daysCleared, (std::set<long>{today - 2, today - 1, today}));
    char* shared = SDL_GetClipboardText();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(std::string(shared), "Pentavale room " + code + " (" + difficultyName(codeDifficulty(code)) +
                                       ")\nCleared in 01:02:05, no hints\nStreak: 3 days\n");
    SDL_free(shared);
}

// On a made room's stage clear a tap on the bottom line's right half, where
// "share" is said, shares; a tap elsewhere goes on.
TEST_F(StageClearTest, ATapOnShareSharesAndElsewhereGoesOn) {
    setProgressFile("");
    progress = Progress();
    SDL_SetClipboardText("");
    playMadeRoom(makeRoom("BLOCKS"));
    h->tap(3, 250, bottomPromptY() + 4);
    h->tap(6, 60, 120);
    h->run(stageClearScreen, stageClear, 20);
    stopMadeRoom();
    EXPECT_EQ(h->stateAfter(), moreRooms);
    char* shared = SDL_GetClipboardText();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(std::string(shared).rfind("Pentavale room BLOCKS (", 0), 0u) << shared;
    SDL_free(shared);
}

// A room of the campaign shares nothing: X still hides the frame.
TEST_F(StageClearTest, ACampaignRoomHasNoShare) {
    setProgressFile("");
    SDL_SetClipboardText("unchanged");
    h->press(1, button::x);
    h->run(stageClearScreen, stageClear, 3);
    EXPECT_LT(framePixel().g, 200) << "the frame is hidden";
    char* clip = SDL_GetClipboardText();
    EXPECT_EQ(std::string(clip), "unchanged");
    SDL_free(clip);
}

}  // namespace
