# The old man's story scene and the two intro logo cards.
import numpy as np

from _shared import N_, bevel_box, block_tile, text, translations, worded
from pixelart import Img


# Row of the tip of the old man's hat on the story screen.
OLD_MAN_HAT_TIP_Y = 164


def old_man(art, img, x, y):
    """The old storyteller, seated, facing right; (x, y) is the tip of his hat."""
    c = art.c
    fig = Img(np.zeros((96, 84), np.uint8))
    ox = 34  # hat tip column inside the figure
    # Robe: a wide bell, lit on the left.
    fig.poly([(ox - 8, 34), (ox + 14, 34), (ox + 34, 96), (ox - 30, 96)], c("n_2"))
    fig.poly([(ox - 8, 34), (ox + 2, 34), (ox - 10, 96), (ox - 30, 96)], c("n_1"))
    fig.poly([(ox - 4, 40), (ox - 1, 40), (ox - 16, 96), (ox - 20, 96)], c("n_hi"))
    # Arm and hand resting on a staff.
    fig.poly([(ox + 8, 44), (ox + 16, 46), (ox + 30, 66), (ox + 24, 70)], c("n_3"))
    fig.rect(ox + 33, 32, 3, 64, c("wo_2"))
    fig.vline(ox + 33, 32, 64, c("wo_hi"))
    fig.ellipse(ox + 34.5, 31, 4, 4, c("t_1"))
    fig.put(ox + 33, 29, c("t_hi"))
    fig.ellipse(ox + 30, 66, 4, 3.5, c("sk_1"))
    # Head: face, long white beard, bushy brows.
    fig.ellipse(ox + 3, 31, 10, 9, c("sk_1"))
    fig.ellipse(ox + 1, 29, 6, 5, c("sk_hi"))
    fig.poly([(ox - 8, 33), (ox + 14, 33), (ox + 8, 64), (ox + 2, 70), (ox - 4, 60)], c("grey1"))
    fig.poly([(ox - 8, 33), (ox + 2, 33), (ox - 1, 62), (ox - 4, 60)], c("white"))
    fig.poly([(ox + 6, 40), (ox + 12, 36), (ox + 10, 56)], c("grey2"))
    fig.rect(ox + 6, 26, 5, 2, c("white"))
    fig.rect(ox + 8, 28, 2, 2, c("ink"))
    fig.rect(ox + 11, 30, 2, 3, c("sk_2"))
    # The pointed hat, its brim over the brows.
    fig.poly([(ox, 0), (ox + 12, 22), (ox - 10, 22)], c("n_2"))
    fig.poly([(ox, 0), (ox + 1, 22), (ox - 10, 22)], c("n_1"))
    fig.rect(ox - 14, 21, 30, 4, c("n_3"))
    fig.hline(ox - 14, 21, 30, c("n_1"))
    for sx, sy in ((ox - 3, 12), (ox + 4, 17)):
        fig.put(sx, sy, c("t_hi"))
    img.paste(fig.outline(c("ink")), x - ox - 1, y - 1)


def oldman(art):
    """The story scene: a warm room, a speech scroll over the upper part, the old man below left."""
    c = art.c
    img = art.canvas(320, 240, "wo_2")
    # Plank wall and floor.
    for x in range(0, 320, 16):
        img.rect(x, 0, 16, 214, c("wo_2"))
        img.vline(x, 0, 214, c("wo_3")).vline(x + 1, 0, 214, c("wo_1"))
        img.put(x + 7, 40 + (x * 13) % 150, c("wo_3"))
    img.rect(0, 214, 320, 26, c("wo_1"))
    img.hline(0, 214, 320, c("ink")).hline(0, 215, 320, c("wo_hi"))
    for x in range(0, 320, 24):
        img.vline(x + (0 if x % 48 else 12), 216, 24, c("wo_2"))
    # A shelf of books in the block colours.
    img.rect(272, 160, 44, 4, c("wo_3")).rect(272, 196, 44, 4, c("wo_3"))
    for i, fam in enumerate("plivnuyw"):
        bx = 274 + i * 5
        img.rect(bx, 166 + (i % 3), 4, 30 - (i % 3), c(fam + "_1"))
        img.vline(bx, 166 + (i % 3), 30 - (i % 3), c(fam + "_hi"))
        img.rect(bx, 202, 4, 10, c(fam + "_2"))
    # The speech scroll: a calm, light field for the black story text from (50, 50),
    # its tail pointing down at the old man's face.
    bevel_box(art, img, 36, 36, 262, 124, ("ink", "pa_hi", "pa_1", "pa_2"))
    img.poly([(88, 158), (110, 158), (82, 188)], c("ink"))
    img.poly([(90, 157), (107, 157), (84, 184)], c("pa_1"))
    img.frame(41, 41, 252, 114, c("pa_2"))
    # He sits low enough for the tip of his hat to stay clear of the scroll's
    # bottom edge (y 159); the hem of his robe goes below the screen.
    old_man(art, img, 64, OLD_MAN_HAT_TIP_Y)
    return img


POWERED_BY = N_("powered by")
GAMES = N_("games")


def small_words(art, words, translation, colour):
    """The small lettering of a card: the English words, or their translation."""
    if translation is None:
        return text(art, "small", words, colour)
    return worded(art, "small", translation, colour, width=320)


def logo_sdl(art, translation=None):
    """Our own card for the library the game runs on."""
    c = art.c
    img = art.canvas(320, 240, "ink")
    img.dither(0, 0, 320, 240, [c("fl_3"), c("ink"), c("fl_4")])
    small = small_words(art, POWERED_BY, translation, "grey1")
    img.paste(small, (320 - small.w) // 2, 70)
    words = text(art, "big", "SDL", "i_1", outline="i_3", scale=3)
    glossy = words.a[: words.h // 2]
    glossy[glossy == c("i_1")] = c("i_hi")
    img.paste(words, (320 - words.w) // 2, 92)
    for i, n in enumerate((4, 5, 6, 8, 1, 2, 3, 7)):
        img.paste(block_tile(art, n), 112 + 12 * i, 146)
    return img


def logo_tarvenic(art, translation=None):
    """The studio card: a badge with a T of blocks over the name."""
    c = art.c
    img = art.canvas(320, 240, "cream")
    img.dither(0, 0, 320, 240, [c("pa_hi"), c("cream"), c("pa_1")])
    img.ellipse(160, 84, 34, 34, c("ink"))
    img.ellipse(160, 84, 32, 32, c("wo_1"))
    img.ellipse(160, 84, 29, 29, c("pa_hi"))
    for cx, cy in ((-1, -1), (0, -1), (1, -1), (0, 0), (0, 1)):
        img.paste(block_tile(art, 1), 154 + 12 * cx, 78 + 12 * cy - 2)
    words = text(art, "big", "TARVENIC", "wo_2", shadow="pa_3", scale=2)
    img.paste(words, (320 - words.w) // 2, 132)
    small = small_words(art, GAMES, translation, "wo_1")
    img.paste(small, (320 - small.w) // 2, 166)
    return img


def build(art):
    yield "oldman", oldman(art), False
    yield "sdlpowered", logo_sdl(art), False
    yield "tarvenic", logo_tarvenic(art), False
    for code, translation in translations(art, POWERED_BY):
        yield f"sdlpowered.{code}", logo_sdl(art, translation), False
    for code, translation in translations(art, GAMES):
        yield f"tarvenic.{code}", logo_tarvenic(art, translation), False
