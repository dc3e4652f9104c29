// The SDL2 back end, for Linux handhelds and desktops: keyboard and game
// controllers as joystick 0, the mouse and touch screens as touches on the
// picture, and the 320x240 picture scaled by the largest
// whole factor that fits and centred on black (full screen on a handheld's
// panel, a window on a desktop, with full screen on F11).
#include "platform/platform.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>

#include "platform/core.h"
#include "platform/sdl2/input.h"
#include "platform/whole_scale.h"

#if PV_X11
#include <SDL2/SDL_syswm.h>

#include "platform/x11_window_manager.h"
#endif

namespace {

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* picture = nullptr;  // the screen, uploaded as it is: 16-bit RGB565
SDL_Surface* shown = nullptr;    // the 16-bit screen the game draws on

// Desktops have windows; a handheld's driver (KMS/DRM, a vendor's) has only
// its panel, which the game fills.
bool desktop() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    for (const char* d : {"x11", "wayland", "windows", "cocoa", "dummy", "offscreen"})
        if (std::strcmp(driver, d) == 0) return true;
    return false;
}

// A window the largest whole multiple of the picture that fits the desktop,
// with room for the window frame and the desktop's panels; the picture's
// own size where nobody sees it (SDL's headless drivers).
int windowScale(int width, int height) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) return 1;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0) return 1;
    return std::max(1, std::min(mode.w * 9 / 10 / width, mode.h * 9 / 10 / height));
}

void present() {
    SDL_UpdateTexture(picture, nullptr, shown->pixels, shown->pitch);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    const PictureRect r = wholeScale(w, h, shown->w, shown->h);
    const SDL_Rect to{r.x, r.y, r.w, r.h};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, &to);
    SDL_RenderPresent(renderer);
}

// Without a window manager nobody answers a request for full screen: there
// the window itself covers the screen instead, and goes back after.
bool windowManagerRunning() {
#if PV_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        return x11WindowManagerRunning(info.info.x11.display);
#endif
    return true;
}

bool covering = false;  // the window covers the screen in place of full screen
SDL_Rect windowed;      // where it was before

void toggleFullScreen() {
    if (!window || !desktop()) return;
    if (covering) {
        SDL_SetWindowSize(window, windowed.w, windowed.h);
        SDL_SetWindowPosition(window, windowed.x, windowed.y);
        covering = false;
        return;
    }
    const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
    SDL_Rect screen;
    if (!full && !windowManagerRunning() &&
        SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) == 0) {
        SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
        SDL_GetWindowSize(window, &windowed.w, &windowed.h);
        SDL_SetWindowPosition(window, screen.x, screen.y);
        SDL_SetWindowSize(window, screen.w, screen.h);
        covering = true;
        return;
    }
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// The mouse's buttons and a touch screen's fingers, as touches on the
// picture: a place of the window (in points for the mouse, 0 to 1 for a
// finger) through the picture's scale and black margins. The left button
// and the first finger down are the pointer; the right button and a second
// finger put down beside the first are second touches (down and up only).
// The mouse that SDL makes of a finger is left out, the finger itself counts.
bool leftDown = false, rightDown = false;
SDL_FingerID fingers[2];
bool fingerDown[2] = {false, false};

void touchAt(PictureTouch::Phase phase, float windowX, float windowY, bool second, bool mouse) {
    int windowW = 0, windowH = 0, outputW = 0, outputH = 0;
    SDL_GetWindowSize(window, &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer, &outputW, &outputH);
    if (windowW <= 0 || windowH <= 0 || outputW <= 0 || outputH <= 0) return;
    const float x = mouse ? windowX * outputW / windowW : windowX * outputW;
    const float y = mouse ? windowY * outputH / windowH : windowY * outputH;
    const PictureRect r = wholeScale(outputW, outputH, shown->w, shown->h);
    PictureTouch t{phase, pictureSpot(int(std::floor(x)), r.x, r.w, shown->w),
                   pictureSpot(int(std::floor(y)), r.y, r.h, shown->h)};
    t.second = second;
    t.mouse = mouse;
    core::touch(t);
}

void mouseButton(const SDL_MouseButtonEvent& e) {
    const bool down = e.type == SDL_MOUSEBUTTONDOWN;
    bool* held = e.button == SDL_BUTTON_LEFT ? &leftDown : e.button == SDL_BUTTON_RIGHT ? &rightDown : nullptr;
    if (!held || *held == down) return;
    *held = down;
    touchAt(down ? PictureTouch::down : PictureTouch::up, float(e.x), float(e.y), held == &rightDown, true);
}

// A finger's slot: 0 the first down, 1 a second beside it; -1 for others.
int fingerSlot(SDL_FingerID id) {
    for (int i = 0; i < 2; ++i)
        if (fingerDown[i] && fingers[i] == id) return i;
    return -1;
}

void fingerEvent(const SDL_TouchFingerEvent& e) {
    int slot = fingerSlot(e.fingerId);
    if (e.type == SDL_FINGERDOWN) {
        if (slot >= 0) return;
        slot = !fingerDown[0] ? 0 : !fingerDown[1] ? 1 : -1;
        if (slot < 0) return;
        fingerDown[slot] = true;
        fingers[slot] = e.fingerId;
        touchAt(PictureTouch::down, e.x, e.y, slot == 1, false);
        return;
    }
    if (slot < 0) return;
    if (e.type == SDL_FINGERMOTION) {
        if (slot == 0) touchAt(PictureTouch::moved, e.x, e.y, false, false);
        return;
    }
    fingerDown[slot] = false;
    touchAt(PictureTouch::up, e.x, e.y, slot == 1, false);
}

void pointer(const SDL_Event& e) {
    if (!window || !renderer || !shown) return;
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID) mouseButton(e.button);
        return;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        SDL_ShowCursor(SDL_ENABLE);  // hidden until the mouse is used
        if (leftDown) touchAt(PictureTouch::moved, float(e.motion.x), float(e.motion.y), false, true);
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        fingerEvent(e.tfinger);
        return;
    }
}

// The game's icon on the window (the desktop icons' 64x64 one), where the
// build has drawn it.
void setWindowIcon() {
#ifdef PV_WINDOW_ICON
    static const unsigned char kIcon[] = {
#include PV_WINDOW_ICON
    };
    constexpr int kSide = 64;
    static_assert(sizeof kIcon == kSide * kSide * 4, "the icon is 64x64 RGBA");
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(kIcon), kSide, kSide, 32,
                                                           kSide * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
#endif
}

}  // namespace

namespace {

// SDL turns SIGTERM and SIGINT into a window close; a terminal hung up
// (SIGHUP) ends the game the same way, through its shutdown, which keeps
// the room in progress.
volatile std::sig_atomic_t hangUp = 0;
void onHangUp(int) { hangUp = 1; }

}  // namespace

int platformInit(Uint32 flags) {
#ifdef SIGHUP
    std::signal(SIGHUP, onHangUp);
#endif
    // Sharp pixels when the picture is scaled up; pads heard while the window
    // is in the background; face buttons by position on every make of pad.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
#ifdef SIGXFSZ
    // A full disk quota or file size limit fails the save with EFBIG, said
    // as any other failed save, instead of killing the game.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
#ifdef PV_APP_ID
    // The window's X11 class and Wayland app id are the desktop entry's id,
    // so docks and task switchers match the window to its entry; a class the
    // player set stays.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", PV_APP_ID, 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", PV_APP_ID, 0);
#endif
    return SDL_Init(flags | ((flags & SDL_INIT_JOYSTICK) ? SDL_INIT_GAMECONTROLLER : 0));
}

SDL_Surface* platformSetVideoMode(int width, int height, int bpp, Uint32 flags) {
    (void)flags;  // always a software surface, as the game asks
    if (bpp != 16) {
        SDL_SetError("the screen is 16 bits a pixel only");
        return nullptr;
    }
    const int scale = desktop() ? windowScale(width, height) : 1;
    const Uint32 windowFlags = desktop() ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow("Pentavale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width * scale,
                              height * scale, windowFlags);
    if (!window) return nullptr;
    setWindowIcon();
    renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer)
        picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (picture) shown = SDL_CreateRGBSurfaceWithFormat(0, width, height, 16, SDL_PIXELFORMAT_RGB565);
    if (!shown) {
        if (picture) SDL_DestroyTexture(picture);
        if (renderer) SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        picture = nullptr;
        renderer = nullptr;
        window = nullptr;
        return nullptr;
    }
    core::restartClock();
    return shown;
}

// SDL_Quit closes the window but not its renderer or the picture's texture.
void platformQuit() {
    if (picture) SDL_DestroyTexture(picture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    picture = nullptr;
    renderer = nullptr;
    window = nullptr;
    shown = nullptr;  // freed by the game as its screen
    covering = false;
    leftDown = rightDown = fingerDown[0] = fingerDown[1] = false;
    SDL_Quit();
}

int platformFlip(SDL_Surface* surface) {
    if (surface && surface == shown) present();
    core::endFrame();
    return 0;
}

namespace backend {

bool translateNext() {
    if (hangUp) core::requestClose();
    return sdl2input::pollNext(toggleFullScreen, pointer);
}

bool keyHeld(int key) { return sdl2input::keyHeld(key); }
bool gamepadHeld(int b) { return sdl2input::gamepadHeld(b); }

void sleep(Uint32 ms) {
    if (ms > 0) SDL_Delay(ms);
}

void openPads() { sdl2input::openPads(); }
void closePads() { sdl2input::closePads(); }

// A saved file is kept on the disk alone.
void fileSaved(const std::string&, const std::string&) {}

}  // namespace backend
