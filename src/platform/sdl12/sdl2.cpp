// SDL2's functions, looked up in the library sdl12-compat already loaded.
// They are looked up by hand because SDL 1.2 exports the same names.
#include "platform/sdl12/sdl2.h"

#include <dlfcn.h>

void* sdl2Symbol(const char* name) {
    // Stays loaded as long as sdl12-compat is, which is the whole run.
    static void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    return library ? dlsym(library, name) : nullptr;
}
