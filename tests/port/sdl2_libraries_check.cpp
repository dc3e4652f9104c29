// Checks a cross build's SDL2 libraries the way the game uses them: SDL2
// from the device opens a window, audio and the pads; the static SDL2_image,
// SDL2_mixer and SDL2_ttf load a PNG, a WAV and an Ogg Vorbis file and
// draw text. Run with SDL's dummy drivers; exits 1 with the reason on
// standard error.
//
//   sdl2_libraries_check PICTURE.png SOUND.wav MUSIC.ogg FONT.ttf
//
// PICTURE is 4×2 pixels: magenta at the top left, (12, 34, 56) at the
// bottom right. MUSIC lasts half a second.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const char* why)
{
    std::fprintf(stderr, "sdl2_libraries_check: %s: %s\n", what, why);
    std::exit(1);
}

void printVersion(const char* name, const SDL_version* v)
{
    std::printf("%s %d.%d.%d\n", name, v->major, v->minor, v->patch);
}

// The colour at (x, y) of any surface, as 0xRRGGBB.
Uint32 colourAt(SDL_Surface* surface, int x, int y)
{
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0);
    if (!rgb)
        fail("converting the picture", SDL_GetError());
    Uint32 pixel = static_cast<Uint32*>(rgb->pixels)[y * rgb->pitch / 4 + x] & 0xffffff;
    SDL_FreeSurface(rgb);
    return pixel;
}

void checkPicture(const char* path)
{
    SDL_Surface* picture = IMG_Load(path);
    if (!picture)
        fail(path, IMG_GetError());
    if (picture->w != 4 || picture->h != 2)
        fail(path, "not 4x2 pixels");
    if (colourAt(picture, 0, 0) != 0xff00ff || colourAt(picture, 3, 1) != 0x0c2238)
        fail(path, "wrong colours");
    SDL_FreeSurface(picture);
}

void checkSound(const char* wav, const char* ogg)
{
    if (!(Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG))
        fail("Ogg Vorbis support", Mix_GetError());
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0)
        fail("opening the audio device", Mix_GetError());
    Mix_Chunk* effect = Mix_LoadWAV(wav);
    if (!effect)
        fail(wav, Mix_GetError());
    if (Mix_PlayChannel(-1, effect, 0) < 0)
        fail("playing the sound", Mix_GetError());

    // The whole music decoded: half a second at 22050 Hz, 2 channels of 16 bits.
    Mix_Chunk* decoded = Mix_LoadWAV(ogg);
    if (!decoded)
        fail(ogg, Mix_GetError());
    const Uint32 expected = 22050 * 2 * 2 / 2;
    if (decoded->alen < expected * 9 / 10 || decoded->alen > expected * 11 / 10)
        fail(ogg, "decoded to the wrong length");
    Mix_FreeChunk(decoded);

    Mix_Music* music = Mix_LoadMUS(ogg);
    if (!music)
        fail(ogg, Mix_GetError());
    if (Mix_GetMusicType(music) != MUS_OGG)
        fail(ogg, "not read as Ogg Vorbis");
    if (Mix_PlayMusic(music, -1) != 0)
        fail("playing the music", Mix_GetError());
    SDL_Delay(200);
    if (!Mix_PlayingMusic())
        fail("playing the music", "stopped");
    Mix_HaltMusic();
    Mix_FreeMusic(music);
    Mix_HaltChannel(-1);
    Mix_FreeChunk(effect);
    Mix_CloseAudio();
    Mix_Quit();
}

void checkText(const char* path, SDL_Surface* screen)
{
    if (TTF_Init() != 0)
        fail("TTF_Init", TTF_GetError());
    TTF_Font* font = TTF_OpenFont(path, 25);
    if (!font)
        fail(path, TTF_GetError());
    SDL_Surface* text = TTF_RenderText_Solid(font, "Pentavale", SDL_Color{255, 255, 255, 255});
    if (!text)
        fail("rendering text", TTF_GetError());
    int ink = 0;
    for (int y = 0; y < text->h; ++y)
        for (int x = 0; x < text->w; ++x)
            ink += static_cast<Uint8*>(text->pixels)[y * text->pitch + x] != 0;
    if (ink == 0)
        fail("rendering text", "no ink");
    SDL_BlitSurface(text, nullptr, screen, nullptr);
    SDL_FreeSurface(text);
    TTF_CloseFont(font);
    TTF_Quit();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s PICTURE.png SOUND.wav MUSIC.ogg FONT.ttf\n", argv[0]);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_GAMECONTROLLER) != 0)
        fail("SDL_Init", SDL_GetError());
    SDL_version linked;
    SDL_GetVersion(&linked);
    printVersion("SDL2", &linked);
    printVersion("SDL2_image", IMG_Linked_Version());
    printVersion("SDL2_mixer", Mix_Linked_Version());
    printVersion("SDL2_ttf", TTF_Linked_Version());

    SDL_Window* window = SDL_CreateWindow("check", 0, 0, 320, 240, 0);
    if (!window)
        fail("opening a window", SDL_GetError());
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    if (!screen)
        fail("the window's surface", SDL_GetError());

    checkPicture(argv[1]);
    checkSound(argv[2], argv[3]);
    checkText(argv[4], screen);
    if (SDL_UpdateWindowSurface(window) != 0)
        fail("showing the window", SDL_GetError());

    SDL_DestroyWindow(window);
    SDL_Quit();
    std::printf("all checks passed\n");
    return 0;
}
