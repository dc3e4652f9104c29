/* Preloaded into the installed game by the clean-root check: a gamepad of
   SDL2's virtual-joystick driver, in the SDL2 the game links,
   driven by lines read from the FIFO named by PV_PAD_FIFO: "plug", then
   "down N" and "up N" for SDL's game-controller button N. */
#include <dlfcn.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* SDL2's SDL_VirtualJoystickDesc, as far as it is filled here. */
struct VirtualJoystickDesc {
    uint16_t version, type, naxes, nbuttons, nhats, vendor, product, padding;
    uint32_t buttonMask, axisMask;
    const char* name;
    void* userdata;
    void* callbacks[6];
};

static void* sdl2(const char* name) {
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    return library ? dlsym(library, name) : NULL;
}

static void* plugIn(void) {
    int (*attach)(const struct VirtualJoystickDesc*) = sdl2("SDL_JoystickAttachVirtualEx");
    void* (*open)(int) = sdl2("SDL_JoystickOpen");
    struct VirtualJoystickDesc desc;
    memset(&desc, 0, sizeof desc);
    desc.version = 1;
    desc.type = 1; /* a game controller, mapped by SDL as its standard layout */
    desc.naxes = 6;
    desc.nbuttons = 15;
    desc.vendor = 0x1209;
    desc.product = 1;
    desc.name = "Virtual pad";
    int index = attach ? attach(&desc) : -1;
    void* joystick = index >= 0 && open ? open(index) : NULL;
    fprintf(stderr, "pad_preload: %s\n", joystick ? "plugged in" : "no virtual pad");
    return joystick;
}

static void* readCommands(void* unused) {
    (void)unused;
    FILE* commands = fopen(getenv("PV_PAD_FIFO"), "r");
    if (!commands) return NULL;
    void* joystick = NULL;
    char line[64];
    int button;
    while (fgets(line, sizeof line, commands)) {
        if (strncmp(line, "plug", 4) == 0) {
            joystick = plugIn();
        } else if (joystick && (sscanf(line, "down %d", &button) == 1 || sscanf(line, "up %d", &button) == 1)) {
            int (*set)(void*, int, uint8_t) = sdl2("SDL_JoystickSetVirtualButton");
            if (set) set(joystick, button, line[0] == 'd');
        }
    }
    fclose(commands);
    return NULL;
}

__attribute__((constructor)) static void start(void) {
    if (!getenv("PV_PAD_FIFO")) return;
    pthread_t thread;
    if (pthread_create(&thread, NULL, readCommands, NULL) == 0) pthread_detach(thread);
}
