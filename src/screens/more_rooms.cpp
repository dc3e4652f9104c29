// More Rooms: the room of the day, a new room at each difficulty, or the room
// of a code typed on the letter grid, made between frames and then played.
#include <SDL_mixer.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "shell/made_room.h"
#include "rules/generator.h"
#include "screens/front_end.h"
#include "screens/letter_grid.h"
#include "shell/assets.h"
#include "shell/drawing.h"
#include "shell/frame_loop.h"
#include "shell/globals.h"
#include "shell/prompts.h"

namespace {

constexpr int kEntries = 5;  // the day's room, easy, medium, hard, a code
constexpr int kTypeEntry = 4;
constexpr int kEntryX = 60;
constexpr int kEntryY[kEntries] = {70, 100, 130, 160, 190};

// Time the making may take of each frame, and the solver's slice.
constexpr int kMakingMsPerFrame = 10;
constexpr uint64_t kSlicePlacements = 20000;

const char* const kDifficultyNames[kDifficultyCount] = {"easy", "medium", "hard"};

struct Screen {
    GridCursor menu{"./graphics/select.png", SDL_SRCCOLORKEY, 1, kEntries};
    LetterCursor letters;
    bool typing = false;
    char typed[kRoomCodeLength + 1] = {};  // the code typed so far, blanks where not yet
    int position = 0;
    std::unique_ptr<RoomMaker> maker;  // the room being made
    std::string dayCode;
};

// Codes for new rooms: another every time, whatever the clock says.
uint64_t drawnRooms = 0;

void make(Screen& s, const std::string& code) {
    s.maker = std::make_unique<RoomMaker>(code);
}

void clearTyped(Screen& s) {
    std::memset(s.typed, ' ', kRoomCodeLength);
    s.typed[kRoomCodeLength] = '\0';
    s.position = 0;
}

void choose(Screen& s, int entry) {
    playSound(sound::select);
    if (entry == 0) {
        make(s, s.dayCode);
    } else if (entry == kTypeEntry) {
        s.typing = true;
        clearTyped(s);
    } else {
        const uint64_t number = (uint64_t(time(nullptr)) << 20) + drawnRooms++;
        make(s, codeFromNumber(number, Difficulty(entry - 1)));
    }
}

void typeLetter(Screen& s) {
    s.typed[s.position++] = s.letters.letter();
    playSound(sound::select);
    if (s.position == kRoomCodeLength) make(s, s.typed);
}

void handleButton(Screen& s, int pressed) {
    if (s.maker) {
        if (pressed == button::select) gamestate = titleScreen;
        return;
    }
    if (s.typing) {
        if (s.letters.move(pressed)) return;
        if (pressed == button::a || pressed == button::y || pressed == button::stickClick)
            typeLetter(s);
        else if (pressed == button::l)
            takeBackLetter(s.typed, s.position);
        else if (pressed == button::select)
            gamestate = titleScreen;
        else if (pressed == button::b || pressed == button::x)
            s.typing = false;  // back to the entries
        return;
    }
    if (s.menu.move(pressed)) return;
    if (isChooseButton(pressed))
        choose(s, s.menu.getRow());
    else if (isBackButton(pressed))
        gamestate = titleScreen;
}

void drawMenu(SDL_Surface* paper, const Screen& s) {
    const SDL_Color black = {0, 0, 0, 0};
    blitAt(paper, 0, 0, screen);
    drawTextCentred(screen, font, "More Rooms", 30, black);
    const std::string day =
        "Today: " + s.dayCode + " (" + kDifficultyNames[int(codeDifficulty(s.dayCode))] + ")";
    const char* const entries[kEntries] = {day.c_str(), "New easy room", "New medium room", "New hard room",
                                           "Type a code"};
    for (int i = 0; i < kEntries; i++) drawTextLine(screen, font, entries[i], kEntryX, kEntryY[i], black);
    s.menu.drawBeside(entries[s.menu.getRow()], kEntryX, kEntryY[s.menu.getRow()]);
}

void drawFrame(SDL_Surface* paper, const Screen& s) {
    if (s.typing)
        drawLetterGrid(paper, s.letters, roomCodeTitle(), s.typed, nullptr);
    else
        drawMenu(paper, s);
    if (s.maker) {
        // Where the entries' title or the typed code stood.
        const SDL_Color black = {0, 0, 0, 0};
        const std::string making = "Making " + s.maker->room().code + " (" +
                                   kDifficultyNames[int(s.maker->room().difficulty)] + ")";
        blitPart(paper, 0, 30, 320, 35, 0, 30, screen);
        drawTextCentred(screen, font, making.c_str(), 37, black);
    }
}

// After the flip: the room is made for a while; once made, it is played.
void makeSome(Screen& s) {
    if (!s.maker || gamestate != moreRooms) return;
    const auto start = std::chrono::steady_clock::now();
    const auto budget = std::chrono::milliseconds(kMakingMsPerFrame);
    while (!s.maker->work(kSlicePlacements) && std::chrono::steady_clock::now() - start < budget) {
    }
    if (!s.maker->ready()) return;
    playMadeRoom(s.maker->room());
    s.maker.reset();
    Mix_HaltMusic();
    gamestate = game;
}

}  // namespace

void moreRoomsScreen() {
    stopMadeRoom();
    Screen s;
    s.dayCode = dayCode(int64_t(time(nullptr)));
    clearTyped(s);
    const std::string asked = takeAskedRoom();
    if (!asked.empty()) make(s, asked);
    SDL_Surface* paper = loadPicture("./graphics/paper.png");
    dropLeftoverPress();

    runFrames(moreRooms, {[&](int pressed) { handleButton(s, pressed); }, [&] { drawFrame(paper, s); },
                          [&] { makeSome(s); }});
    SDL_FreeSurface(paper);
}
