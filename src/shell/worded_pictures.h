// The pictures that carry words, in the player's language: each one's variant file and the switch.
#pragma once

#include <string>

// Chooses the language of the pictures that carry words ("STAGE CLEAR",
// "powered by", "games"): a catalog's code ("de", "pt_BR"). Null, empty or a
// code of other characters than letters, digits and '_' is English. The stage
// clear frame, loaded at start-up, is loaded again at once.
void setPictureLanguage(const char* code);

// The language chosen last ("" for English).
const std::string& pictureLanguage();

// The file to load for `path` ("./graphics/tarvenic.png"): its variant in the
// picture language ("./graphics/tarvenic.ja.png") where the data holds one,
// else `path` itself (a language without that translation shows English).
std::string wordedPicture(const char* path);
