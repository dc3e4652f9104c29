# The front end: title picture and selector, the small cursors, paper, and the story scene.
import game_facts
from _shared import bevel_box, block_letters, block_tile, house, landscape

# The menu board holds the rows of labels, which the title screen writes in
# at run time since its entries change with the player's progress; the board
# and its rows are the title screen's own (src/screens/title_menu.h).
TITLE_MENU = game_facts.title_menu()


def title(art):
    c = art.c
    img = art.canvas(320, 240, "sky_1")
    landscape(art, img, horizon=150)
    # The meadow in front, and a village on it.
    img.dither(0, 150, 320, 90, [c("gr_1"), c("gr_2"), c("gr_3")])
    img.poly([(250, 240), (262, 170), (268, 170), (290, 240)], c("di_1"))
    for i, (x, y, w, h) in enumerate(((238, 180, 16, 11), (284, 176, 18, 12), (244, 208, 18, 12), (286, 214, 16, 11))):
        house(art, img, x, y, w, h, roof="ro" if i % 2 == 0 else "wo")
    # A tower of blocks on the right, the vale's landmark: I, L, P and V fill its
    # base, a U forms the battlement and a pennant flies over it.
    tower = {4: [(0, r) for r in range(5)], 2: [(1, 0), (1, 1), (1, 2), (1, 3), (2, 3)],
             1: [(2, 0), (3, 0), (2, 1), (3, 1), (2, 2)], 7: [(3, 2), (3, 3), (3, 4), (2, 4), (1, 4)],
             8: [(1, -2), (3, -2), (1, -1), (2, -1), (3, -1)]}
    tx, ty = 246, 90
    img.vline(tx + 2 * 12 + 5, ty - 46, 24, c("wo_3"))
    img.poly([(tx + 30, ty - 46), (tx + 46, ty - 42), (tx + 30, ty - 37)], c("p_1"))
    img.poly([(tx + 30, ty - 46), (tx + 46, ty - 42), (tx + 30, ty - 42)], c("p_hi"))
    for n, cells in tower.items():
        for cx, cy in cells:
            img.paste(block_tile(art, n), tx + 12 * cx, ty + 12 * cy)
    img.rect(tx - 4, ty + 60, 56, 2, c("gr_3"))
    # The name.
    name = block_letters(art, "PENTAVALE", ["p", "l", "t", "v", "i", "y", "n", "u", "f"])
    img.paste(name, (320 - name.w) // 2, 8)
    # The menu board: wood around parchment.
    x, y, w, h = TITLE_MENU["frame"]
    wood = TITLE_MENU["border"]
    bevel_box(art, img, x, y, w, h, ("ink", "wo_hi", "wo_1", "wo_2"))
    bevel_box(art, img, x + wood, y + wood, w - 2 * wood, h - 2 * wood, ("wo_3", "pa_hi", "pa_1", "pa_2"))
    return img


def paper(art):
    """The writing paper of the password, options, room select and credits screens."""
    c = art.c
    img = art.canvas(320, 240, "pa_1")
    img.dither(0, 0, 320, 240, [c("pa_hi"), c("pa_1"), c("pa_1"), c("pa_2")])
    # Worn edges and a quiet border of block tiles' colours.
    for inset, tone in ((0, "pa_4"), (1, "pa_3"), (2, "pa_2")):
        img.frame(inset, inset, 320 - 2 * inset, 240 - 2 * inset, c(tone))
    img.frame(8, 8, 304, 224, c("pa_3"))
    img.frame(10, 10, 300, 220, c("pa_2"))
    for (x, y) in ((4, 4), (310, 4), (4, 230), (310, 230)):
        img.rect(x, y, 6, 6, c("pa_3"))
        img.rect(x + 1, y + 1, 4, 4, c("pa_2"))
    return img


def build(art):
    yield "title", title(art), False
    yield "titleselector", art.cel("titleselector"), True
    yield "select", art.cel("select"), True
    yield "optionsselect", art.cel("optionsselect"), True
    yield "paper", paper(art), False
