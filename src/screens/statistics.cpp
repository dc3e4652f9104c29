// Statistics, from More Rooms: the rooms cleared, their times and hints, the
// made rooms by difficulty and the streaks, all read from the progress.
#include <ctime>
#include <string>

#include "rules/generator.h"
#include "rules/records.h"
#include "screens/front_end.h"
#include "shell/assets.h"
#include "shell/drawing.h"
#include "shell/frame_loop.h"
#include "shell/globals.h"
#include "shell/progress_file.h"
#include "rules/text.h"

namespace {

constexpr int kTitleY = 20;
constexpr int kFirstLineY = 48;
constexpr int kLineStep = 16;
constexpr int kLineX = 30;

void drawStatistics(const std::vector<std::string>& lines) {
    const SDL_Color black = {0, 0, 0, 0};
    if (font) TTF_SetFontStyle(font, TTF_STYLE_UNDERLINE);
    drawTextCentred(screen, font, tr(recordText::statisticsTitle), kTitleY, black);
    // The style belongs to the shared font and stays set until changed, so without this reset the
    // lines below the title would be underlined too.
    if (font) TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    int y = kFirstLineY;
    for (const std::string& line : lines) {
        drawTextLineIn(screen, font, line.c_str(), kLineX, y, kStatisticsLineWidth, black);
        // The step is fixed, whatever a line holds: the third line stands at 48 + 2 * 16 = 80.
        y += kLineStep;
    }
}

}  // namespace

void statisticsScreen() {
    SDL_Surface* background = loadPicture("./graphics/paper.png");
    // Built once, before the loop starts: the draw callback reuses these strings each frame, so
    // the figures and the day they are reckoned from stay the same while the screen is open, even
    // past midnight.
    const std::vector<std::string> lines =
        statisticsLines(progressStatistics(progress, long(dayOfTime(int64_t(time(nullptr))))));
    dropLeftoverPress();
    runFrames(statistics, {[](int pressed) {
                               // Select is tested first, so it goes to the title whatever the two
                               // helpers answer for it.
                               if (pressed == button::select) gamestate = titleScreen;
                               else if (isChooseButton(pressed) || isBackButton(pressed)) gamestate = moreRooms;
                           },
                           [&] {
                               blitAt(background, 0, 0, screen);
                               drawStatistics(lines);
                           }});
    // The draw callback holds the picture by reference, so it can be freed only after runFrames()
    // has returned.
    SDL_FreeSurface(background);
}
