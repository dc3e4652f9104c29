// Pictures, sounds and music shared by several screens, and the audio rules.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include "rules/block_set.h"

// Every sound effect, in slot order: its slot and the file sounds/<file>.wav
// it plays (the second rotate sound plays the first's file). The build makes
// each file from assets/sounds/<file>.txt or .abc.
#define PV_SOUNDS(X)                                                                          \
    X(rotate, rotate) X(drop, drop) X(rotate2, rotate) X(pickup, pickup) X(error, error)       \
    X(menu, menu) X(select, select) X(bridge, bridge) X(stageend, stageend) X(elf, elf)        \
    X(hint, hint)
// Every music track, in slot order: music/<name>.ogg, from assets/music/<name>.abc.
#define PV_TRACKS(X) X(title) X(game1) X(game2) X(oldman) X(stage)

// Sound effect slots of soundChunks (namespaced: `select` and `error` are
// also C library functions).
namespace sound {
#define PV_SOUND_SLOT(slot, file) slot,
enum Slot { PV_SOUNDS(PV_SOUND_SLOT) count };
#undef PV_SOUND_SLOT
}

// Music slots of musicTracks.
namespace music {
#define PV_TRACK_SLOT(name) name,
enum Slot { PV_TRACKS(PV_TRACK_SLOT) count };
#undef PV_TRACK_SLOT
}

struct Images {
    SDL_Surface* blocks[kBlockCount];
    SDL_Surface* borders[kWallKindCount];
    SDL_Surface* roomBackground;
    SDL_Surface* stageClearKader;
    SDL_Surface* bridge;
};

extern Images images;
extern Mix_Chunk* soundChunks[sound::count];
extern Mix_Music* musicTracks[music::count];

extern bool soundOn;
extern bool musicOn;
extern int volume;  // 0..128 in steps of 8

constexpr int kMaxVolume = 128;  // the mixer's full volume
// `v` brought into 0..kMaxVolume.
int clampVolume(int v);

void loadImages();
void freeImages();
void loadSounds();
void loadMusic();
void freeSounds();
void freeMusic();

// Plays the effect in `slot` once on the first free channel, when audio is
// available and sound effects are switched on.
void playSound(int slot);
// Starts the track in `slot`, looping for ever, replacing whatever played,
// when audio is available and music is switched on.
void playMusic(int slot);
// Sets every mixing channel and the music to `v`, when the mixer is open.
void applyVolume(int v);
// One step of 8 up or down, kept within 0..kMaxVolume.
void volumeUp();
void volumeDown();

// The slot's name ("rotate", "title"); "?" outside the table.
const char* soundName(int slot);
const char* trackName(int slot);
// The file the slot plays ("./sounds/rotate.wav", "./music/title.ogg"); "" outside the table.
const char* soundFile(int slot);
const char* trackFile(int slot);

// Test seam: told of every effect playSound starts ("sound") and every track
// playMusic starts ("music"), with the slot, even when its file is missing.
void setAudioObserver(void (*observer)(const char* kind, int slot));

// IMG_Load that names a missing file on standard error; null then.
SDL_Surface* loadPicture(const char* path);
// loadPicture, then the magenta colour key with the given flags.
SDL_Surface* loadKeyedPicture(const char* path, Uint32 flags = SDL_SRCCOLORKEY | SDL_RLEACCEL);
// Blits `src` whole at (x, y); does nothing for a picture that failed to load.
void blitAt(SDL_Surface* src, int x, int y, SDL_Surface* dst);
