// The SDL2 back end's mouse and touch screen: the left button and the first
// finger reach the game as touches in the picture's pixels, through the
// window's scale and black margins, the right button and a second finger as
// second touches; the middle button, a third finger and the mouse SDL makes
// of a finger do not.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "harness.h"
#include "platform/platform.h"
#include "shell/globals.h"

// Compares every field, so a touch with the right place but the wrong button or device still
// fails. It stands outside the unnamed namespace so that argument-dependent lookup finds it from
// inside std::vector's own comparison.
bool operator==(const PictureTouch& a, const PictureTouch& b) {
    return a.phase == b.phase && a.x == b.x && a.y == b.y && a.second == b.second && a.mouse == b.mouse;
}
// GoogleTest finds this by the same lookup and prints readable touches when a case fails. The
// phase's value is the index into the names, so their order must follow the enumerators'.
void PrintTo(const PictureTouch& t, std::ostream* out) {
    static const char* const phases[] = {"down", "moved", "up"};
    *out << "{" << phases[t.phase] << " " << t.x << "," << t.y << (t.second ? " second" : "")
         << (t.mouse ? " mouse" : "") << "}";
}

namespace {

// An expected touch from the mouse; second stands for the right button.
PictureTouch mouse(PictureTouch::Phase phase, int x, int y, bool second = false) {
    PictureTouch t{phase, x, y};
    t.second = second;
    t.mouse = true;
    return t;
}
// The mouse flag keeps its default here, so the comparison also checks that a finger is not
// reported as a mouse.
PictureTouch finger(PictureTouch::Phase phase, int x, int y, bool second = false) {
    PictureTouch t{phase, x, y};
    t.second = second;
    return t;
}

// SDL numbers windows from 1, so trying the low ids finds the window without the back end handing
// it out. Null if there is none.
SDL_Window* gameWindow() {
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}

// The names cross over: the parameter which goes into SDL's button field, while mouse goes into
// SDL's which, the device id that marks a mouse made from a finger.
SDL_Event mouseButton(bool down, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = mouse;
    e.button.button = which;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The held-button mask stays zero, so a drag can be recognised only from the button events before
// it.
SDL_Event mouseMotion(int x, int y, Uint32 mouse = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = mouse;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, not pixels: 0.25 of 960 is window column
// 240, picture column (240 - 160) / 2 = 40.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// What the game reads of `events` in one frame.
std::vector<PictureTouch> touchesOf(const std::vector<SDL_Event>& events) {
    for (SDL_Event e : events) SDL_PushEvent(&e);
    // The queue is polled until empty before any touch is read; the events the poll returns are
    // dropped.
    SDL_Event pad;
    while (platformPollEvent(&pad)) {
    }
    std::vector<PictureTouch> read;
    PictureTouch t;
    while (platformNextTouch(&t)) read.push_back(t);
    return read;
}

TEST(Sdl2Pointer, TheMouseAndTheFirstFingerAsTouchesInThePicturesPixels) {
    Harness::Options options;
    options.audio = false;
    options.assets = false;
    options.font = false;
    Harness harness(options);
    SDL_Window* window = gameWindow();
    ASSERT_NE(window, nullptr);
    // Twice the picture, 160 pixels of black to each side and 32 above and below.
    SDL_SetWindowSize(window, 960, 544);
    platformSetPaced(false);
    platformFlip(screen);
    // Pumping first brings in events the resize may have caused, so the flush can drop them before
    // the first case.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    using P = PictureTouch;

    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        std::vector<PictureTouch> touches;
    };
    // Window pixels become picture pixels by taking off the margin and halving: 181,73 gives
    // 10,20. Points in the margins are kept, so 100,0 gives -30,-16. A second finger's motion
    // yields no touch, but its lift reports the place it reached.
    const Case cases[] = {
        {"a click", {mouseButton(true, 181, 73), mouseButton(false, 181, 73)},
         {mouse(P::down, 10, 20), mouse(P::up, 10, 20)}},
        {"the picture's corners",
         {mouseButton(true, 160, 32), mouseButton(false, 799, 511)},
         {mouse(P::down, 0, 0), mouse(P::up, 319, 239)}},
        {"a drag off the picture",
         {mouseButton(true, 480, 272), mouseMotion(481, 275), mouseMotion(100, 0), mouseButton(false, 959, 543)},
         {mouse(P::down, 160, 120), mouse(P::moved, 160, 121), mouse(P::moved, -30, -16), mouse(P::up, 399, 255)}},
        {"the mouse moved with no button down", {mouseMotion(300, 300)}, {}},
        {"the right button, then the middle one",
         {mouseButton(true, 300, 300, SDL_BUTTON_RIGHT), mouseButton(false, 300, 300, SDL_BUTTON_RIGHT),
          mouseButton(true, 300, 300, SDL_BUTTON_MIDDLE), mouseButton(false, 300, 300, SDL_BUTTON_MIDDLE)},
         {mouse(P::down, 70, 134, true), mouse(P::up, 70, 134, true)}},
        {"the mouse SDL makes of a finger",
         {mouseButton(true, 300, 300, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          mouseButton(false, 300, 300, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
         {}},
        {"a finger, a second beside it and a third",
         {fingerEvent(SDL_FINGERDOWN, 7, 0.5f, 0.5f), fingerEvent(SDL_FINGERDOWN, 8, 0.2f, 0.2f),
          fingerEvent(SDL_FINGERDOWN, 9, 0.9f, 0.9f), fingerEvent(SDL_FINGERMOTION, 8, 0.3f, 0.3f),
          fingerEvent(SDL_FINGERMOTION, 7, 0.25f, 0.5f), fingerEvent(SDL_FINGERUP, 9, 0.9f, 0.9f),
          fingerEvent(SDL_FINGERUP, 8, 0.3f, 0.3f), fingerEvent(SDL_FINGERUP, 7, 0.25f, 0.5f)},
         {finger(P::down, 160, 120), finger(P::down, 16, 38, true), finger(P::moved, 40, 120),
          finger(P::up, 64, 65, true), finger(P::up, 40, 120)}},
        {"the next finger once the others have lifted",
         {fingerEvent(SDL_FINGERDOWN, 8, 0.17f, 0.07f)},
         {finger(P::down, 1, 3)}},
    };
    // The cases share one back end and run in order: the last one needs the fingers before it to
    // have lifted, or its finger would not count as the first.
    for (const Case& c : cases) EXPECT_EQ(touchesOf(c.events), c.touches) << c.what;
}

}  // namespace
