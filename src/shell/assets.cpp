// The shared pictures, sounds and music, and the rules for sound and volume.
#include "shell/assets.h"

#include <SDL_image.h>

#include <cstdio>

#include "shell/globals.h"

Images images;
Mix_Chunk* soundChunks[sound::count];
Mix_Music* musicTracks[music::count];

bool soundOn = true;
bool musicOn = true;
int volume = 128;

namespace {

const char* const kSoundFiles[sound::count] = {
    "./sounds/rotate.wav", "./sounds/drop.wav",   "./sounds/rotate.wav", "./sounds/pickup.wav",
    "./sounds/error.wav",  "./sounds/menu.wav",   "./sounds/select.wav", "./sounds/bridge.wav",
    "./sounds/stageend.wav", "./sounds/elf.wav",
};

const char* const kMusicFiles[music::count] = {
    "./music/title.ogg", "./music/game1.ogg", "./music/game2.ogg",
    "./music/oldman.ogg", "./music/stage.ogg",
};

void (*audioObserver)(const char*, int) = nullptr;

}  // namespace

SDL_Surface* loadPicture(const char* path) {
    SDL_Surface* s = IMG_Load(path);
    if (!s) std::fprintf(stderr, "Cannot load picture %s: %s\n", path, IMG_GetError());
    return s;
}

SDL_Surface* loadKeyedPicture(const char* path, Uint32 flags) {
    SDL_Surface* s = loadPicture(path);
    if (s) SDL_SetColorKey(s, flags, SDL_MapRGB(s->format, 255, 0, 255));
    return s;
}

void blitAt(SDL_Surface* src, int x, int y, SDL_Surface* dst) {
    if (!src || !dst) return;
    SDL_Rect at = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(src, nullptr, dst, &at);
}

void loadImages() {
    char path[64];
    for (int n = 1; n <= 13; ++n) {
        std::snprintf(path, sizeof path, "./graphics/block%d.png", n);
        images.blocks[n - 1] = loadPicture(path);
    }
    for (int n = 1; n <= 7; ++n) {
        std::snprintf(path, sizeof path, "./graphics/border%d.png", n);
        images.borders[n - 1] = loadKeyedPicture(path);
    }
    images.roomBackground = loadPicture("./graphics/roombackground.png");
    images.stageClearKader = loadKeyedPicture("./graphics/stageclearkader.png");
    if (images.stageClearKader) SDL_SetAlpha(images.stageClearKader, SDL_SRCALPHA, 225);
    images.bridge = loadKeyedPicture("./graphics/bridge.png");
}

void freeImages() {
    for (SDL_Surface* s : images.blocks) SDL_FreeSurface(s);
    for (SDL_Surface* s : images.borders) SDL_FreeSurface(s);
    SDL_FreeSurface(images.roomBackground);
    SDL_FreeSurface(images.stageClearKader);
    SDL_FreeSurface(images.bridge);
}

void loadSounds() {
    for (int slot = 0; slot < sound::count; ++slot) {
        soundChunks[slot] = Mix_LoadWAV_RW(SDL_RWFromFile(kSoundFiles[slot], "rb"), 1);
        if (!soundChunks[slot])
            std::fprintf(stderr, "Cannot load sound %s: %s\n", kSoundFiles[slot], Mix_GetError());
    }
}

void loadMusic() {
    for (int slot = 0; slot < music::count; ++slot) {
        musicTracks[slot] = Mix_LoadMUS(kMusicFiles[slot]);
        if (!musicTracks[slot])
            std::fprintf(stderr, "Cannot load music %s: %s\n", kMusicFiles[slot], Mix_GetError());
    }
}

void freeSounds() {
    for (Mix_Chunk*& chunk : soundChunks) Mix_FreeChunk(chunk);
}

void freeMusic() {
    Mix_HaltMusic();
    for (Mix_Music*& track : musicTracks) Mix_FreeMusic(track);
}

void playSound(int slot) {
    if (!audioAvailable || !soundOn || slot < 0 || slot >= sound::count) return;
    if (audioObserver) audioObserver("sound", slot);
    if (soundChunks[slot]) Mix_PlayChannelTimed(-1, soundChunks[slot], 0, -1);
}

void playMusic(int slot) {
    if (slot < 0 || slot >= music::count) return;
    if (audioObserver) audioObserver("music", slot);
    if (musicTracks[slot]) Mix_PlayMusic(musicTracks[slot], -1);
}

void applyVolume(int v) {
    Mix_Volume(0, v);
    Mix_Volume(1, v);
    Mix_VolumeMusic(v);
}

void volumeUp() {
    if (volume > 127) return;
    volume += 8;
    applyVolume(volume);
}

void volumeDown() {
    if (volume <= 0) return;
    volume -= 8;
    applyVolume(volume);
}

void setAudioObserver(void (*observer)(const char*, int)) { audioObserver = observer; }
