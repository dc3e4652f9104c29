# The overworld: the two walk scenes, the bridge, the sky's sprites, the fairy, the gifts and the player.

from _figure import climbing, receiving, shadow, walking
from _shared import bevel_box, house, landscape, shape_picture
from pixelart import hstrip

FEET_Y = 195        # the path: the character's feet
BRIDGE_X, BRIDGE_Y = 111, 188
GAP = (114, 212)    # the river between the banks
BRIDGE_W = 104      # from the left bank's edge to past the right bank's


def sky_and_hills(art):
    img = art.canvas(320, 240, "sky_1")
    # A light sky: the password appears on it in dark letters.
    landscape(art, img, horizon=176, seed=3, sky=("sky_3", "sky_2", "sky_1"))
    return img


def ground(art, img, gap=True, path_from=0):
    c = art.c
    img.dither(0, 182, 320, 58, [c("gr_1"), c("gr_2"), c("gr_3")])
    # The path, the feet's line running along its middle.
    img.rect(path_from, FEET_Y - 7, 320 - path_from, 12, c("di_1"))
    img.hline(path_from, FEET_Y - 7, 320 - path_from, c("di_hi"))
    img.hline(path_from, FEET_Y + 4, 320 - path_from, c("di_2"))
    for x in range(path_from + 3, 320, 11):
        img.put(x, FEET_Y - 3 + (x * 7) % 5, c("di_2"))
    if gap:
        left, right = GAP
        img.rect(left, FEET_Y - 8, right - left, 240 - FEET_Y + 8, c("st_3"))
        # Cliff faces and the river far below.
        img.dither(left + 3, FEET_Y - 6, right - left - 6, 60, [c("st_3"), c("st_4")])
        img.rect(left + 5, 214, right - left - 10, 26, c("wa_2"))
        img.dither(left + 5, 214, right - left - 10, 26, [c("wa_1"), c("wa_2"), c("wa_3")])
        for x in range(left + 8, right - 8, 9):
            img.hline(x, 218 + (x % 3) * 5, 4, c("wa_hi"))
        img.rect(left, FEET_Y - 8, 3, 240, c("st_2")).rect(right - 3, FEET_Y - 8, 3, 240, c("st_4"))
        img.vline(left - 1, FEET_Y - 8, 60, c("ink")).vline(right, FEET_Y - 8, 60, c("ink"))


def building(art, img, door_x, left_side):
    """A tall stone house whose door the character (23 wide, standing at door_x) walks into."""
    c = art.c
    x0, x1 = (0, door_x + 44) if left_side else (door_x - 22, 320)
    top = 72
    img.rect(x0, top, x1 - x0, FEET_Y - top, c("st_1"))
    for y in range(top + 4, FEET_Y - 8, 8):
        off = ((y // 8) % 2) * 6
        img.hline(x0, y, x1 - x0, c("st_2"))
        for x in range(x0 + off, x1, 12):
            img.vline(x, y - 7, 7, c("st_2"))
    img.vline(x0 if not left_side else x1 - 1, top, FEET_Y - top, c("st_3"))
    img.rect(x0 - 4, top - 4, x1 - x0 + 8, 5, c("ro_3"))
    # The roof.
    mid = (x0 + x1) / 2 if not left_side else door_x + 11
    img.poly([(x0 - 6, top - 3), (mid, top - 40), (x1 + 6, top - 3)], c("ro_1"))
    img.poly([(x0 - 6, top - 3), (mid, top - 40), (mid, top - 3)], c("ro_hi"))
    # The sign with the room number: light, under the number drawn at (x, 102).
    sign_x = door_x - 3
    bevel_box(art, img, sign_x - 2, 96, 32, 26, ("ink", "wo_hi", "wo_1", "wo_2"))
    img.rect(sign_x + 1, 99, 26, 20, c("pa_1"))
    img.frame(sign_x + 1, 99, 26, 20, c("pa_3"))
    img.rect(sign_x + 3, 122, 2, 4, c("wo_3")).rect(sign_x + 23, 122, 2, 4, c("wo_3"))
    # The doorway, centred on the standing character, with steps up into it.
    dx = door_x + 11
    img.rect(dx - 10, 150, 21, FEET_Y - 150, c("st_3"))
    img.ellipse(dx + 0.5, 152, 10.5, 10, c("st_3"))
    img.rect(dx - 8, 152, 17, FEET_Y - 152, c("fl_3"))
    img.ellipse(dx + 0.5, 153, 8.5, 8, c("fl_3"))
    img.rect(dx - 7, 153, 15, FEET_Y - 153, c("fl_4"))
    img.ellipse(dx + 0.5, 154, 7.5, 7, c("fl_4"))
    for i, y in enumerate((FEET_Y - 3, FEET_Y - 6, FEET_Y - 9)):
        img.rect(dx - 9 + i, y, 19 - 2 * i, 3, c("st_2" if i % 2 else "st_1"))
        img.hline(dx - 9 + i, y, 19 - 2 * i, c("st_hi"))
    # Windows.
    for wx in ((x0 + 8, x1 - 20) if not left_side else (x0 + 6,)):
        if abs(wx - dx) > 20 and wx + 12 < x1 and wx > x0:
            img.rect(wx, 130, 10, 14, c("ink"))
            img.rect(wx + 1, 131, 8, 12, c("t_1"))
            img.vline(wx + 5, 131, 12, c("wo_2")).hline(wx + 1, 136, 8, c("wo_2"))


def between_stage(art):
    img = sky_and_hills(art)
    ground(art, img)
    building(art, img, 30, left_side=True)
    building(art, img, 267, left_side=False)
    # Bridge posts on both banks show where the bridge will go.
    for x in (GAP[0] - 4, GAP[1] + 1):
        img.rect(x, FEET_Y - 14, 3, 10, art.c("wo_2"))
        img.hline(x, FEET_Y - 14, 3, art.c("wo_hi"))
    return img


def between_stage_level1(art):
    img = sky_and_hills(art)
    ground(art, img, gap=False, path_from=0)
    for x, h in ((30, 22), (62, 30), (150, 26), (196, 18)):
        tree(art, img, x, FEET_Y - 12, h)
    house(art, img, 96, 160, 24, 18)
    building(art, img, 267, left_side=False)
    return img


def tree(art, img, x, y, h):
    c = art.c
    img.rect(x - 1, y - h // 2, 3, h // 2, c("wo_2"))
    img.ellipse(x + 0.5, y - h * 0.7, h * 0.45, h * 0.45, c("gr_3"))
    img.ellipse(x - 0.5, y - h * 0.75, h * 0.38, h * 0.38, c("gr_2"))
    img.ellipse(x - 1.5, y - h * 0.85, h * 0.2, h * 0.2, c("gr_1"))


def bridge(art):
    """Planks on two ropes, drawn at (111, 188): its deck at the feet's line."""
    c = art.c
    img = art.canvas(BRIDGE_W, FEET_Y - BRIDGE_Y + 5)
    deck = FEET_Y - BRIDGE_Y
    for x in range(0, BRIDGE_W, 5):
        img.rect(x, deck, 4, 4, c("wo_1"))
        img.hline(x, deck, 4, c("wo_hi"))
        img.hline(x, deck + 3, 4, c("wo_3"))
    img.hline(0, deck + 4, BRIDGE_W, c("wo_3"))
    for x in range(0, BRIDGE_W, 13):
        img.rect(x, deck - 6, 2, 6, c("wo_2"))
    img.hline(0, deck - 6, BRIDGE_W, c("di_hi"))
    img.hline(0, deck - 5, BRIDGE_W, c("di_2"))
    return img


def cloud(art, w, h):
    """A cloud of overlapping puffs, lit from the top left; one shape at any size."""
    c = art.c
    img = art.canvas(w, h)
    puffs = ((0.28, 0.62, 0.26, 0.36), (0.5, 0.42, 0.26, 0.42), (0.72, 0.6, 0.24, 0.34), (0.5, 0.72, 0.46, 0.26))
    for colour, shift in (("cl_d", 0.0), ("cl_s", -0.06), ("white", -0.12)):
        for px, py, rx, ry in puffs:
            img.ellipse(w * (px + shift / 2), h * (py + shift), w * rx * (1 + shift), h * ry * (1 + shift), c(colour))
    return img


def spaceship(art):
    c = art.c
    img = art.canvas(32, 14)
    img.ellipse(16, 5, 7, 5, c("i_2"))
    img.ellipse(15, 4, 5, 3.5, c("i_1"))
    img.rect(13, 2, 2, 2, c("i_hi"))
    img.ellipse(16, 9, 16, 4, c("grey3"))
    img.ellipse(16, 8.5, 15, 3, c("grey1"))
    img.hline(4, 9, 24, c("grey2"))
    for i, x in enumerate(range(6, 28, 5)):
        img.rect(x, 10, 2, 1, c(("p_1", "t_1", "v_1", "t_1", "p_1")[i % 5]))
    img.ellipse(16, 12.5, 8, 1.5, c("grey4"))
    return img


def fairy(art):
    """Two frames, 18x22: wings up, wings down, in a soft glow."""
    c = art.c
    frames = []
    for up in (True, False):
        img = art.canvas(18, 22)
        wing = c("i_hi")
        if up:
            img.ellipse(4, 5, 3.5, 5, wing).ellipse(14, 5, 3.5, 5, wing)
            img.ellipse(4.5, 5.5, 1.5, 3, c("white")).ellipse(13.5, 5.5, 1.5, 3, c("white"))
        else:
            img.ellipse(4, 13, 4, 3, wing).ellipse(14, 13, 4, 3, wing)
            img.ellipse(4, 12.5, 2, 1.5, c("white")).ellipse(14, 12.5, 2, 1.5, c("white"))
        body = art.cel("fairy_body")
        img.paste(body.outline(c("ink")), 5, 3 + (0 if up else 1))
        for sx, sy in ((1, 19), (16, 18), (8, 20)) if up else ((2, 1), (15, 2), (9, 21)):
            img.put(sx, sy, c("t_hi"))
        frames.append(img)
    return hstrip(frames)


def player_strip(art):
    stand = walking(art, None)
    walk = [walking(art, p) for p in range(6)]
    frames = [stand] + walk + [f.mirrored() for f in reversed(walk)] + [stand.mirrored(), receiving(art)]
    frames += [climbing(art, s) for s in range(4)]
    return hstrip(frames), stand


def build(art):
    yield "betweenstage", between_stage(art), False
    yield "betweenstagelevel1", between_stage_level1(art), False
    yield "bridge", bridge(art), True
    yield "kel-cloud", cloud(art, 60, 28), True
    yield "kel-smallcloud", cloud(art, 30, 14), True
    yield "spaceship", spaceship(art), True
    yield "kel-fairy", fairy(art), True
    strip, stand = player_strip(art)
    yield "kel-player", strip, True
    yield "kel-shadow", shadow(art, stand), True
    for gift, block in sorted(art.gifts.items()):
        yield f"stageblock{gift}", shape_picture(art, block), True
