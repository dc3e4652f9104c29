// Level loader: 320 numbers, column by column, read with "%d," into the room layer.
#include "puzzle/level.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "puzzle/board.h"
#include "shell/globals.h"

void loadLevel() {
    char path[64];
    snprintf(path, sizeof path, "./levels/level%d.lev", currentLevel);
    FILE* file = fopen(path, "r");
    if (!file) {
        printf("File load Failed:%s\n", path);
        fprintf(stderr, "pentavale: cannot open level file %s: %s\n", path, strerror(errno));
        return;
    }
    printf("File load Success:%s\n", path);

    // A number that cannot be read leaves `value` as it was, so a short or
    // broken file repeats its last good number to the end of the board.
    int value = 0;
    int numbersRead = 0;
    for (int x = 0; x < kBoardWidth; x++) {
        for (int y = 0; y < kBoardHeight; y++) {
            if (fscanf(file, "%d,", &value) == 1) {
                numbersRead++;
                if (value < kLowestWall || value > kHighestBlock) {
                    // The drawing indexes its tile tables with the value.
                    fprintf(stderr,
                            "pentavale: %s: number %d (column %d, row %d) is %d, outside %d..%d; "
                            "stored as 0\n",
                            path, numbersRead, x, y, value, kLowestWall, kHighestBlock);
                    value = 0;
                }
            }
            board[kRoomLayer][x][y] = value;
            board[kHeldLayer][x][y] = 0;
        }
    }
    if (numbersRead < kBoardWidth * kBoardHeight) {
        fprintf(stderr, "pentavale: %s: only %d of %d numbers could be read; the rest repeat %d\n",
                path, numbersRead, kBoardWidth * kBoardHeight, value);
    }
    fclose(file);
}
