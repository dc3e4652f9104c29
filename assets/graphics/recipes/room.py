# The puzzle room's background and the stage clear frame.
from _shared import N_, bevel_box, bricks, glow, round_corners, text, translations, worded

BOARD_X, BOARD_Y, CELL = 40, 34, 12


def torch(art, img, x, y):
    """A wall torch lighting the stones around it; (x, y) is the top of the flame."""
    glow(art, img, x + 0.5, y + 8, 24, 2, ("ink", "st_4", "st_3", "st_2", "st_1", "st_hi"))
    img.ellipse(x + 0.5, y + 4, 3, 5, art.c("l_1"))
    img.ellipse(x + 0.5, y + 5, 2, 3.5, art.c("t_1"))
    img.ellipse(x + 0.5, y + 6, 1, 2, art.c("t_hi"))
    img.rect(x - 2, y + 10, 5, 2, art.c("wo_hi"))
    img.rect(x - 1, y + 12, 3, 9, art.c("wo_2"))
    img.vline(x - 1, y + 12, 9, art.c("wo_1"))
    img.rect(x - 3, y + 20, 7, 2, art.c("grey4"))


def room_background(art):
    img = art.canvas(320, 240, "st_4")
    bricks(art, img, 0, 0, 320, 240, 20, 10, ("st_3", "st_3", "st_4", "ink"))
    for x in (20, 300):
        torch(art, img, x, 80)
        torch(art, img, x, 170)
    # The beam that carries the room number and the clock.
    img.rect(0, 0, 320, 18, art.c("wo_3")).hline(0, 16, 320, art.c("wo_2")).hline(0, 17, 320, art.c("ink"))
    img.dither(0, 0, 320, 16, [art.c("ink"), art.c("wo_3")])
    for x in range(6, 320, 40):
        img.rect(x, 7, 2, 2, art.c("wo_2"))
    # The wooden frame around the board.
    bevel_box(art, img, BOARD_X - 5, BOARD_Y - 5, 250, 202, ("ink", "wo_hi", "wo_1", "wo_2"))
    img.frame(BOARD_X - 1, BOARD_Y - 1, 242, 194, art.c("ink"))
    # Slate floor, one tile a cell so the eye finds the cells.
    face, lit, shade = art.c("fl_2"), art.c("fl_1"), art.c("fl_3")
    for cx in range(20):
        for cy in range(16):
            x, y = BOARD_X + CELL * cx, BOARD_Y + CELL * cy
            img.rect(x, y, CELL, CELL, face)
            img.hline(x, y, CELL - 1, lit).vline(x, y, CELL - 1, lit)
            img.hline(x + 1, y + CELL - 1, CELL - 1, shade).vline(x + CELL - 1, y + 1, CELL - 1, shade)
    return img


STAGE_CLEAR = N_("STAGE CLEAR")


def stage_clear_frame(art, translation=None):
    """STAGE CLEAR (or its translation) on a plaque, 248x40, drawn at (36, 109) over the board."""
    img = art.canvas(248, 40, "key")
    bevel_box(art, img, 0, 0, 248, 40, ("ink", "t_hi", "t_1", "t_2"))
    bevel_box(art, img, 4, 4, 240, 32, ("t_3", "fl_hi", "fl_2", "fl_3"))
    round_corners(img, 2)
    if translation is None:
        words = text(art, "big", STAGE_CLEAR, "t_1", outline="ink", shadow="t_3")
    else:
        words = worded(art, "big", translation, "t_1", outline="ink", shadow="t_3", width=240)
    # A lighter top half on the letters, for the light from above.
    top = words.a[: words.h // 2]
    top[top == art.c("t_1")] = art.c("t_hi")
    img.paste(words, (248 - words.w) // 2, (40 - words.h) // 2)
    return img


def build(art):
    yield "roombackground", room_background(art), False
    yield "stageclearkader", stage_clear_frame(art), True
    for code, translation in translations(art, STAGE_CLEAR):
        yield f"stageclearkader.{code}", stage_clear_frame(art, translation), True
