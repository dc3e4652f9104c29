// More Rooms: the room of the day with its result and the streak, a new room
// at each difficulty, the room of a code typed on the letter grid or of one
// of the past week's days, made between frames and then played; and the way
// to the statistics.
#include <SDL_mixer.h>

#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "shell/made_room.h"
#include "shell/played_room.h"
#include "rules/generator.h"
#include "rules/records.h"
#include "screens/front_end.h"
#include "screens/letter_grid.h"
#include "shell/assets.h"
#include "shell/background_work.h"
#include "shell/drawing.h"
#include "shell/frame_loop.h"
#include "shell/globals.h"
#include "shell/progress_file.h"
#include "shell/prompts.h"
#include "rules/text.h"

namespace {

constexpr int kEntries = 7;  // the day's room, easy, medium, hard, a code, past days, statistics
constexpr int kTypeEntry = 4;
constexpr int kPastEntry = 5;
constexpr int kStatisticsEntry = 6;
constexpr int kEntryX = 60;
constexpr int kEntryWidth = kMoreRoomsEntryWidth;
constexpr int kEntryY[kEntries] = {56, 104, 124, 144, 164, 184, 204};
constexpr int kDayLinesY = 71;  // the day's result and the streak, under its entry
constexpr int kBoxX = 40;  // where the part a tap on an entry hits begins

// The part of the screen a tap on an entry hits: its line and the pointer
// beside it, down to the next entry (the day's entry with the lines under it).
TapBox entryBox(int entry) {
    const int next =
        entry + 1 < kEntries ? kEntryY[entry + 1] : kEntryY[entry] + kEntryY[kEntries - 1] - kEntryY[kEntries - 2];
    return {kBoxX, kEntryY[entry] - 8, 240, next - kEntryY[entry]};
}

// The past days offered: yesterday and the six before it.
constexpr int kPastDays = 7;
constexpr int kPastY = 56;
constexpr int kPastStep = 18;
constexpr int kPastRecordY = kPastY + kPastDays * kPastStep + 8;

// A past day's line, from a little above its letters to the next line.
TapBox pastBox(int day) { return {kBoxX, kPastY + day * kPastStep - 4, 240, kPastStep}; }

struct Screen {
    GridCursor menu{"./graphics/select.png", SDL_SRCCOLORKEY, 1, kEntries};
    LetterCursor letters;
    bool typing = false;
    GridCursor pastMenu{"./graphics/select.png", SDL_SRCCOLORKEY, 1, kPastDays};
    bool past = false;  // choosing one of the past days
    char typed[kRoomCodeLength + 1] = {};  // the code typed so far, blanks where not yet
    int position = 0;
    std::unique_ptr<RoomMaker> maker;  // the room being made
    std::string dayCode;
    long today = 0;
};

// The room of `daysAgo` days before today.
std::string pastCode(const Screen& s, int daysAgo) { return dayCode(int64_t(s.today - daysAgo) * 86400); }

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
    } else if (entry == kPastEntry) {
        s.past = true;
    } else if (entry == kStatisticsEntry) {
        gamestate = statistics;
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
    if (s.past) {
        if (s.pastMenu.move(pressed)) return;
        if (isChooseButton(pressed)) {
            playSound(sound::select);
            make(s, pastCode(s, s.pastMenu.getRow() + 1));
        } else if (pressed == button::select) {
            gamestate = titleScreen;
        } else if (isBackButton(pressed)) {
            s.past = false;  // back to the entries
        }
        return;
    }
    if (s.menu.move(pressed)) return;
    if (isChooseButton(pressed))
        choose(s, s.menu.getRow());
    else if (isBackButton(pressed))
        gamestate = titleScreen;
}

// A tap does what A does on the entry or letter it hits, and what B does
// off them: back to the entries from the letters, else to the title. While
// a room is being made, taps wait with the buttons.
void handleTouch(Screen& s, const PictureTouch& t) {
    if (!isTap(t) || s.maker) return;
    if (s.typing) {
        handleButton(s, s.letters.placeAt(t) ? button::a : button::b);
        return;
    }
    if (s.past) {
        for (int i = 0; i < kPastDays; i++)
            if (pastBox(i).holds(t) && s.pastMenu.place(0, i)) {
                handleButton(s, button::a);
                return;
            }
        handleButton(s, button::b);
        return;
    }
    for (int i = 0; i < kEntries; i++)
        if (entryBox(i).holds(t) && s.menu.place(0, i)) {
            handleButton(s, button::a);
            return;
        }
    handleButton(s, button::b);
}

// "Today: MNDCMT (medium)": `format` looked up, with the code and its difficulty.
std::string roomLabel(const char* format, const std::string& code) {
    return textf(tr(format), code.c_str(), difficultyName(codeDifficulty(code)));
}

const SDL_Color kBlack = {0, 0, 0, 0};
const SDL_Color kDone = {20, 100, 40, 0};  // as room select's cleared rooms

// Under the day's entry: done with its time and hints, or not yet; the streak.
void drawDayLines(const Screen& s) {
    const bool done = progress.daysCleared.count(s.today) > 0;
    const std::vector<std::string> times = recordLines(progressCodeRecord(progress, s.dayCode), recordText::done);
    const std::string result = done && !times.empty() ? times.front() : tr(recordText::notDone);
    drawTextLineIn(screen, font, result.c_str(), kEntryX + 10, kDayLinesY, kEntryWidth - 10, done ? kDone : kBlack);
    drawTextLineIn(screen, font, streakLine(streaks(progress.daysCleared, s.today)).c_str(), kEntryX + 10,
                   kDayLinesY + 15, kEntryWidth - 10, kBlack);
}

void drawMenu(SDL_Surface* paper, const Screen& s) {
    blitAt(paper, 0, 0, screen);
    drawTextCentred(screen, font, tr("More Rooms"), 30, kBlack);
    const std::string day = roomLabel(N_("Today: %s (%s)"), s.dayCode);
    const char* const entries[kEntries] = {day.c_str(),           tr("New easy room"),      tr("New medium room"),
                                           tr("New hard room"),   tr("Type a code"),        tr(recordText::pastDays),
                                           tr(recordText::statistics)};
    for (int i = 0; i < kEntries; i++) drawTextLineIn(screen, font, entries[i], kEntryX, entryBox(i).y + 8, kEntryWidth, kBlack);
    drawDayLines(s);
    s.menu.drawBeside(entries[s.menu.getRow()], kEntryX, entryBox(s.menu.getRow()).y + 8);
}

// The past week's rooms, a line a day, the ones cleared in green; the chosen
// one's bests under them. They count for their bests, not for the streak.
void drawPast(SDL_Surface* paper, const Screen& s) {
    blitAt(paper, 0, 0, screen);
    drawTextCentred(screen, font, tr(recordText::pastDays), 30, kBlack);
    std::string chosen;
    for (int i = 0; i < kPastDays; i++) {
        const std::string code = pastCode(s, i + 1);
        const bool cleared = progressCodeBest(progress, code) != kNoTime;
        const std::string line = formatDay(s.today - i - 1) + "  " + roomLabel(N_("%s (%s)"), code);
        drawTextLineIn(screen, font, line.c_str(), kEntryX, kPastY + i * kPastStep, kEntryWidth,
                       cleared ? kDone : kBlack);
        if (i == s.pastMenu.getRow()) chosen = line;
    }
    const std::vector<std::string> times =
        recordLines(progressCodeRecord(progress, pastCode(s, s.pastMenu.getRow() + 1)), recordText::best);
    for (size_t i = 0; i < times.size(); i++)
        drawTextCentredIn(screen, font, times[i].c_str(), kPastRecordY + int(i) * 15, kMoreRoomsRecordWidth, kBlack);
    s.pastMenu.drawBeside(chosen.c_str(), kEntryX, kPastY + s.pastMenu.getRow() * kPastStep);
}

void drawFrame(SDL_Surface* paper, const Screen& s) {
    if (s.typing)
        drawLetterGrid(paper, s.letters, roomCodeTitle(), s.typed, nullptr);
    else if (s.past)
        drawPast(paper, s);
    else
        drawMenu(paper, s);
    if (s.maker) {
        // Where the typed code, or the title over the entries, stood.
        const std::string making = roomLabel(N_("Making %s (%s)"), s.maker->room().code);
        const int top = s.typing ? 30 : 28, height = s.typing ? 35 : 27;
        blitPart(paper, 0, top, 320, height, 0, top, screen);
        drawTextCentred(screen, font, making.c_str(), s.typing ? 37 : 30, kBlack);
    }
}

// After the flip: a room a link asks for is made in place of any other; the
// room is made for a frame's slices (never on the worker thread: most rooms
// are made within the frame they are asked in); once made, it is played.
void makeSome(Screen& s) {
    const std::string asked = takeAskedRoom();
    if (!asked.empty()) {
        s.typing = false;
        make(s, asked);
    }
    if (!s.maker || gamestate != moreRooms) return;
    if (!workForAFrame([&](uint64_t budget) { return s.maker->work(budget); })) return;
    // The day's room counts for the streak, chosen today however it was asked for.
    playRoom(madeRoom(s.maker->room(), s.maker->room().code == s.dayCode ? s.today : kNoDay));
    s.maker.reset();
    Mix_HaltMusic();
    gamestate = game;
}

}  // namespace

void moreRoomsScreen() {
    playCampaign();
    Screen s;
    s.today = long(dayOfTime(int64_t(time(nullptr))));
    s.dayCode = dayCode(int64_t(s.today) * 86400);
    clearTyped(s);
    const std::string asked = takeAskedRoom();
    if (!asked.empty()) make(s, asked);
    SDL_Surface* paper = loadPicture("./graphics/paper.png");
    dropLeftoverPress();

    ScreenFrames frames{[&](int pressed) { handleButton(s, pressed); }, [&] { drawFrame(paper, s); },
                        [&] { makeSome(s); }};
    frames.onTouch = [&](const PictureTouch& t) { handleTouch(s, t); };
    runFrames(moreRooms, frames);
    SDL_FreeSurface(paper);
}
