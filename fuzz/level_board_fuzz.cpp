// Fuzz target: any bytes as a level file through the game's loader, then a
// run of the board operations a player can reach. The loader must give
// cells the drawing can show, and the operations must keep every block whole.
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_common.h"
#include "puzzle/board.h"
#include "puzzle/level.h"
#include "shell/globals.h"

namespace {

// Cells of each value 1..13 over both layers.
void countBlocks(int counts[kHighestBlock + 1]) {
    std::memset(counts, 0, sizeof(int) * (kHighestBlock + 1));
    for (int layer : {kRoomLayer, kHeldLayer})
        for (int x = 0; x < kBoardWidth; ++x)
            for (int y = 0; y < kBoardHeight; ++y)
                if (board[layer][x][y] > 0) ++counts[board[layer][x][y]];
}

void checkCells() {
    for (int x = 0; x < kBoardWidth; ++x)
        for (int y = 0; y < kBoardHeight; ++y) {
            FUZZ_CHECK(board[kRoomLayer][x][y] >= kLowestWall && board[kRoomLayer][x][y] <= kHighestBlock);
            FUZZ_CHECK(board[kHeldLayer][x][y] >= 0 && board[kHeldLayer][x][y] <= kHighestBlock);
            FUZZ_CHECK(holdingBlock || board[kHeldLayer][x][y] == 0);
        }
}

// One operation from one byte, as the play screen would call it.
void operate(uint8_t op, int& handX, int& handY) {
    switch (op % 10) {
    case 0:  // the hand steps one cell, as the direction buttons move it
        switch (op / 10 % 4) {
        case 0: handX = std::min(handX + 1, kBoardWidth - 1); break;
        case 1: handX = std::max(handX - 1, 0); break;
        case 2: handY = std::max(handY - 1, 0); break;
        case 3: handY = std::min(handY + 1, kBoardHeight - 1); break;
        }
        break;
    case 1: {
        const int value = board[kRoomLayer][handX][handY];
        if (!holdingBlock && value > 0) {
            pickUpBlock(handX, handY, value);
            holdingBlock = true;
        }
        break;
    }
    case 2:
        if (holdingBlock) {
            int x = -1, y = -1;
            if (dropBlock(x, y)) {
                FUZZ_CHECK(x >= 0 && x < kBoardWidth && y >= 0 && y < kBoardHeight);
                holdingBlock = false;
                handX = x;
                handY = y;
            }
        }
        break;
    case 3: if (holdingBlock) moveBlockRight(); break;
    case 4: if (holdingBlock) moveBlockLeft(); break;
    case 5: if (holdingBlock) moveBlockUp(); break;
    case 6: if (holdingBlock) moveBlockDown(); break;
    case 7: if (holdingBlock) rotateBlock(); break;
    case 8: if (holdingBlock) flipBlock(op & 0x10); break;
    case 9: currentLevel = op / 10 % 37; isRoomComplete(); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enterScratchFolder();
    mkdir("levels", 0700);
    audioAvailable = false;  // the board's sounds need no mixer
    return 0;
}

// Input: one byte n, then n bytes of operations, then the level file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t opCount = std::min<size_t>(data[0], size - 1);
    const uint8_t* ops = data + 1;
    writeFile("levels/level1.lev", std::string(reinterpret_cast<const char*>(ops + opCount),
                                               size - 1 - opCount));
    currentLevel = 1;
    holdingBlock = true;  // the loader must empty the held layer whatever it held
    board[kHeldLayer][3][4] = 5;
    loadLevel();
    holdingBlock = false;
    checkCells();

    int before[kHighestBlock + 1], after[kHighestBlock + 1];
    countBlocks(before);
    int handX = 10, handY = 8;
    for (size_t i = 0; i < opCount; ++i) {
        operate(ops[i], handX, handY);
        checkCells();
        countBlocks(after);
        FUZZ_CHECK(std::memcmp(before, after, sizeof before) == 0);
    }
    return 0;
}
