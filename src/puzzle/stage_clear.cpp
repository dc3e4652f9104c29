// The stage clear screen: the solved room, frozen, under the stage clear
// frame, with the room's time, the hints it took and its bests kept in the
// progress, the button that goes on and, for a made room, the one that
// shares the result.
#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "puzzle/board_draw.h"
#include "puzzle/hints.h"
#include "puzzle/puzzle_screens.h"
#include "puzzle/room_kinds.h"
#include "rules/records.h"
#include "shell/assets.h"
#include "shell/drawing.h"
#include "shell/frame_loop.h"
#include "shell/globals.h"
#include "shell/progress_file.h"
#include "shell/prompts.h"
#include "rules/text.h"

namespace {

// The frame, and the panel of times under it; the screen's last lines stay free.
constexpr int kFrameWidth = 248;
constexpr int kPanelY = 151;
constexpr int kPanelEdges = 6;  // above the first line and below the last
constexpr int kLineSkip = 15;

// The made room's result, as shared; empty for a room of the campaign.
struct Result {
    SharedResult shared;
    std::string note;  // what came of the last share, shown until the screen ends
};

const char* shareNote(ShareOutcome outcome) {
    switch (outcome) {
    case ShareOutcome::copied: return tr(recordText::copied);
    case ShareOutcome::offered: return tr(recordText::shared);
    case ShareOutcome::failed: break;
    }
    return tr(recordText::notShared);
}

// Stops the last drop's sounds and the room's music on the way out.
void leaveTo(GameState state) {
    Mix_HaltChannel(0);
    Mix_HaltChannel(1);
    Mix_HaltMusic();
    gamestate = state;
}

void handleButton(int pressed, bool& frameShown, Result& result) {
    if (pressed == button::x && !result.shared.code.empty()) {
        result.note = shareNote(platformShare(shareText(result.shared)));
        return;
    }
    switch (pressed) {
    case button::start:
    case button::a:
    case button::y:
        leaveTo(stageClearLeadsTo());
        break;
    case button::select:
        leaveTo(titleScreen);
        break;
    case button::l:
    case button::r:
    case button::b:
    case button::x:
        frameShown = !frameShown;
        break;
    }
}

// "Time: 00:02:37, no hints" over "Best: 00:01:23 with 2 hints" (and the
// best without hints under it), in a box of the frame's colours.
void drawTimes(const std::vector<std::string>& lines) {
    const int height = kPanelEdges + kLineSkip * int(lines.size());
    SDL_Rect edge = {kStageClearFrameX, kPanelY, kFrameWidth, Uint16(height)};
    SDL_FillRect(screen, &edge, SDL_MapRGB(screen->format, 222, 178, 40));
    SDL_Rect inside = {kStageClearFrameX + 2, kPanelY + 2, kFrameWidth - 4, Uint16(height - 4)};
    SDL_FillRect(screen, &inside, SDL_MapRGB(screen->format, 24, 36, 66));
    const SDL_Color ink = {255, 236, 150, 0};
    for (size_t i = 0; i < lines.size(); ++i)
        drawTextCentredIn(screen, font, lines[i].c_str(), kPanelY + 3 + kLineSkip * int(i), kStageClearLineWidth, ink);
}

// The line at the bottom: the button that goes on, and the one that shares.
std::string bottomLine(const Result& result) {
    const InputKind input = platformLastInput();
    if (result.shared.code.empty()) return stageClearPrompt(input);
    return stageClearPrompt(input) + "   " + sharePrompt(input);
}

}  // namespace

void stageClearScreen() {
    dropLeftoverPress();  // the press that solved the room
    if (gamestate != stageClear) return;
    bool frameShown = true;
    const long seconds = std::max(0L, long(currentTime - startTime));
    const int hints = hintsUsed();
    const bool newBest = keepPlayedCleared(seconds, hints);
    std::vector<std::string> times = {textf(tr("Time: %s"), formatTime(seconds).c_str()) + hintsPhrase(hints)};
    for (const std::string& line : recordLines(playedRecord(), recordText::best)) times.push_back(line);
    if (newBest && times.size() > 1) times[1] += tr(" - a new best!");
    Result result;
    const std::string code = sharedCode();
    if (!code.empty()) {
        result.shared = {code, seconds, hints, streaks(progress.daysCleared, long(dayOfTime(time(nullptr)))).current,
                         platformAddress()};
    }

    ScreenFrames frames{[&](int pressed) { handleButton(pressed, frameShown, result); },
                        [&] {
                            blitAt(images.roomBackground, 0, 0, screen);
                            drawHud();
                            drawBoard();
                            if (frameShown) {
                                blitAt(images.stageClearKader, kStageClearFrameX, kStageClearFrameY, screen);
                                drawTimes(times);
                            }
                            if (!result.note.empty()) drawPrompt(result.note.c_str(), bottomPromptY() - kLineSkip);
                            // Which button goes on, at the bottom (over any other line).
                            drawPrompt(bottomLine(result).c_str(), bottomPromptY());
                        }};
    // A tap anywhere goes on as A does; on a made room's bottom line, the
    // right half (where "share" is said) shares as X does.
    frames.onTouch = [&](const PictureTouch& t) {
        if (!isTap(t)) return;
        const bool onShare = !result.shared.code.empty() && t.y >= bottomPromptY() - 2 && t.x >= screen->w / 2;
        handleButton(onShare ? button::x : button::a, frameShown, result);
    };
    runFrames(stageClear, frames);
}
