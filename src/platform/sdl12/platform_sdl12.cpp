// The desktop back end, on SDL 1.2 (sdl12-compat): keyboard and gamepads as
// joystick 0, a window scaled by a whole factor, and full screen.
#include "platform/platform.h"

#include "platform/core.h"
#include "platform/sdl12/full_screen.h"
#include "platform/sdl12/gamepads.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool dummyVideo() {
    char name[32] = "";
    return SDL_VideoDriverName(name, sizeof name) && std::strcmp(name, "dummy") == 0;
}

}  // namespace

int platformInit(Uint32 flags) {
    // Sharp pixels when the picture is scaled up; sdl12-compat reads this
    // when SDL starts, not when the window opens.
    setenv("SDL12COMPAT_SCALE_METHOD", "nearest", 1);
    return SDL_Init(flags);
}

SDL_Surface* platformSetVideoMode(int width, int height, int bpp, Uint32 flags) {
    if (!dummyVideo()) {
        const SDL_VideoInfo* info = SDL_GetVideoInfo();
        int scale = 1;
        if (info && info->current_w > 0 && info->current_h > 0) {
            // Leave room for the window frame and the desktop's panels.
            scale = std::min(info->current_w * 9 / 10 / width, info->current_h * 9 / 10 / height);
            scale = std::max(scale, 1);
        }
        std::string factor = std::to_string(scale);
        setenv("SDL12COMPAT_WINDOW_SCALING", factor.c_str(), 1);
    }
    SDL_Surface* s = SDL_SetVideoMode(width, height, bpp, flags);
    if (s) SDL_WM_SetCaption("Pentavale", "Pentavale");
    core::restartClock();
    return s;
}

void platformQuit() { SDL_Quit(); }

int platformFlip(SDL_Surface* surface) {
    const int result = SDL_Flip(surface);
    core::endFrame();
    return result;
}

namespace backend {

// Turns one raw event into pad events (or acts on it); others are dropped.
bool translateNext() {
    SDL_Event e;
    if (!SDL_PollEvent(&e)) {
        gamepads::drain(core::button);
        return false;
    }
    switch (e.type) {
    case SDL_QUIT:
        core::requestClose();
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const SDLKey key = e.key.keysym.sym;
        const bool down = e.type == SDL_KEYDOWN;
        if (down && (key == SDLK_F11 || (key == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))))
            fullScreen::toggle();
        else
            core::key(key, down);
        break;
    }
    default:
        break;
    }
    return true;
}

bool keyHeld(int key) {
    const Uint8* keys = SDL_GetKeyState(nullptr);
    return keys && keys[key];
}

bool gamepadHeld(int b) { return gamepads::held(b); }

void sleep(Uint32 ms) {
    if (ms > 0) SDL_Delay(ms);
}

void openPads() { gamepads::open(); }
void closePads() { gamepads::close(); }

}  // namespace backend
