// Every line the game may write along the screen's bottom for one kind of
// input, for the checks of their widths.
#pragma once

#include <string>
#include <vector>

#include "shell/prompts.h"

inline std::vector<std::string> bottomPrompts(InputKind input) {
    std::vector<std::string> lines = {roomGoal(), stageClearPrompt(input) + "   " + sharePrompt(input),
                                      letterGridPrompt(input), wrongPasswordLine()};
    for (CardPage page : {CardPage::room, CardPage::elsewhere}) lines.push_back(cardPagePrompt(page, input));
    for (bool holding : {false, true}) lines.push_back(firstRoomPrompt(input, holding));
    for (WalkPlace place : {WalkPlace::left, WalkPlace::right, WalkPlace::between})
        lines.push_back(walkPrompt(input, place, 35));
    for (bool typing : {false, true})
        for (bool last : {false, true}) lines.push_back(storyPrompt(input, typing, last));
    return lines;
}
