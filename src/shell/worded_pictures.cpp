// Picks each worded picture's variant for the chosen language, and swaps the shared stage clear frame.
#include "shell/worded_pictures.h"

#include <cstring>

#include "rules/data_file.h"
#include "shell/assets.h"

namespace {
std::string language;

bool isCode(const char* code) {
    if (!code || !*code || std::strlen(code) > 16) return false;
    for (const char* c = code; *c; ++c)
        if (!((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') || *c == '_'))
            return false;
    return true;
}
}  // namespace

void setPictureLanguage(const char* code) {
    const std::string chosen = isCode(code) ? code : "";
    if (chosen == language) return;
    language = chosen;
    if (images.stageClearKader) {
        SDL_FreeSurface(images.stageClearKader);
        images.stageClearKader = loadKeyedPicture(wordedPicture("./graphics/stageclearkader.png").c_str());
        if (images.stageClearKader) SDL_SetAlpha(images.stageClearKader, SDL_SRCALPHA, 225);
    }
}

const std::string& pictureLanguage() { return language; }

std::string wordedPicture(const char* path) {
    const std::string english = path;
    const size_t dot = english.rfind(".png");
    if (language.empty() || dot == std::string::npos) return english;
    const std::string variant = english.substr(0, dot) + "." + language + ".png";
    // A variant that is there but broken is still the one to load, so its
    // loading names it; only a missing one falls back to English.
    return checkDataFile(variant.c_str(), nullptr) == FileOpen::missing ? english : variant;
}
