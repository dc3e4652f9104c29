// The first room's prompt line and when it goes.
#include "puzzle/first_room_prompt.h"

#include "platform/platform.h"
#include "shell/drawing.h"
#include "shell/globals.h"
#include "shell/prompts.h"

namespace {

int promptRoom = 0;   // the room played, 0 when the prompt is done or not shown
int blocksAtStart = 0;

// The area's cells that hold a block.
int blocksInArea(const Board& board, int room) {
    int n = 0;
    for (int x = 0; x < kBoardWidth; x++)
        for (int y = 0; y < kBoardHeight; y++)
            if (board.cell[kRoomLayer][x][y] > 0 && isTargetCell(board, room, x, y)) n++;
    return n;
}

}  // namespace

void firstRoomPromptStart(int room, const Board& board) {
    promptRoom = room == 1 ? room : 0;
    if (promptRoom) blocksAtStart = blocksInArea(board, room);
}

void firstRoomPromptAfterPress(const Board& board) {
    if (promptRoom && !board.holding && blocksInArea(board, promptRoom) > blocksAtStart) promptRoom = 0;
}

bool firstRoomPromptShown() { return promptRoom != 0; }

void drawFirstRoomPrompt(bool holding) {
    if (!promptRoom) return;
    // The goal first, on the line above the buttons.
    const int y = bottomPromptY();
    drawPrompt(roomGoal(), y - (font ? TTF_FontLineSkip(font) : 15));
    drawPrompt(firstRoomPrompt(platformLastInput(), holding).c_str(), y);
}
