// Linked into every test program: headless SDL drivers, English, and the leak
// checker's list of allocations the system libraries keep until exit.
#include <cstdlib>
#include <initializer_list>

namespace {
struct Headless {
    Headless() {
        for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER"}) {
            if (std::getenv(name)) continue;
#ifdef _WIN32
            _putenv_s(name, "dummy");
#else
            setenv(name, "dummy", 0);
#endif
        }
#ifndef _WIN32
        // The tests read the game in English whatever the machine's locale
        // (a test of the language choice sets its own).
        setenv("LANGUAGE", "en", 1);
#endif
    }
} headless;
}  // namespace

// SDL2 and the audio and font stacks keep some allocations until the
// process ends; leaks of the game's own objects are still reported.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2-2.0.so\n"
           "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n"
           "leak:libasound.so\n"
           "leak:libpulse\n";
}
