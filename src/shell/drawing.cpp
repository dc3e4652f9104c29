// Partial blits and one-line text, drawn the same way by every screen.
#include "shell/drawing.h"

#include "shell/globals.h"

void blitPart(SDL_Surface* src, int srcX, int srcY, int w, int h, int x, int y, SDL_Surface* dst) {
    if (!src || !dst) return;
    SDL_Rect part = {Sint16(srcX), Sint16(srcY), Uint16(w), Uint16(h)};
    SDL_Rect at = {Sint16(x), Sint16(y), 0, 0};
    SDL_BlitSurface(src, &part, dst, &at);
}

SDL_Surface* renderText(const char* text, SDL_Color colour) {
    return font ? TTF_RenderUTF8_Solid(font, text, colour) : nullptr;
}

void drawTextLine(SDL_Surface* dst, TTF_Font* font, const char* text, int x, int y,
                  SDL_Color colour) {
    if (!dst || !font) return;
    SDL_Surface* rendered = TTF_RenderUTF8_Solid(font, text, colour);
    if (!rendered) return;
    SDL_Rect at = {Sint16(x), Sint16(y), 0, 0};
    SDL_BlitSurface(rendered, nullptr, dst, &at);
    SDL_FreeSurface(rendered);
}

void drawPrompt(const char* text, int y) {
    if (!screen || !font) return;
    int w = 0;
    if (TTF_SizeUTF8(font, text, &w, nullptr) != 0) return;
    const int x = screen->w / 2 - w / 2;
    drawTextLine(screen, font, text, x + 1, y + 1, SDL_Color{0x1c, 0x16, 0x26, 0});
    drawTextLine(screen, font, text, x, y, SDL_Color{255, 255, 255, 0});
}

int bottomPromptY() { return (screen ? screen->h : 240) - (font ? TTF_FontHeight(font) : 15) - 1; }

void drawTextCentred(SDL_Surface* dst, TTF_Font* font, const char* text, int y, SDL_Color colour) {
    if (!dst || !font) return;
    SDL_Surface* rendered = TTF_RenderUTF8_Solid(font, text, colour);
    if (!rendered) return;
    SDL_Rect at = {Sint16(dst->w / 2 - rendered->w / 2), Sint16(y), 0, 0};
    SDL_BlitSurface(rendered, nullptr, dst, &at);
    SDL_FreeSurface(rendered);
}

void drawTextDoubled(SDL_Surface* dst, TTF_Font* font, const char* text, int x, int y, SDL_Color colour) {
    if (!dst || !font) return;
    SDL_Surface* rendered = TTF_RenderUTF8_Solid(font, text, colour);
    if (!rendered) return;
    const Uint32 ink = SDL_MapRGB(dst->format, colour.r, colour.g, colour.b);
    // Solid text is 8 bits a pixel, 0 the background.
    SDL_LockSurface(rendered);
    for (int j = 0; j < rendered->h; ++j) {
        const Uint8* row = static_cast<const Uint8*>(rendered->pixels) + j * rendered->pitch;
        for (int i = 0; i < rendered->w; ++i) {
            if (!row[i]) continue;
            SDL_Rect square = {Sint16(x + 2 * i), Sint16(y + 2 * j), 2, 2};
            SDL_FillRect(dst, &square, ink);
        }
    }
    SDL_UnlockSurface(rendered);
    SDL_FreeSurface(rendered);
}
