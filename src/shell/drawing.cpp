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

void drawTextLineIn(SDL_Surface* dst, TTF_Font* font, const char* text, int x, int y, int width,
                    SDL_Color colour) {
    if (!dst || !font) return;
    SDL_Surface* rendered = TTF_RenderUTF8_Solid(font, text, colour);
    if (!rendered) return;
    // A width of 0 or less sets no limit: the line is blitted whole.
    if (rendered->w <= width || width <= 0) {
        SDL_Rect at = {Sint16(x), Sint16(y), 0, 0};
        SDL_BlitSurface(rendered, nullptr, dst, &at);
        SDL_FreeSurface(rendered);
        return;
    }
    // Solid text is 8 bits a pixel, 0 the background: column i of the
    // narrower line takes the rendered column nearest its place.
    const Uint32 ink = SDL_MapRGB(dst->format, colour.r, colour.g, colour.b);
    SDL_LockSurface(rendered);
    for (int j = 0; j < rendered->h; ++j) {
        // Rows are pitch bytes apart, which can be more than the width because SDL may pad them.
        const Uint8* row = static_cast<const Uint8*>(rendered->pixels) + j * rendered->pitch;
        for (int i = 0; i < width; ++i) {
            if (!row[i * rendered->w / width]) continue;
            SDL_Rect dot = {Sint16(x + i), Sint16(y + j), 1, 1};
            SDL_FillRect(dst, &dot, ink);
        }
    }
    SDL_UnlockSurface(rendered);
    SDL_FreeSurface(rendered);
}

// English 60 wide at x 100 has its middle at 130, so a translation 90 wide starts at 130 - 45 =
// 85. With no font, or when either text cannot be measured, the English place is kept.
int keptCentreX(TTF_Font* font, const char* english, const char* shown, int englishX) {
    int englishW = 0, shownW = 0;
    if (!font || TTF_SizeUTF8(font, english, &englishW, nullptr) != 0 ||
        TTF_SizeUTF8(font, shown, &shownW, nullptr) != 0)
        return englishX;
    return englishX + englishW / 2 - shownW / 2;
}

void drawPrompt(const char* text, int y) {
    if (!screen || !font) return;
    int w = 0;
    if (TTF_SizeUTF8(font, text, &w, nullptr) != 0) return;
    // A line wider than the screen (its shadow included) is drawn narrower.
    const int room = screen->w - 2;
    // On a screen 320 wide, room is 318: a text 100 wide starts at 160 - 50 = 110, while one 400
    // wide starts at 0 and is thinned to 318 columns, its shadow ending at column 318.
    const int x = w > room ? 0 : screen->w / 2 - w / 2;
    // The shadow goes first, so that the white text covers it where they overlap.
    drawTextLineIn(screen, font, text, x + 1, y + 1, room, SDL_Color{0x1c, 0x16, 0x26, 0});
    drawTextLineIn(screen, font, text, x, y, room, SDL_Color{255, 255, 255, 0});
}

// The last 1 keeps a row free for the shadow, which drawPrompt puts one pixel lower: with a height
// of 240 and a font of 15 the text starts at 224 and its shadow ends on row 239.
int bottomPromptY() { return (screen ? screen->h : kScreenHeight) - (font ? TTF_FontHeight(font) : 15) - 1; }

void drawTextCentred(SDL_Surface* dst, TTF_Font* font, const char* text, int y, SDL_Color colour) {
    if (!dst || !font) return;
    SDL_Surface* rendered = TTF_RenderUTF8_Solid(font, text, colour);
    if (!rendered) return;
    // A text wider than `dst` gets a negative x, and the blit clips it at both sides.
    SDL_Rect at = {Sint16(dst->w / 2 - rendered->w / 2), Sint16(y), 0, 0};
    SDL_BlitSurface(rendered, nullptr, dst, &at);
    SDL_FreeSurface(rendered);
}

void drawTextCentredIn(SDL_Surface* dst, TTF_Font* font, const char* text, int y, int width, SDL_Color colour) {
    if (!dst || !font) return;
    int w = 0;
    if (TTF_SizeUTF8(font, text, &w, nullptr) != 0) return;
    if (w <= width) return drawTextCentred(dst, font, text, y, colour);
    // The narrowed line fills the width exactly, so it is the width that is centred: 200 pixels on
    // a surface 320 wide start at 60.
    drawTextLineIn(dst, font, text, dst->w / 2 - width / 2, y, width, colour);
}

void drawTextDoubled(SDL_Surface* dst, TTF_Font* font, const char* text, int x, int y, SDL_Color colour,
                     int width) {
    if (!dst || !font) return;
    SDL_Surface* rendered = TTF_RenderUTF8_Solid(font, text, colour);
    if (!rendered) return;
    const Uint32 ink = SDL_MapRGB(dst->format, colour.r, colour.g, colour.b);
    // Solid text is 8 bits a pixel, 0 the background.
    SDL_LockSurface(rendered);
    for (int j = 0; j < rendered->h; ++j) {
        const Uint8* row = static_cast<const Uint8*>(rendered->pixels) + j * rendered->pitch;
        // The doubled width is what must fit: a text 80 wide needs 160, so with a width of 124 it
        // is narrowed, and with 160 or more it is not.
        if (width > 0 && 2 * rendered->w > width) {
            // Too wide: each column of the place takes the nearest rendered one.
            for (int i = 0; i < width; ++i) {
                // With 80 columns in 124 pixels, i = 0 to 5 read columns 0, 0, 1, 1, 2, 3: some
                // columns show twice and others once. Only the width shrinks; each bar is still 2
                // high.
                if (!row[i * rendered->w / width]) continue;
                SDL_Rect bar = {Sint16(x + i), Sint16(y + 2 * j), 1, 2};
                SDL_FillRect(dst, &bar, ink);
            }
            continue;
        }
        for (int i = 0; i < rendered->w; ++i) {
            if (!row[i]) continue;
            SDL_Rect square = {Sint16(x + 2 * i), Sint16(y + 2 * j), 2, 2};
            SDL_FillRect(dst, &square, ink);
        }
    }
    SDL_UnlockSurface(rendered);
    SDL_FreeSurface(rendered);
}
