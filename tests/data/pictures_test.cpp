// The built pictures as the game loads them: every file, sizes and frame layouts, palettes and colour keys.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "rules/block_set.h"

namespace {

struct Surface {
    explicit Surface(const std::string& name) : s(IMG_Load(("./graphics/" + name + ".png").c_str())) {}
    ~Surface() {
        if (s) SDL_FreeSurface(s);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    SDL_Surface* s;
};

// Palette index of the pixel at (x, y) of an 8-bit surface.
Uint8 indexAt(SDL_Surface* s, int x, int y) {
    return static_cast<Uint8*>(s->pixels)[y * s->pitch + x];
}

SDL_Color colourAt(SDL_Surface* s, int x, int y) {
    return s->format->palette->colors[indexAt(s, x, y)];
}

bool isMagenta(SDL_Color c) { return c.r == 255 && c.g == 0 && c.b == 255; }

bool sameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The index SDL_MapRGB gives for magenta, as the game computes its colour key.
Uint32 keyOf(SDL_Surface* s) { return SDL_MapRGB(s->format, 255, 0, 255); }

enum Kind { opaque, keyed };

struct Picture {
    std::string name;
    int w, h;  // 0: any size within the limits the other tests check
    Kind kind;
};

std::vector<Picture> allPictures() {
    std::vector<Picture> list;
    for (int n = 1; n <= kBlockCount; ++n) list.push_back({"block" + std::to_string(n), 12, 12, opaque});
    for (int n = 1; n <= kWallKindCount; ++n) list.push_back({"border" + std::to_string(n), 12, 12, keyed});
    for (int n = 1; n <= kGiftCount; ++n) list.push_back({"stageblock" + std::to_string(n), 0, 0, keyed});
    const Picture fixed[] = {
        {"roombackground", 320, 240, opaque},  {"stageclearkader", 0, 0, keyed}, {"hand", 0, 0, keyed},
        {"bridge", 0, 0, keyed},               {"betweenstage", 320, 240, opaque},
        {"betweenstagelevel1", 320, 240, opaque}, {"kel-player", 19 * 23, 28, keyed},
        {"kel-shadow", 0, 0, keyed},           {"kel-cloud", 60, 28, keyed},     {"kel-smallcloud", 30, 14, keyed},
        {"spaceship", 0, 0, keyed},            {"kel-fairy", 2 * 18, 22, keyed}, {"title", 320, 240, opaque},
        {"titleselector", 0, 0, keyed},        {"oldman", 320, 240, opaque},     {"paper", 320, 240, opaque},
        {"select", 0, 0, keyed},               {"optionsselect", 0, 0, keyed},   {"sdlpowered", 320, 240, opaque},
        {"tarvenic", 320, 240, opaque},
    };
    list.insert(list.end(), std::begin(fixed), std::end(fixed));
    // The pictures that carry words have a variant for each language that
    // translates them ("tarvenic.ja"), loaded as the English one is.
    const std::set<std::string> worded = {"stageclearkader", "sdlpowered", "tarvenic"};
    std::vector<Picture> variants;
    for (const auto& entry : std::filesystem::directory_iterator("./graphics")) {
        const std::string stem = entry.path().stem().string();
        const size_t dot = stem.find('.');
        if (dot == std::string::npos || !worded.count(stem.substr(0, dot))) continue;
        for (const Picture& p : list)
            if (p.name == stem.substr(0, dot)) variants.push_back({stem, p.w, p.h, p.kind});
    }
    std::sort(variants.begin(), variants.end(), [](const Picture& a, const Picture& b) { return a.name < b.name; });
    list.insert(list.end(), variants.begin(), variants.end());
    return list;
}

class EveryPicture : public ::testing::TestWithParam<Picture> {};

// Present, of its size, paletted (fast blits to the 16-bit screen), and keyed
// only where the game keys it: magenta is an exact palette entry of the keyed
// pictures and no entry at all of the opaque ones.
TEST_P(EveryPicture, LoadsWithItsSizeAndColourKey) {
    const Picture& p = GetParam();
    Surface pic(p.name);
    ASSERT_NE(pic.s, nullptr) << p.name << ": " << IMG_GetError();
    if (p.w) {
        EXPECT_EQ(pic.s->w, p.w) << p.name;
        EXPECT_EQ(pic.s->h, p.h) << p.name;
    }
    ASSERT_EQ(pic.s->format->BitsPerPixel, 8) << p.name << " is not paletted";
    ASSERT_NE(pic.s->format->palette, nullptr);
    EXPECT_EQ(pic.s->flags & SDL_SRCCOLORKEY, 0u) << p.name << " carries a key of its own";
    const SDL_Palette* pal = pic.s->format->palette;
    if (p.kind == keyed) {
        Uint32 key = keyOf(pic.s);
        ASSERT_LT(key, static_cast<Uint32>(pal->ncolors));
        EXPECT_TRUE(isMagenta(pal->colors[key])) << p.name << ": magenta maps to a different colour";
    } else {
        for (int i = 0; i < pal->ncolors; ++i)
            EXPECT_FALSE(isMagenta(pal->colors[i])) << p.name << " has magenta at palette index " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Graphics, EveryPicture, ::testing::ValuesIn(allPictures()),
                         [](const ::testing::TestParamInfo<Picture>& info) {
                             std::string n = info.param.name;
                             std::replace(n.begin(), n.end(), '-', '_');
                             std::replace(n.begin(), n.end(), '.', '_');
                             return n;
                         });

// Every picture the recipes make is one of the table, which says how the
// game loads it; none of the table is left unbuilt.
TEST(EveryPictureListed, TheBuiltFolderHoldsTheTable) {
    std::set<std::string> built, listed;
    for (const auto& entry : std::filesystem::directory_iterator("./graphics"))
        built.insert(entry.path().stem().string());
    for (const Picture& p : allPictures()) listed.insert(p.name);
    EXPECT_EQ(built, listed);
}

// Rows of '#' (not magenta) and '.' (magenta) of a rectangle of a keyed picture.
std::vector<std::string> maskOf(SDL_Surface* s, int x0, int y0, int w, int h) {
    std::vector<std::string> rows;
    for (int y = y0; y < y0 + h; ++y) {
        std::string row;
        for (int x = x0; x < x0 + w; ++x) row += isMagenta(colourAt(s, x, y)) ? '.' : '#';
        rows.push_back(row);
    }
    return rows;
}

bool anyInk(const std::vector<std::string>& rows) {
    for (const auto& r : rows)
        if (r.find('#') != std::string::npos) return true;
    return false;
}

TEST(PictureLayout, SpritesStayWhereTheScreensPutThem) {
    Surface frame("stageclearkader"), bridge("bridge"), ship("spaceship"), select("select"), shadow("kel-shadow");
    ASSERT_TRUE(frame.s && bridge.s && ship.s && select.s && shadow.s);
    // The stage clear frame at (36, 109) lies wholly on the screen.
    EXPECT_LE(36 + frame.s->w, 320);
    EXPECT_LE(109 + frame.s->h, 240);
    // The bridge from (111, 188) stays on screen; the ship is hidden at x -32.
    EXPECT_LE(111 + bridge.s->w, 320);
    EXPECT_LE(188 + bridge.s->h, 240);
    EXPECT_LE(ship.s->w, 32);
    // select.png fits the 14-pixel rows of room select and stays clear of the
    // next letter on the password grid (letters 35 px apart).
    EXPECT_LE(select.s->w, 16);
    EXPECT_LE(select.s->h, 10);
    // The shadow, at (x + 1, y + 26), lies under a 23-pixel frame.
    EXPECT_LE(1 + shadow.s->w, 23);
}

TEST(PictureLayout, HandPointsWithItsTopLeftPixel) {
    Surface hand("hand");
    ASSERT_NE(hand.s, nullptr);
    EXPECT_FALSE(isMagenta(colourAt(hand.s, 0, 0)));
}

// The story is typed from (50, 50) onto the scroll of the old man's room: the
// field inside the scroll's inner frame is one calm colour, with nothing of
// the scene (his hat, say) reaching into it.
TEST(PictureLayout, StoryScrollIsClearForTheText) {
    Surface room("oldman");
    ASSERT_NE(room.s, nullptr);
    SDL_Color field = colourAt(room.s, 50, 50);
    for (int y = 42; y <= 153; ++y)
        for (int x = 42; x <= 291; ++x)
            ASSERT_TRUE(sameColour(colourAt(room.s, x, y), field)) << "at " << x << "," << y;
}

// Over the light blocks (the ivory X above all) the white hand shows by its
// outline: two dark pixels deep across and down (a light pixel is three steps
// from the transparent around), wherever the picture leaves room for it: that
// is everywhere but against its top and left edges, by the tip.
TEST(PictureLayout, HandHasADarkOutlineTwoPixelsDeep) {
    Surface hand("hand");
    ASSERT_NE(hand.s, nullptr);
    const int w = hand.s->w, h = hand.s->h;
    auto key = [&](int x, int y) {
        return x < 0 || y < 0 || x >= w || y >= h || isMagenta(colourAt(hand.s, x, y));
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (key(x, y)) continue;
            SDL_Color c = colourAt(hand.s, x, y);
            if (c.r * 299 + c.g * 587 + c.b * 114 < 80 * 1000) continue;  // dark: outline
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    if (std::abs(dx) + std::abs(dy) > 2) continue;
                    if (x + dx < 0 || y + dy < 0) continue;  // no room there
                    EXPECT_FALSE(key(x + dx, y + dy))
                        << "light pixel " << x << "," << y << " is near the edge at " << x + dx << ","
                        << y + dy;
                }
        }
}

TEST(PictureLayout, EveryFrameOfTheStripsIsDrawnAndStandsOnItsFeet) {
    Surface player("kel-player"), fairy("kel-fairy");
    ASSERT_TRUE(player.s && fairy.s);
    for (int f = 0; f < 19; ++f) {
        auto rows = maskOf(player.s, 23 * f, 0, 23, 28);
        EXPECT_TRUE(anyInk(rows)) << "player frame " << f << " is empty";
        EXPECT_NE(rows[27].find('#'), std::string::npos) << "player frame " << f << " floats above y + 28";
    }
    // Walking left is walking right mirrored: frame 12 shows step 0 as frame 1 does.
    for (int f = 1; f <= 6; ++f) {
        auto right = maskOf(player.s, 23 * f, 0, 23, 28), left = maskOf(player.s, 23 * (13 - f), 0, 23, 28);
        for (auto& row : right) std::reverse(row.begin(), row.end());
        EXPECT_EQ(right, left) << "frame " << 13 - f << " is not frame " << f << " mirrored";
    }
    for (int f = 0; f < 2; ++f) EXPECT_TRUE(anyInk(maskOf(fairy.s, 18 * f, 0, 18, 22))) << "fairy frame " << f;
}

// The block tiles: one face colour each, far enough apart to tell them apart.
// The face is read above the carved mark, which fills the tile's middle.
TEST(PictureLayout, BlockColoursAreClearlyDifferent) {
    std::vector<SDL_Color> faces;
    for (int n = 1; n <= kBlockCount; ++n) {
        Surface tile("block" + std::to_string(n));
        ASSERT_NE(tile.s, nullptr);
        faces.push_back(colourAt(tile.s, 6, 1));
    }
    for (size_t a = 0; a < faces.size(); ++a)
        for (size_t b = a + 1; b < faces.size(); ++b) {
            int dr = faces[a].r - faces[b].r, dg = faces[a].g - faces[b].g, db = faces[a].b - faces[b].b;
            EXPECT_GT(dr * dr + dg * dg + db * db, 60 * 60) << "block" << a + 1 << " and block" << b + 1;
        }
}

// Normal form of a cell pattern under the 8 turns and mirrors, to compare shapes.
std::vector<std::string> canonical(std::vector<std::string> cells) {
    std::vector<std::vector<std::string>> forms;
    for (int mirror = 0; mirror < 2; ++mirror) {
        for (int turn = 0; turn < 4; ++turn) {
            forms.push_back(cells);
            std::vector<std::string> turned(cells[0].size(), std::string(cells.size(), '.'));
            for (size_t r = 0; r < cells.size(); ++r)
                for (size_t c = 0; c < cells[0].size(); ++c) turned[c][cells.size() - 1 - r] = cells[r][c];
            cells = turned;
        }
        for (auto& row : cells) std::reverse(row.begin(), row.end());
    }
    return *std::min_element(forms.begin(), forms.end());
}

// Each gift shows its block's shape (stageblock n is block kStartingBlocks + n)
// in that block's tile colour, one 12-pixel tile a cell inside a 1-pixel outline.
TEST(PictureLayout, GiftsShowTheirBlocksShapeInItsColour) {
    const struct {
        int gift, block;
        std::vector<std::string> shape;
    } gifts[] = {
        {1, 4, {"#####"}},                 // I
        {2, 5, {".#", "##", ".#", ".#"}},  // Y
        {3, 6, {".#", ".#", "##", "#."}},  // N
        {4, 7, {"#..", "#..", "###"}},     // V
        {5, 8, {"#.#", "###"}},            // U
        {6, 9, {"##.", ".#.", ".##"}},     // Z
        {7, 10, {".##", "##.", ".#."}},    // F
        {8, 11, {"#..", "##.", ".##"}},    // W
        {9, 12, {".#.", "###", ".#."}},    // X
        {10, 13, {"##", "##"}},            // the square
    };
    for (const auto& g : gifts) {
        Surface pic("stageblock" + std::to_string(g.gift)), tile("block" + std::to_string(g.block));
        ASSERT_TRUE(pic.s && tile.s) << g.gift;
        ASSERT_EQ((pic.s->w - 2) % 12, 0) << "stageblock" << g.gift;
        ASSERT_EQ((pic.s->h - 2) % 12, 0) << "stageblock" << g.gift;
        std::vector<std::string> cells;
        for (int y = 1; y + 12 <= pic.s->h; y += 12) {
            std::string row;
            for (int x = 1; x + 12 <= pic.s->w; x += 12) {
                bool filled = !isMagenta(colourAt(pic.s, x + 6, y + 6));
                if (filled) {
                    EXPECT_TRUE(sameColour(colourAt(pic.s, x + 6, y + 6), colourAt(tile.s, 6, 6)))
                        << "stageblock" << g.gift << " is not in block" << g.block << "'s colour";
                }
                row += filled ? '#' : '.';
            }
            cells.push_back(row);
        }
        EXPECT_EQ(canonical(cells), canonical(g.shape)) << "stageblock" << g.gift;
        // It falls centred onto the character's head at y 167.
        EXPECT_GE(160 - pic.s->w / 2, 0);
        EXPECT_LT(pic.s->h, 167);
    }
}

}  // namespace
