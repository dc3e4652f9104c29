// Cross-built for Windows: proves the static SDL2 libraries work together by
// opening a window, loading a PNG, a WAV and Ogg music and drawing a text.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <string>

// Raised by check() alone. Most failures are only counted, so one run reports on as many libraries
// as it can, and main turns the total into the exit status.
static int failures = 0;

// Prints one line for each check and hands ok back, so that a caller can skip the steps that
// depend on it. Calls with a constant true only report a value and cannot fail.
static bool check(bool ok, const char* what, const std::string& detail = "") {
  std::printf("%s %s%s%s\n", ok ? "ok" : "FAILED", what, detail.empty() ? "" : ": ", detail.c_str());
  if (!ok) ++failures;
  return ok;
}

// A call's check: SDL's error text (which the image, mixer and font
// libraries share) is read after the call, and shown only when it failed.
static bool expect(bool ok, const char* what) { return check(ok, what, ok ? "" : SDL_GetError()); }

// Gives a pixel as 0xRRGGBBAA whatever the surface's own format, so opaque red is 0xff0000ff. A
// failed conversion gives 0, the same as fully transparent black.
static Uint32 pixelAt(SDL_Surface* s, int x, int y) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return 0;
  Uint8 r, g, b, a;
  // The pitch is in bytes and a converted pixel takes 4, hence the division before x is added.
  Uint32 raw = static_cast<Uint32*>(rgba->pixels)[y * rgba->pitch / 4 + x];
  SDL_GetRGBA(raw, rgba->format, &r, &g, &b, &a);
  SDL_FreeSurface(rgba);
  return Uint32(r) << 24 | Uint32(g) << 16 | Uint32(b) << 8 | a;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: libs_check FOLDER  (holding picture.png, effect.wav, music.ogg, font.ttf)\n");
    return 2;
  }
  const std::string dir = std::string(argv[1]) + "/";
  // Ends the run at once, since nothing further can work without SDL; exit status 2 is kept for a
  // wrong call.
  if (!expect(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) == 0, "SDL_Init")) return 1;
  SDL_version v;
  SDL_GetVersion(&v);
  check(true, "SDL", std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch) +
                         ", video " + SDL_GetCurrentVideoDriver());
  check(true, "folder", argv[1]);
  char* base = SDL_GetBasePath();
  if (base) check(true, "base path", base);
  else expect(false, "base path");
  SDL_free(base);

  SDL_Window* window = SDL_CreateWindow("libs_check", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 320, 240, 0);
  // This surface belongs to the window and goes with it, so it is not freed below.
  SDL_Surface* screen = window ? SDL_GetWindowSurface(window) : nullptr;
  expect(screen != nullptr, "window");

  // The picture: 16x8, its top left pixel opaque red, its bottom right half transparent blue.
  IMG_Init(IMG_INIT_PNG);
  SDL_Surface* picture = IMG_Load((dir + "picture.png").c_str());
  if (expect(picture != nullptr, "PNG")) {
    char detail[64];
    std::snprintf(detail, sizeof detail, "%dx%d, %08x %08x", picture->w, picture->h,
                  unsigned(pixelAt(picture, 0, 0)), unsigned(pixelAt(picture, 15, 7)));
    // 0x0000ff80 is full blue with alpha 0x80, or 128 of 255: this shows that the alpha channel
    // survives loading, not just the colours.
    check(picture->w == 16 && picture->h == 8 && pixelAt(picture, 0, 0) == 0xff0000ff &&
              pixelAt(picture, 15, 7) == 0x0000ff80,
          "PNG pixels", detail);
    if (screen) SDL_BlitSurface(picture, nullptr, screen, nullptr);
  }

  if (expect(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0, "audio")) {
    check(true, "audio driver", SDL_GetCurrentAudioDriver());
    Mix_Init(MIX_INIT_OGG);
    Mix_Chunk* effect = Mix_LoadWAV((dir + "effect.wav").c_str());
    if (expect(effect != nullptr, "WAV")) {
      // Channel -1 asks for the first free one; the call returns the channel used, or -1 on
      // failure.
      check(effect->alen > 0 && Mix_PlayChannel(-1, effect, 0) >= 0, "WAV plays", std::to_string(effect->alen) + " bytes");
    }
    Mix_Music* music = Mix_LoadMUS((dir + "music.ogg").c_str());
    if (expect(music != nullptr, "Ogg")) {
      expect(Mix_GetMusicType(music) == MUS_OGG && Mix_PlayMusic(music, 0) == 0, "Ogg plays");
      // Lets the mixer decode for a while, so the next check also catches music that starts and
      // then breaks off. The file must therefore last longer than 200 ms.
      SDL_Delay(200);
      check(Mix_PlayingMusic() != 0, "Ogg still playing");
      Mix_HaltMusic();
      Mix_FreeMusic(music);
    }
    // Playback stops before the chunk is freed, and both are freed while the mixer is still open.
    Mix_HaltChannel(-1);
    if (effect) Mix_FreeChunk(effect);
    Mix_CloseAudio();
  }

  if (expect(TTF_Init() == 0, "TTF_Init")) {
    TTF_Font* font = TTF_OpenFont((dir + "font.ttf").c_str(), 16);
    if (expect(font != nullptr, "TTF")) {
      SDL_Surface* text = TTF_RenderUTF8_Blended(font, u8"J\u00fcrgen", SDL_Color{255, 255, 255, 255});
      // Blended text carries its shape in the alpha byte, so pixels with alpha above 128 count as
      // ink. Needing more than 20 rejects a surface that was made but left blank.
      int inked = 0;
      if (text) {
        for (int y = 0; y < text->h; ++y)
          for (int x = 0; x < text->w; ++x) inked += (pixelAt(text, x, y) & 0xff) > 128;
        if (screen) SDL_BlitSurface(text, nullptr, screen, nullptr);
      }
      check(text != nullptr && inked > 20, "text", text ? std::to_string(text->w) + "x" + std::to_string(text->h) +
                                                             ", " + std::to_string(inked) + " pixels inked"
                                                       : TTF_GetError());
      SDL_FreeSurface(text);
      TTF_CloseFont(font);
    }
    TTF_Quit();
  }

  // The blits above only changed the window's surface in memory; this call shows it.
  if (window) expect(SDL_UpdateWindowSurface(window) == 0, "window update");
  SDL_FreeSurface(picture);
  SDL_DestroyWindow(window);
  // The libraries built on SDL are shut down before SDL itself.
  IMG_Quit();
  Mix_Quit();
  SDL_Quit();
  std::printf("%d failed\n", failures);
  return failures ? 1 : 0;
}
