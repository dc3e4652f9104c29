# The puzzle's pictures: block and wall tiles, the hand cursor.
from _shared import block_tile


def build(art):
    for n in range(1, 14):
        yield f"block{n}", block_tile(art, n), False
    for n in range(1, 8):
        yield f"border{n}", art.cel(f"wall{n}"), True
    yield "hand", art.cel("hand"), True
