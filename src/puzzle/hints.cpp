// The play screen's hints: the room's ways listed across frames, the answers
// to L and R, and their marks over the board.
#include "puzzle/hints.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "puzzle/board.h"
#include "puzzle/board_draw.h"
#include "rules/level.h"
#include "shell/assets.h"
#include "shell/drawing.h"
#include "shell/frame_loop.h"
#include "shell/globals.h"

namespace {

// Pieces placed between two looks at the clock while listing.
constexpr uint64_t kSlicePlacements = 20000;

std::unique_ptr<RoomWays> ways;  // the ways of the room being played, or last played
int waysRoom = 0;
std::unique_ptr<RoomWays> nextWays;  // those of the room next on the road
int nextRoom = 0;

bool hintAsked = false;
bool waysAsked = false;

Hint marks;           // the hint shown
int marksFrames = 0;  // frames it shows on
int waysFrames = 0;   // frames the count shows on

// The frame work: lists ways for at most kListingMsPerFrame of this frame,
// those of the room being played first.
void listSome() {
    RoomWays* list = ways && !ways->ready() ? ways.get() : nextWays && !nextWays->ready() ? nextWays.get() : nullptr;
    if (!list) return;
    const auto start = std::chrono::steady_clock::now();
    const auto budget = std::chrono::milliseconds(kListingMsPerFrame);
    while (!list->work(kSlicePlacements) && std::chrono::steady_clock::now() - start < budget) {
    }
}

void answerWays() {
    formatWaysText(hudNote, sizeof hudNote, ways->waysLeft(puzzleBoard));
    waysFrames = kWaysFrames;
}

void answerHint(PlayState& play) {
    const Hint h = ways->hint(puzzleBoard, play.handX, play.handY);
    if (h.kind == Hint::none) {
        playSound(sound::error);
        return;
    }
    marks = h;
    marksFrames = kHintFrames;
    if (!puzzleBoard.holding) {
        play.handX = h.handX;
        play.handY = h.handY;
    }
    playSound(sound::hint);
}

bool marked(int x, int y) {
    for (const pv::Cell& c : marks.cells)
        if (c.x == x && c.y == y) return true;
    return false;
}

// A line of `width` pixels along each side of the marked cells that has no
// marked neighbour: the outline of the place or of the blocks.
void drawOutline(Uint32 colour, int width) {
    for (const pv::Cell& c : marks.cells) {
        const int left = cellLeft(c.x), top = cellTop(c.y);
        SDL_Rect sides[4] = {
            {Sint16(left), Sint16(top), Uint16(kCellSize), Uint16(width)},
            {Sint16(left), Sint16(top + kCellSize - width), Uint16(kCellSize), Uint16(width)},
            {Sint16(left), Sint16(top), Uint16(width), Uint16(kCellSize)},
            {Sint16(left + kCellSize - width), Sint16(top), Uint16(width), Uint16(kCellSize)},
        };
        const bool open[4] = {!marked(c.x, c.y - 1), !marked(c.x, c.y + 1), !marked(c.x - 1, c.y),
                              !marked(c.x + 1, c.y)};
        for (int i = 0; i < 4; i++)
            if (open[i]) SDL_FillRect(screen, &sides[i], colour);
    }
}

}  // namespace

void formatWaysText(char* text, int size, long long count) {
    if (count > kMostWaysShown)
        snprintf(text, size, "Ways Left: %d+", kMostWaysShown);
    else
        snprintf(text, size, "Ways Left: %lld", count);
}

void prepareHints(int room) {
    Board next;
    if (!readLevelQuietly(room, next)) return;
    if (ways && waysRoom == room && ways->fits(next, room)) return;
    if (nextWays && nextRoom == room && nextWays->fits(next, room)) return;
    nextWays = std::make_unique<RoomWays>(next, room);
    nextRoom = room;
    setFrameWork(listSome);
}

void hintsStart(int room) {
    hintsStop();
    if (nextWays && nextRoom == room && nextWays->fits(puzzleBoard, room)) {
        ways = std::move(nextWays);
        waysRoom = room;
    } else if (!ways || waysRoom != room || !ways->fits(puzzleBoard, room)) {
        ways = std::make_unique<RoomWays>(puzzleBoard, room);
        waysRoom = room;
    }
    nextWays.reset();
    setFrameWork(listSome);
}

void askHint() { hintAsked = true; }
void askWaysLeft() { waysAsked = true; }

void hintsFrame(PlayState& play) {
    if (marksFrames > 0) --marksFrames;
    if (waysFrames > 0 && --waysFrames == 0) hudNote[0] = '\0';
    // Asked with the drop that filled the room: it is cleared, nothing to answer.
    if (play.solved) hintAsked = waysAsked = false;
    if (!ways || !ways->ready()) return;
    if (waysAsked) answerWays();
    if (hintAsked) answerHint(play);
    hintAsked = waysAsked = false;
}

void drawHintMarks() {
    if (marksFrames <= 0 || !screen) return;
    const bool lit = (kHintFrames - marksFrames) % 12 < 8;  // the outline blinks, lit first
    if (marks.kind == Hint::place) {
        // The block's own tile, its middle only: its colour, and plainly not
        // a block lying there.
        SDL_Surface* tile = marks.block >= 1 && marks.block <= kHighestBlock ? images.blocks[marks.block - 1] : nullptr;
        const int inset = 3;
        for (const pv::Cell& c : marks.cells)
            blitPart(tile, inset, inset, kCellSize - 2 * inset, kCellSize - 2 * inset, cellLeft(c.x) + inset,
                     cellTop(c.y) + inset, screen);
        if (lit) drawOutline(SDL_MapRGB(screen->format, 255, 255, 255), 1);
    } else if (lit) {
        drawOutline(SDL_MapRGB(screen->format, 230, 40, 40), 2);
    }
}

void hintsStop() {
    hintAsked = waysAsked = false;
    marksFrames = waysFrames = 0;
    marks = Hint();
    hudNote[0] = '\0';
}

void releaseHints() {
    hintsStop();
    ways.reset();
    nextWays.reset();
    waysRoom = nextRoom = 0;
    setFrameWork(nullptr);
}

bool waysListed(int room) {
    return (ways && waysRoom == room && ways->ready()) || (nextWays && nextRoom == room && nextWays->ready());
}

const Hint* shownHint() { return marksFrames > 0 ? &marks : nullptr; }
