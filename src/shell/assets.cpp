// The shared pictures, sounds and music, and the rules for sound and volume.
#include "shell/assets.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "platform/platform.h"
#include "rules/data_file.h"
#include "shell/globals.h"
#include "shell/worded_pictures.h"

Images images;
Mix_Chunk* soundChunks[sound::count];
Mix_Music* musicTracks[music::count];

bool soundOn = true;
bool musicOn = true;
int volume = 128;

namespace {

// Each slot's name and file.
struct Named {
    const char* name;
    const char* file;
};

#define PV_SOUND_ENTRY(slot, file) {#slot, "./sounds/" #file ".wav"},
const Named kSounds[sound::count] = {PV_SOUNDS(PV_SOUND_ENTRY)};
#undef PV_SOUND_ENTRY

#define PV_TRACK_ENTRY(name) {#name, "./music/" #name ".ogg"},
const Named kTracks[music::count] = {PV_TRACKS(PV_TRACK_ENTRY)};
#undef PV_TRACK_ENTRY

void (*audioObserver)(const char*, int) = nullptr;

// The track the game last asked for and the screen it asked on: a track
// that arrives late (the browser's) starts if that screen still wants it.
int wantedTrack = -1;
GameState wantedOn = intro;

// A music track, or null when it cannot be loaded (said on standard error).
Mix_Music* loadTrack(const char* file) {
    std::string why;
    Mix_Music* track = checkDataFile(file, &why) == FileOpen::ok ? Mix_LoadMUS(file) : nullptr;
    if (!track)
        std::fprintf(stderr, "pentavale: cannot load music %s: %s\n", file, why.empty() ? Mix_GetError() : why.c_str());
    return track;
}

void trackArrived(const char* file) {
    for (int slot = 0; slot < music::count; ++slot) {
        if (std::strcmp(kTracks[slot].file, file) != 0 || musicTracks[slot]) continue;
        musicTracks[slot] = loadTrack(file);
        if (musicTracks[slot] && audioAvailable && musicOn && slot == wantedTrack && gamestate == wantedOn &&
            Mix_PlayingMusic() == 0)
            Mix_PlayMusic(musicTracks[slot], -1);
    }
}

}  // namespace

namespace {
// Pictures found broken since start-up: screens load theirs on every visit,
// and a broken file is named once. (The hand loads its picture before main.)
std::set<std::string>& brokenPictures() {
    static std::set<std::string> paths;
    return paths;
}
}  // namespace

SDL_Surface* loadPicture(const char* path) {
    std::string why;
    SDL_Surface* s = checkDataFile(path, &why) == FileOpen::ok ? IMG_Load(path) : nullptr;
    if (!s && brokenPictures().insert(path).second)
        std::fprintf(stderr, "pentavale: cannot load picture %s: %s\n", path, why.empty() ? IMG_GetError() : why.c_str());
    return s;
}

SDL_Surface* loadKeyedPicture(const char* path, Uint32 flags) {
    SDL_Surface* s = loadPicture(path);
    if (s) SDL_SetColorKey(s, flags, SDL_MapRGB(s->format, 255, 0, 255));
    return s;
}

namespace {
// A picture blitted whole every frame, in the screen's own format once the
// screen is open: a straight copy a frame instead of a palette lookup a pixel.
SDL_Surface* loadFullScreenPicture(const char* path) {
    SDL_Surface* s = loadPicture(path);
    if (!s || !screen || s->format->BitsPerPixel == screen->format->BitsPerPixel) return s;
    SDL_Surface* shown = SDL_DisplayFormat(s);
    if (!shown) return s;
    SDL_FreeSurface(s);
    return shown;
}
}  // namespace

void blitAt(SDL_Surface* src, int x, int y, SDL_Surface* dst) {
    if (!src || !dst) return;
    SDL_Rect at = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(src, nullptr, dst, &at);
}

void loadImages() {
    brokenPictures().clear();  // a new start-up names them again
    char path[64];
    for (int n = 1; n <= kBlockCount; ++n) {
        std::snprintf(path, sizeof path, "./graphics/block%d.png", n);
        images.blocks[n - 1] = loadPicture(path);
    }
    for (int n = 1; n <= kWallKindCount; ++n) {
        std::snprintf(path, sizeof path, "./graphics/border%d.png", n);
        images.borders[n - 1] = loadKeyedPicture(path);
    }
    images.roomBackground = loadFullScreenPicture("./graphics/roombackground.png");
    images.stageClearKader = loadKeyedPicture(wordedPicture("./graphics/stageclearkader.png").c_str());
    if (images.stageClearKader) SDL_SetAlpha(images.stageClearKader, SDL_SRCALPHA, 225);
    images.bridge = loadKeyedPicture("./graphics/bridge.png");
}

void freeImages() {
    for (SDL_Surface* s : images.blocks) SDL_FreeSurface(s);
    for (SDL_Surface* s : images.borders) SDL_FreeSurface(s);
    SDL_FreeSurface(images.roomBackground);
    SDL_FreeSurface(images.stageClearKader);
    SDL_FreeSurface(images.bridge);
    images = Images();
}

void loadSounds() {
    for (int slot = 0; slot < sound::count; ++slot) {
        const char* file = kSounds[slot].file;
        std::string why;
        soundChunks[slot] =
            checkDataFile(file, &why) == FileOpen::ok ? Mix_LoadWAV_RW(SDL_RWFromFile(file, "rb"), 1) : nullptr;
        // Slot 2 loads slot 0's file again; a file that failed is named once.
        bool named = false;
        for (int earlier = 0; earlier < slot; ++earlier)
            named = named || (!soundChunks[earlier] && std::strcmp(kSounds[earlier].file, file) == 0);
        if (!soundChunks[slot] && !named)
            std::fprintf(stderr, "pentavale: cannot load sound %s: %s\n", file, why.empty() ? Mix_GetError() : why.c_str());
    }
}

void loadMusic() {
    platformSetArrivalHandler(trackArrived);
    for (int slot = 0; slot < music::count; ++slot) {
        const char* file = kTracks[slot].file;
        if (platformFileOnItsWay(file)) continue;  // loaded as it lands
        musicTracks[slot] = loadTrack(file);
    }
}

// The slots are emptied: a start-up without sound loads nothing into them.
void freeSounds() {
    for (Mix_Chunk*& chunk : soundChunks) {
        Mix_FreeChunk(chunk);
        chunk = nullptr;
    }
}

void freeMusic() {
    Mix_HaltMusic();
    for (Mix_Music*& track : musicTracks) {
        Mix_FreeMusic(track);
        track = nullptr;
    }
}

namespace {

// In a room a block's pick-up, drop and refusal are felt as well as heard
// (on a device that buzzes), whether or not the sound is on.
void vibrateFor(int slot) {
    if (gamestate != game) return;
    if (slot == sound::pickup) platformVibrate(Vibration::pickUp);
    if (slot == sound::drop) platformVibrate(Vibration::drop);
    if (slot == sound::error) platformVibrate(Vibration::refusal);
}

}  // namespace

void playSound(int slot) {
    vibrateFor(slot);
    if (!audioAvailable || !soundOn || slot < 0 || slot >= sound::count) return;
    if (audioObserver) audioObserver("sound", slot);
    if (soundChunks[slot]) Mix_PlayChannelTimed(-1, soundChunks[slot], 0, -1);
}

void playMusic(int slot) {
    if (!audioAvailable || !musicOn || slot < 0 || slot >= music::count) return;
    if (audioObserver) audioObserver("music", slot);
    wantedTrack = slot;
    wantedOn = gamestate;
    if (musicTracks[slot]) Mix_PlayMusic(musicTracks[slot], -1);
}

int clampVolume(int v) { return v < 0 ? 0 : v > kMaxVolume ? kMaxVolume : v; }

void applyVolume(int v) {
    // A closed mixer keeps its channel count but not its channels.
    if (!Mix_QuerySpec(nullptr, nullptr, nullptr)) return;
    // Every channel, not just the first two: a third effect at once plays on
    // a higher channel.
    Mix_Volume(-1, v);
    Mix_VolumeMusic(v);
}

namespace {
void stepVolume(int by) {
    const int stepped = clampVolume(clampVolume(volume) + by);
    if (stepped == volume) return;
    volume = stepped;
    applyVolume(volume);
}
}  // namespace

void volumeUp() { stepVolume(8); }

void volumeDown() { stepVolume(-8); }

const char* soundName(int slot) {
    return slot >= 0 && slot < sound::count ? kSounds[slot].name : "?";
}

const char* trackName(int slot) {
    return slot >= 0 && slot < music::count ? kTracks[slot].name : "?";
}

const char* soundFile(int slot) { return slot >= 0 && slot < sound::count ? kSounds[slot].file : ""; }

const char* trackFile(int slot) { return slot >= 0 && slot < music::count ? kTracks[slot].file : ""; }

void setAudioObserver(void (*observer)(const char*, int)) { audioObserver = observer; }
