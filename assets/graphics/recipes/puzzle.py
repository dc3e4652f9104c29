# The puzzle's pictures: block and wall tiles, the hand cursor.
from _shared import block_tile


def hand(art):
    """The pointing hand with a second dark ring round its outline, so it stands out over
    light blocks too; the ring grows right and down only, so the finger's tip stays on the
    top-left pixel, where the game places the hand."""
    ringed = art.cel("hand").outline(art.c("ink"))
    return ringed.crop(1, 1, ringed.w - 1, ringed.h - 1)


def build(art):
    for n in sorted(art.shapes):
        yield f"block{n}", block_tile(art, n), False
    for n in range(1, art.wall_kinds + 1):
        yield f"border{n}", art.cel(f"wall{n}"), True
    yield "hand", hand(art), True
