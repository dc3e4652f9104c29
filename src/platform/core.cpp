// The platform's shared part: keys, the pad's event queue, the touches on the
// picture, the scripted pad, the frame clock and the test seams, the same on
// every back end.
#include "platform/core.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <iterator>

namespace core {

const KeyBinding kKeys[] = {
    {SDLK_UP, button::up},               {SDLK_KP_8, button::up},
    {SDLK_LEFT, button::left},           {SDLK_KP_4, button::left},
    {SDLK_DOWN, button::down},           {SDLK_KP_2, button::down},
    {SDLK_RIGHT, button::right},         {SDLK_KP_6, button::right},
    {SDLK_KP_7, button::upLeft},         {SDLK_KP_9, button::upRight},
    {SDLK_KP_1, button::downLeft},       {SDLK_KP_3, button::downRight},
    {SDLK_RETURN, button::start},        {SDLK_KP_ENTER, button::start},
    {SDLK_ESCAPE, button::select},
    {SDLK_l, button::l},                 {SDLK_r, button::r},
    {SDLK_a, button::a},                 {SDLK_SPACE, button::a},
    {SDLK_b, button::b},                 {SDLK_x, button::x},
    {SDLK_y, button::y},
    {SDLK_PLUS, button::volUp},          {SDLK_EQUALS, button::volUp},
    {SDLK_KP_PLUS, button::volUp},
    {SDLK_MINUS, button::volDown},       {SDLK_KP_MINUS, button::volDown},
    {SDLK_TAB, button::stickClick},
    {SDLK_BACKSPACE, button::undo},
};
const KeyBinding kCtrlKeys[] = {
    {SDLK_z, button::undo},
};
const std::size_t kKeyCount = std::size(kKeys);
const std::size_t kCtrlKeyCount = std::size(kCtrlKeys);

}  // namespace core

namespace {

bool paced = true;
// The frame clock: tick n falls at clockStart + n * 1000 / kFramesPerSecond
// ms, exactly kFramesPerSecond ticks a second.
Uint32 clockStart = 0;
Uint32 ticksSinceStart = 0;

std::function<void()> flipHook;
std::function<void(Uint32)> delayHook;
void (*closeHandler)() = nullptr;
bool closeRequested = false;
InputKind lastInput = InputKind::keyboard;

std::deque<SDL_Event> pending;  // pad events not yet handed out
std::deque<PictureTouch> touches;  // touches on the picture since the last flip
bool scriptHeld[button::count] = {};
// Buttons pressed since the last frame: they read as down for one frame even
// when released before the frame read them, so no tap is lost.
bool pressedThisFrame[button::count] = {};

bool keyboardHeld(int b) {
    for (const core::KeyBinding& k : core::kKeys)
        if (k.button == b && backend::keyHeld(k.key)) return true;
    return false;
}

}  // namespace

struct Pad {
    int index;
};

namespace {
Pad theKeyboardPad{0};
bool padIsOpen = false;
}  // namespace

namespace core {

void key(int key, bool down, bool ctrl) {
    for (const KeyBinding& k : kKeys) {
        if (k.key != key) continue;
        if (down) lastInput = InputKind::keyboard;
        button(k.button, down);
    }
    // A key let go with Ctrl already up still lets go of what it pressed.
    for (const KeyBinding& k : kCtrlKeys) {
        if (k.key != key || (down && !ctrl)) continue;
        if (down) lastInput = InputKind::keyboard;
        button(k.button, down);
    }
}

void usedInput(InputKind kind) { lastInput = kind; }

void button(int b, bool down) {
    if (b < 0 || b >= button::count) return;
    if (down) pressedThisFrame[b] = true;
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = down ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    e.jbutton.type = e.type;
    e.jbutton.which = 0;
    e.jbutton.button = static_cast<Uint8>(b);
    e.jbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    pending.push_back(e);
}

void touch(const PictureTouch& t) { touches.push_back(t); }

void requestClose() { closeRequested = true; }

void restartClock() {
    clockStart = SDL_GetTicks();
    ticksSinceStart = 0;
}

void endFrame() {
    Uint32 wait = 0;
    if (paced) {
        // Wait for the next tick of a fixed clock; after a long stall the
        // clock restarts rather than rushing frames to catch up.
        const Uint32 now = SDL_GetTicks();
        ++ticksSinceStart;
        const Uint32 nextTick = clockStart + Uint32(Uint64(ticksSinceStart) * 1000 / kFramesPerSecond);
        if (static_cast<Sint32>(nextTick - now) > 0)
            wait = nextTick - now;
        else if (static_cast<Sint32>(now - nextTick) > 4 * 1000 / kFramesPerSecond)
            restartClock();
    }
    touches.clear();
    backend::sleep(wait);
    std::fill(std::begin(pressedThisFrame), std::end(pressedThisFrame), false);
    if (flipHook) flipHook();
}

}  // namespace core

void platformDelay(Uint32 ms) {
    if (delayHook)
        delayHook(ms);
    else
        backend::sleep(ms);
    core::restartClock();
}

int platformPollEvent(SDL_Event* event) {
    while (pending.empty() && backend::translateNext()) {
    }
    if (closeRequested && closeHandler) closeHandler();
    if (pending.empty()) return 0;
    if (event) *event = pending.front();
    pending.pop_front();
    return 1;
}

// The frame's poll has taken in every touch by the time the frame reads them.
bool platformNextTouch(PictureTouch* touch) {
    if (touches.empty()) return false;
    if (touch) *touch = touches.front();
    touches.pop_front();
    return true;
}

void platformSetCloseHandler(void (*handler)()) { closeHandler = handler; }

InputKind platformLastInput() { return lastInput; }
void platformSetLastInput(InputKind kind) { lastInput = kind; }

Pad* padOpen(int index) {
    if (index != 0) return nullptr;
    // The keyboard is always there; every gamepad, now or later, joins it.
    backend::openPads();
    padIsOpen = true;
    return &theKeyboardPad;
}

bool padOpened(int index) { return index == 0 && padIsOpen; }

void padClose(Pad* pad) {
    if (pad != &theKeyboardPad || !padIsOpen) return;
    backend::closePads();
    padIsOpen = false;
}

int padGetButton(Pad* pad, int b) {
    if (!pad || b < 0 || b >= button::count) return 0;
    return scriptHeld[b] || pressedThisFrame[b] || keyboardHeld(b) || backend::gamepadHeld(b);
}

void platformSetPaced(bool p) { paced = p; }
void platformSetFlipHook(std::function<void()> hook) { flipHook = std::move(hook); }
void platformSetDelayHook(std::function<void(Uint32)> hook) { delayHook = std::move(hook); }

void padScriptPress(int b) { core::button(b, true); }

void padScriptTouch(const PictureTouch& touch) { core::touch(touch); }

void padScriptHold(int b, bool held) {
    if (b >= 0 && b < button::count) scriptHeld[b] = held;
}

void padScriptReset() {
    pending.clear();
    touches.clear();
    std::fill(std::begin(scriptHeld), std::end(scriptHeld), false);
    std::fill(std::begin(pressedThisFrame), std::end(pressedThisFrame), false);
    closeRequested = false;
}
