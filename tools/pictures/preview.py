#!/usr/bin/python3
# Mock-ups of the game's screens from the built pictures, placed where the screens draw them.
"""Usage: preview.py GAME_DIR OUT_DIR [SCALE]

GAME_DIR is a game folder (graphics/ and, when built, font.ttf). Writes one
PNG per screen to OUT_DIR, scaled up, for judging layout and art before the
screens themselves exist; the harness screenshots replace these later.
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import game_facts  # noqa: E402


class Mock:
    def __init__(self, game_dir):
        self.gfx = os.path.join(game_dir, "graphics")
        font = os.path.join(game_dir, "font.ttf")
        self.font = ImageFont.truetype(font, 25) if os.path.exists(font) else ImageFont.load_default()

    def pic(self, name):
        img = Image.open(os.path.join(self.gfx, name + ".png")).convert("RGBA")
        px = img.load()
        for y in range(img.height):
            for x in range(img.width):
                if px[x, y][:3] == (255, 0, 255):
                    px[x, y] = (0, 0, 0, 0)
        return img

    def screen(self, background):
        return self.pic(background).convert("RGB")

    def blit(self, scr, name, x, y, alpha=255, src=None):
        img = self.pic(name)
        if src:
            img = img.crop(src)
        if alpha < 255:
            a = img.getchannel("A").point(lambda v: v * alpha // 255)
            img.putalpha(a)
        scr.paste(img, (x, y), img)

    def text(self, scr, words, x, y, colour=(0, 0, 0), underline=False, pitch=15):
        draw = ImageDraw.Draw(scr)
        draw.fontmode = "1"
        for i, line in enumerate(words.split("\n")):
            draw.text((x, y + pitch * i), line, fill=colour, font=self.font)
            if underline:
                w = int(draw.textlength(line, font=self.font))
                draw.line((x, y + pitch * i + 13, x + w, y + pitch * i + 13), fill=colour)

    def text_width(self, words):
        return int(ImageDraw.Draw(Image.new("RGB", (1, 1))).textlength(words, font=self.font))


ROOM = [  # a small room: walls 1/2, blocks 1..13, '.' floor
    "....................",
    "..1.....5...........",
    "..11....55....6.....",
    "..11....5.....6.....",
    "........5....66.....",
    "....2222222222......",
    "....2........2..7...",
    "....2........2..7...",
    "....2........2..777.",
    "....2222222222......",
    ".8.8....99.....3....",
    ".888.....9.....333..",
    "........99.....3....",
    "...cc..........aaa..",
    "...cc..............",
    "....................",
]


def puzzle(m, held=True):
    scr = m.screen("roombackground")
    m.text(scr, "Room Number: 12", 30, 0, (255, 255, 255))
    m.text(scr, "Time: 00:03:25", 175, 0, (255, 255, 255))
    walls = {(x, y) for y, row in enumerate(ROOM) for x, ch in enumerate(row) if ch == "2"}
    for y, row in enumerate(ROOM):
        for x, ch in enumerate(row):
            if ch == "2":
                corner = ((x - 1, y) in walls or (x + 1, y) in walls) and ((x, y - 1) in walls or (x, y + 1) in walls)
                m.blit(scr, "border2" if corner else "border1", 40 + 12 * x, 34 + 12 * y)
            elif ch != ".":
                n = int(ch, 16) if ch not in "abc" else {"a": 10, "b": 11, "c": 13}[ch]
                m.blit(scr, f"block{n}", 40 + 12 * x, 34 + 12 * y)
    for i, n in enumerate(range(3, 8)):
        m.blit(scr, f"border{n}", 40 + 12 * (15 + i % 5), 34 + 12 * 14)
    for x, y in ((5, 6), (6, 6), (5, 7), (6, 7), (5, 8)):
        m.blit(scr, "block11", 40 + 12 * x, 34 + 12 * y)
    m.blit(scr, "block12", 40 + 12 * 10, 34 + 12 * 7)
    m.blit(scr, "hand", 40 + 12 * 9, 34 + 12 * 7)
    return scr


def stage_clear(m):
    scr = puzzle(m)
    m.blit(scr, "stageclearkader", 36, 109, alpha=225)
    return scr


def title(m):
    scr = m.screen("title")
    menu = game_facts.title_menu()
    m.blit(scr, "titleselector", menu["cursor_x"], menu["row_cursor_y"][2])
    return scr


def walk(m):
    scr = m.screen("betweenstage")
    for name, x, y in (("kel-cloud", 259, 15), ("kel-smallcloud", 185, 45), ("kel-cloud", 134, 7), ("kel-smallcloud", 50, 50)):
        m.blit(scr, name, x, y)
    bridge = m.pic("bridge")
    m.blit(scr, "bridge", 111, 188)
    del bridge
    for x, frame in ((30, 15), (120, 3), (267, 0)):
        m.blit(scr, "kel-shadow", x + 1, 167 + 26, alpha=128)
        m.blit(scr, "kel-player", x, 167, src=(23 * frame, 0, 23 * frame + 23, 28))
    m.blit(scr, "kel-fairy", 172, 160, src=(0, 0, 18, 22))
    gift = m.pic("stageblock1")
    m.blit(scr, "stageblock1", 160 - gift.width // 2, 100)
    m.text(scr, "ABCD", 160 - m.text_width("ABCD") // 2, 25, (25, 50, 50))
    m.blit(scr, "spaceship", 200, 28)
    m.text(scr, "01", 31, 102)
    m.text(scr, "02", 270, 102)
    return scr


def walk1(m):
    scr = m.screen("betweenstagelevel1")
    m.text(scr, "01", 270, 105)
    for name, x, y in (("kel-cloud", 259, 15), ("kel-smallcloud", 185, 45), ("kel-cloud", 134, 7), ("kel-smallcloud", 50, 50)):
        m.blit(scr, name, x, y)
    m.blit(scr, "kel-shadow", 226, 167 + 26, alpha=128)
    m.blit(scr, "kel-player", 225, 167, src=(0, 0, 23, 28))
    return scr


def oldman(m):
    scr = m.screen("oldman")
    m.blit(scr, "kel-fairy", 240, 175, src=(18, 0, 36, 22))
    m.text(scr, "Welcome to the world of\npentavale!\nIn level one we'll start with\nsimple three-block\ncombinations ...", 50, 50, pitch=20)
    return scr


def password(m):
    scr = m.screen("paper")
    m.text(scr, "KIW ", 160 - m.text_width("KIW ") // 2, 37)
    for i in range(26):
        m.text(scr, chr(65 + i), 50 + 35 * (i % 7), 75 + 35 * (i // 7))
    m.blit(scr, "select", 50 + 36 * 2, 75 + 36 * 1)
    return scr


def options(m):
    scr = m.screen("paper")
    m.text(scr, "OPTIONS", 135, 20, underline=True)
    m.text(scr, "SOUND: ON\nMUSIC: OFF\nVOLUME: 100%", 125, 40)
    m.blit(scr, "optionsselect", 100, 42)
    return scr


def room_select(m):
    scr = m.screen("paper")
    m.text(scr, "ROOM SELECT", 160 - m.text_width("ROOM SELECT") // 2, 20)
    for i in range(game_facts.room_count()):
        m.text(scr, f"Room {i + 1}", (i % 3) * 82 + 50, (i // 3) * 14 + 40)
    m.blit(scr, "select", 1 * 82 + 102, 4 * 14 + 42)
    return scr


def credits(m):
    scr = m.screen("paper")
    m.text(scr, "CREDITS", 128, 20, underline=True)
    m.text(scr, "Design, code, pictures, sounds:\nthe Tarvenic crew\n...\n\nMade by Tarvenic", 30, 40)
    return scr


SCREENS = [("puzzle", puzzle), ("stageclear", stage_clear), ("title", title), ("walk", walk),
           ("walk1", walk1), ("oldman", oldman), ("password", password), ("options", options),
           ("roomselect", room_select), ("credits", credits),
           ("sdlpowered", lambda m: m.screen("sdlpowered")), ("tarvenic", lambda m: m.screen("tarvenic"))]


def montage(out, names, scale):
    """Four screens two by two, for looking at several at once."""
    sheet = Image.new("RGB", (640 * scale // 2, 480 * scale // 2))
    for i, name in enumerate(names[:4]):
        path = os.path.join(out, name + ".png")
        if os.path.exists(path):
            img = Image.open(path).resize((320 * scale // 2, 240 * scale // 2), Image.NEAREST)
            sheet.paste(img, ((i % 2) * 320 * scale // 2, (i // 2) * 240 * scale // 2))
    return sheet


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    m, out = Mock(argv[1]), argv[2]
    scale = int(argv[3]) if len(argv) > 3 else 3
    os.makedirs(out, exist_ok=True)
    for name, make in SCREENS:
        try:
            scr = make(m)
        except FileNotFoundError as err:
            print(f"preview: {name}: {err.filename} missing, skipped", file=sys.stderr)
            continue
        scr.resize((320 * scale, 240 * scale), Image.NEAREST).save(os.path.join(out, name + ".png"))
    names = [name for name, _ in SCREENS]
    for i in range(0, len(names), 4):
        montage(out, names[i:i + 4], scale).save(os.path.join(out, f"montage{i // 4 + 1}.png"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
