// Full screen for the desktop window. With a window manager, SDL asks it for
// full screen. Without one (a bare X server, a kiosk), nobody would answer
// that request and SDL would draw for a screen-sized window that never grew;
// there the window itself is moved and sized to cover the screen instead.
#include "platform/sdl12/full_screen.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include "platform/sdl12/sdl2.h"
#include "platform/x11_window_manager.h"

namespace {

struct Rect {
    int x, y, w, h;
};

// SDL2's window calls, on the window sdl12-compat made.
struct Sdl2 {
    void* (*getRenderer)(void*);
    int (*renderSetIntegerScale)(void*, int);
    int (*getWindowDisplayIndex)(void*);
    int (*getDisplayBounds)(int, Rect*);
    void (*getWindowPosition)(void*, int*, int*);
    void (*setWindowPosition)(void*, int, int);
    void (*getWindowSize)(void*, int*, int*);
    void (*setWindowSize)(void*, int, int);
} sdl2;

bool covering = false;  // the window covers the screen in place of full screen
Rect windowed;          // where it was before

// The SDL2 window under the SDL 1.2 screen, or null.
void* window() {
    static bool loaded = sdl2Load(sdl2.getRenderer, "SDL_GetRenderer") &&
                         sdl2Load(sdl2.renderSetIntegerScale, "SDL_RenderSetIntegerScale") &&
                         sdl2Load(sdl2.getWindowDisplayIndex, "SDL_GetWindowDisplayIndex") &&
                         sdl2Load(sdl2.getDisplayBounds, "SDL_GetDisplayBounds") &&
                         sdl2Load(sdl2.getWindowPosition, "SDL_GetWindowPosition") &&
                         sdl2Load(sdl2.setWindowPosition, "SDL_SetWindowPosition") &&
                         sdl2Load(sdl2.getWindowSize, "SDL_GetWindowSize") &&
                         sdl2Load(sdl2.setWindowSize, "SDL_SetWindowSize");
    using GetWindow = void* (*)();
    static GetWindow getWindow = reinterpret_cast<GetWindow>(dlsym(RTLD_DEFAULT, "SDL12COMPAT_GetWindow"));
    return loaded && getWindow ? getWindow() : nullptr;
}

// The picture grows by whole factors only, so every pixel stays square.
void wholeFactorScaling(void* w) {
    if (void* renderer = sdl2.getRenderer(w)) sdl2.renderSetIntegerScale(renderer, 1);
}

#if defined(SDL_VIDEO_DRIVER_X11)
bool windowManagerRunning() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) <= 0 || info.subsystem != SDL_SYSWM_X11) return true;
    return x11WindowManagerRunning(info.info.x11.display);
}
#else
bool windowManagerRunning() { return true; }
#endif

}  // namespace

namespace fullScreen {

void toggle() {
    void* w = window();
    if (covering) {
        sdl2.setWindowSize(w, windowed.w, windowed.h);
        sdl2.setWindowPosition(w, windowed.x, windowed.y);
        covering = false;
        return;
    }
    SDL_Surface* surface = SDL_GetVideoSurface();
    if (!surface) return;
    if (w && !(surface->flags & SDL_FULLSCREEN) && !windowManagerRunning()) {
        Rect screen;
        if (sdl2.getDisplayBounds(sdl2.getWindowDisplayIndex(w), &screen) == 0) {
            sdl2.getWindowPosition(w, &windowed.x, &windowed.y);
            sdl2.getWindowSize(w, &windowed.w, &windowed.h);
            wholeFactorScaling(w);
            sdl2.setWindowPosition(w, screen.x, screen.y);
            sdl2.setWindowSize(w, screen.w, screen.h);
            covering = true;
            return;
        }
    }
    SDL_WM_ToggleFullScreen(surface);
    if (w) wholeFactorScaling(w);
}

}  // namespace fullScreen
