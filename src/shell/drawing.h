// Drawing helpers shared by the screens: part of a picture, and one line of text.
// Every text here is UTF-8 (plain ASCII, as English is, draws as before).
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

// Blits the w x h part of `src` at (srcX, srcY) with its top left corner at
// (x, y) of `dst`; nothing when either is missing.
void blitPart(SDL_Surface* src, int srcX, int srcY, int w, int h, int x, int y, SDL_Surface* dst);

// `text` rendered solid in the game's font, a new surface for the caller to
// free; null when there is no font or the text does not render.
SDL_Surface* renderText(const char* text, SDL_Color colour);

// Renders one line and blits it whole at (x, y); nothing if it cannot be rendered.
void drawTextLine(SDL_Surface* dst, TTF_Font* font, const char* text, int x, int y,
                  SDL_Color colour);

// The same within `width` pixels: a line wider than that (a long translation)
// is drawn narrower, its columns evenly thinned, so it never leaves its place.
void drawTextLineIn(SDL_Surface* dst, TTF_Font* font, const char* text, int x, int y, int width,
                    SDL_Color colour);

// Where `shown` (the translation of `english`, drawn at `englishX` in
// English) starts so that its middle stays where the English text's is.
int keptCentreX(TTF_Font* font, const char* english, const char* shown, int englishX);

// The same, centred: x = dst width / 2 - text width / 2.
void drawTextCentred(SDL_Surface* dst, TTF_Font* font, const char* text, int y, SDL_Color colour);
// Centred within `width` pixels about the middle: drawn narrower when wider.
void drawTextCentredIn(SDL_Surface* dst, TTF_Font* font, const char* text, int y, int width, SDL_Color colour);

// A prompt line on `screen`, centred at `y`: white over a dark drop shadow
// to the bottom right, readable on any picture.
void drawPrompt(const char* text, int y);

// The y of a prompt line on the screen's bottom edge.
int bottomPromptY();

// One line at twice the font's size, each of its pixels a 2 x 2 square, with
// its top left corner at (x, y); nothing if it cannot be rendered.
// With `width`, a line twice as wide as that is drawn narrower to fit it.
void drawTextDoubled(SDL_Surface* dst, TTF_Font* font, const char* text, int x, int y, SDL_Color colour,
                     int width = 0);
