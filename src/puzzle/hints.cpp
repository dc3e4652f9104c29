// The play screen's hints: the room's ways listed on a worker thread or
// across frames, the answers to L and R, and their marks over the board.
#include "puzzle/hints.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/data_layout.h"
#include "platform/platform.h"
#include "puzzle/board.h"
#include "puzzle/board_draw.h"
#include "rules/data_file.h"
#include "rules/hint_lists.h"
#include "rules/level.h"
#include "shell/assets.h"
#include "shell/background_work.h"
#include "shell/drawing.h"
#include "shell/globals.h"
#include "rules/text.h"

namespace {

std::unique_ptr<RoomWays> ways;  // the ways of the room being played, or last played
int waysRoom = 0;
std::unique_ptr<RoomWays> nextWays;  // those of the room next on the road
int nextRoom = 0;

bool hintAsked = false;
bool waysAsked = false;

Hint marks;           // the hint shown
int marksFrames = 0;  // frames it shows on
int waysFrames = 0;   // frames the count shows on
int used = 0;         // hints shown since the room was entered

// The lists made at build time, read when first needed on the road and let
// go off it. A file missing or damaged, or a list that is not of its room's
// ways, is said once a reading on standard error; its rooms are listed then
// as the others are. The page fetches the file after its first frame: a room
// whose road starts while it is on its way is listed, quietly, and the file
// is read for the first road that starts once it has landed.
std::vector<HintList> shippedLists;
bool shippedRead = false;
bool shippedTrouble = false;

void sayShippedTrouble(const std::string& why) {
    if (shippedTrouble) return;
    shippedTrouble = true;
    std::fprintf(stderr, "pentavale: the hint lists %s cannot be used (%s); the hints are listed as the game goes\n",
                 kHintListsFile, shownText(why).c_str());
}

void readShippedLists() {
    if (shippedRead) return;
    // Asked for at each road while it is still coming (the page fetches it next).
    if (platformFileOnItsWay(kHintListsFile)) return;
    shippedRead = true;
    std::string text, why;
    const FileOpen found = readDataFile(kHintListsFile, &text, &why, kHintListsLimit);
    if (found != FileOpen::ok)
        sayShippedTrouble(why.empty() ? std::string("it is missing") : why);
    else if (!readHintLists(text, &shippedLists, &why))
        sayShippedTrouble(why);
}

// The ways of room `room` as `start` lays it out: taken in the frames' (or
// the worker's) slices when a list made at build time holds them, else
// listed there.
std::unique_ptr<RoomWays> newWays(const Board& start, int room) {
    auto list = std::make_unique<RoomWays>(start, room);
    readShippedLists();
    for (const HintList& l : shippedLists) {
        // A room laid out otherwise than the list's (a level file changed) is listed.
        if (l.room != room || l.check != list->layoutCheck()) continue;
        if (!list->takeClasses(l.rows)) sayShippedTrouble("room " + std::to_string(room) + "'s list is not of its ways");
        break;
    }
    return list;
}

// Who lists: the worker thread where the device has a second core, else
// the frames' slices. While the worker has a list the main thread reads
// nothing of it but its layout (`fits`), which listing never changes.

// Destroyed before the lists it may be listing.
WorkerThread worker;

// A list's work, a slice at a time.
WorkSlice slicesOf(RoomWays* list) {
    return [list](uint64_t budget) { return list->work(budget); };
}

// Whether `list` is whole: never while the worker has it.
bool listed(const std::unique_ptr<RoomWays>& list) { return list && list.get() != worker.job() && list->ready(); }
bool unlisted(const std::unique_ptr<RoomWays>& list) { return list && !listed(list); }

// The one rule of what is listed: the room being played first, then the
// next one on the road.
RoomWays* toList() { return unlisted(ways) ? ways.get() : unlisted(nextWays) ? nextWays.get() : nullptr; }

// Lets a list go, stopping the worker first when it has it.
void drop(std::unique_ptr<RoomWays>& list) {
    if (list && list.get() == worker.job()) worker.stop();
    list.reset();
}

// Keeps the worker on the list the rule picks; false where the frames list.
bool workerLists() {
    if (!worker.used()) return false;
    worker.collect();
    RoomWays* list = toList();
    if (worker.job() != list) {
        worker.stop();
        std::string why;
        if (list && !worker.start(list, slicesOf(list), &why))
            std::fprintf(stderr, "pentavale: no worker thread for the hints (%s); they are listed in the frames\n",
                         why.c_str());
    }
    return worker.used();
}

// The frame work: with no worker, lists ways for a frame's slices.
void listSome() {
    if (workerLists()) return;
    if (RoomWays* list = toList()) workForAFrame(slicesOf(list));
}

void answerWays() {
    formatWaysText(hudNote, sizeof hudNote, ways->waysLeft(puzzleBoard));
    waysFrames = kWaysFrames;
    ++used;
}

void answerHint(PlayState& play) {
    const Hint h = ways->hint(puzzleBoard, play.handX, play.handY);
    if (h.kind == Hint::none) {
        playSound(sound::error);
        return;
    }
    marks = h;
    marksFrames = kHintFrames;
    ++used;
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
        snprintf(text, size, tr("Ways Left: %d+"), kMostWaysShown);
    else
        snprintf(text, size, tr("Ways Left: %lld"), count);
}

void prepareHints(int room) {
    Board next;
    if (!readLevelQuietly(room, next)) return;
    if (ways && waysRoom == room && ways->fits(next, room)) return;
    if (nextWays && nextRoom == room && nextWays->fits(next, room)) return;
    drop(nextWays);
    nextWays = newWays(next, room);
    nextRoom = room;
    setFrameWork(listSome);
    workerLists();
}

void hintsStart(int room) {
    hintsStop();
    if (nextWays && nextRoom == room && nextWays->fits(puzzleBoard, room)) {
        drop(ways);
        ways = std::move(nextWays);
        waysRoom = room;
    } else if (!ways || waysRoom != room || !ways->fits(puzzleBoard, room)) {
        drop(ways);
        ways = newWays(puzzleBoard, room);
        waysRoom = room;
    }
    drop(nextWays);
    setFrameWork(listSome);
    workerLists();
}

int hintsUsed() { return used; }
void countHintsFromZero() { used = 0; }
void countHintsFrom(int count) { used = count; }

void askHint() { hintAsked = true; }
void askWaysLeft() { waysAsked = true; }

void hintsFrame(PlayState& play) {
    if (marksFrames > 0) --marksFrames;
    if (waysFrames > 0 && --waysFrames == 0) hudNote[0] = '\0';
    // Asked with the drop that filled the room: it is cleared, nothing to answer.
    if (play.solved) hintAsked = waysAsked = false;
    worker.collect();
    if (!listed(ways)) return;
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
    worker.stop();
    ways.reset();
    nextWays.reset();
    shippedLists.clear();
    shippedRead = shippedTrouble = false;
    waysRoom = nextRoom = 0;
    setFrameWork(nullptr);
}

bool waysListed(int room) {
    return (waysRoom == room && listed(ways)) || (nextRoom == room && listed(nextWays));
}

void finishHintsListing() {
    while (RoomWays* list = toList()) {
        if (workerLists())
            worker.finish();
        else
            workToEnd(slicesOf(list));
    }
}

void listHintsOnWorker(bool thread) { worker.use(thread); }
bool hintsListedOnWorker() { return worker.used(); }

const Hint* shownHint() { return marksFrames > 0 ? &marks : nullptr; }
