# The old man's story scene and the two intro logo cards.
from _shared import bevel_box, block_tile, glow, text


def oldman(art):
    c = art.c
    img = art.canvas(320, 240, "wo_3")
    img.dither(0, 0, 320, 240, [c("wo_2"), c("wo_3"), c("ha_2")])
    return img


def logo_sdl(art):
    img = art.canvas(320, 240, "ink")
    words = text(art, "big", "SDL", "i_1", outline="ink", scale=3)
    img.paste(words, (320 - words.w) // 2, 100)
    small = text(art, "small", "powered by", "grey1")
    img.paste(small, (320 - small.w) // 2, 80)
    return img


def logo_tarvenic(art):
    img = art.canvas(320, 240, "cream")
    words = text(art, "big", "TARVENIC", "wo_2", scale=2)
    img.paste(words, (320 - words.w) // 2, 110)
    return img


def build(art):
    yield "oldman", oldman(art), False
    yield "sdlpowered", logo_sdl(art), False
    yield "tarvenic", logo_tarvenic(art), False
