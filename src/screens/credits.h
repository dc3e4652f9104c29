// The credits paragraph, typed out by the credits screen.
#pragma once

extern const char creditsText[];

// The paragraph's lines start at x 30 and are at most this wide (a longer
// translated line breaks); from y 40, twelve lines fit on the paper.
constexpr int kCreditsWidth = 260;
constexpr int kCreditsLines = 12;
