#!/usr/bin/python3
"""A game by mouse clicks in a real X window: the intro, the title, a new
game, the story, the walk into room 1, room 1 cleared by clicks and drags on
the board, the stage clear, the walk on into room 2; started again, a
password typed by clicks on its letters; started again, the options changed
by clicks and More Rooms' room of the day. Each click lands where the screen
draws what it hits, through the window's scale.

Usage: click_journey.py SCREEN_PROBE BOT_PLAN GAME_DIR. Starts its own Xvfb
server; exits 77 (skipped) when Xvfb, xdotool or xwininfo is missing. The
probe logs each frame's screen, so every click waits for its effect: a slow
machine makes it slower, not flaky. Room 1 is the bot's mouse plan
(pv_bot_plan --touch --mouse): clicks take the blocks up and turn them, a
right click mirrors, drags put them down; no key is pressed until Escape
ends each leg, as a player leaves the game.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from xwindow import DATA_PARTS, PICTURE_W, end_run, game_facts, geometry, picture_box, start_xvfb, xdotool

TIMEOUT = 60.0
SETTLE = 3  # frames after each click
STATE = game_facts.game_states()
TITLE_MENU = game_facts.title_menu()
MADE_ROOM = 0  # currentLevel while a room of More Rooms is played

# Where the screens draw what a click hits, in the picture's pixels.
ANYWHERE = (160, 120)
RIGHT_BUILDING = (285, 110)
TODAYS_ROOM = (120, 77)
VOLUME_DOWN = (130, 87)
OFF_THE_LINES = (160, 200)


def title_row(entry, progress=True):
    """The middle of the title menu's row of `entry` (newGame, ...); without
    progress Continue is not shown."""
    entries = [e for e in TITLE_MENU["entries"] if progress or e != "continueGame"]
    x, _, w, _ = TITLE_MENU["frame"]
    y = TITLE_MENU["row_cursor_y"][entries.index(entry)] + TITLE_MENU["label_dy"] + TITLE_MENU["row_height"] // 2
    return (x + w // 2, y)


def options_line(row):
    return (150, 47 + 20 * row)


def letter(c):
    i = ord(c) - ord("A")
    return (52 + 35 * (i % 7), 81 + 35 * (i // 7))


def cell(x, y):
    """Board cell (x, y)'s middle pixel."""
    left, top, size, _ = game_facts.cell_box(x, y)
    return (left + size // 2, top + size // 2)


RUNNING = []  # the games started, ended at the last if a check failed first



def read_mouse_plan(plan_tool, data):
    out = subprocess.run([plan_tool, "--touch", "--mouse", "1"], cwd=data, capture_output=True, text=True,
                         check=True, timeout=300).stdout
    steps = []
    for line in out.splitlines():
        m = re.match(r"touch (down|moved|up|second) (-?\d+) (-?\d+)$", line)
        if m:
            steps.append((m.group(1), int(m.group(2)), int(m.group(3))))
    if not steps:
        raise SystemExit("the bot gave no mouse plan for room 1")
    return steps


class Game:
    """One run of the probe in the scratch folder, on the Xvfb display."""

    def __init__(self, probe, scratch, display):
        self.scratch, self.display = scratch, display
        self.env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
        self.env["ASAN_OPTIONS"] = ":".join(filter(None, [self.env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
        self.log = os.path.join(scratch, "screen-probe.log")
        if os.path.exists(self.log):
            os.remove(self.log)
        self.errors = open(os.path.join(scratch, "stderr.txt"), "a")
        self.process = subprocess.Popen([probe], cwd=scratch, env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=self.errors)
        RUNNING.append(self.process)
        self.wait("the intro", lambda: self.frames() >= 3)
        self.window = xdotool(display, "search", "--sync", "--name", "^Pentavale$").split()[0]

    def lines(self):
        try:
            with open(self.log) as f:
                return [tuple(int(v) for v in line.split()) for line in f.read().splitlines() if line.count(" ") == 2]
        except FileNotFoundError:
            return []

    def frames(self):
        return len(self.lines())

    def now(self):
        lines = self.lines()
        return lines[-1][1:] if lines else (None, None)

    def wait(self, what, test, timeout=TIMEOUT):
        deadline = time.monotonic() + timeout
        while not test():
            if self.process.poll() is not None:
                status = self.process.returncode
                name = f" ({signal.Signals(-status).name})" if status < 0 else ""
                raise SystemExit(f"the game ended while waiting for {what}: exit status {status}{name}")
            if time.monotonic() > deadline:
                raise SystemExit(f"no {what} in {timeout:.0f} s (the screen is {self.now()})")
            time.sleep(0.03)

    def settle(self, frames=SETTLE):
        goal = self.frames() + frames
        self.wait(f"{frames} more frames", lambda: self.frames() >= goal)

    def screen(self, name, level=None, timeout=TIMEOUT):
        def there():
            state, at = self.now()
            return state == STATE[name] and (level is None or at == level)
        self.wait(f"the screen {name}" + ("" if level is None else f" at level {level}"), there, timeout)
        print(f"ok  {name}" + ("" if level is None else f" (level {level})"))
        self.settle()

    def point(self, spot):
        """The screen's pixel for the picture's pixel `spot`."""
        x, y, w, _ = picture_box(geometry(self.env, self.window))
        factor = w // PICTURE_W
        return str(x + spot[0] * factor + factor // 2), str(y + spot[1] * factor + factor // 2)

    def click(self, spot, button="1"):
        xdotool(self.display, "mousemove", *self.point(spot), "click", button)
        self.settle()

    def quit(self):
        """Escape until the game ends, as a player leaves it; it must end with status 0."""
        for _ in range(3):
            if self.process.poll() is not None:
                break
            xdotool(self.display, "key", "Escape")
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                pass
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
            raise SystemExit("the game did not quit on Escape")
        self.errors.close()
        if self.process.returncode != 0:
            raise SystemExit(f"the game ended with exit status {self.process.returncode}")


def journey(probe, plan, scratch, display):
    g = Game(probe, scratch, display)
    g.click(ANYWHERE)
    g.screen("titleScreen")
    g.click(title_row("newGame", progress=False))
    g.screen("oldMan")
    g.click(ANYWHERE)
    g.click(ANYWHERE)
    g.screen("betweenStage", 0)
    g.click(RIGHT_BUILDING)
    g.screen("game", 1)
    # The left button down, moved and up; second, a right click.
    actions = {"down": ["mousedown", "1"], "moved": [], "up": ["mouseup", "1"], "second": ["click", "3"]}
    for kind, x, y in plan:
        xdotool(display, "mousemove", *g.point(cell(x, y)), *actions[kind])
        g.settle()
    g.screen("stageClear", 1)
    print("ok  room 1 cleared by clicks, drags and a right click")
    g.click(ANYWHERE)
    g.screen("betweenStage", 1)
    g.click(RIGHT_BUILDING)
    g.screen("game", 2, timeout=2 * TIMEOUT)
    g.quit()

    g = Game(probe, scratch, display)
    g.click(ANYWHERE)
    g.screen("titleScreen")
    g.click(title_row("password"))
    g.screen("passwordEntry")
    for c in "LUNA":
        g.click(letter(c))
    g.screen("betweenStage", 1)
    g.quit()

    g = Game(probe, scratch, display)
    g.click(ANYWHERE)
    g.screen("titleScreen")
    g.click(title_row("options"))
    g.screen("options")
    g.click(options_line(0))
    g.click(options_line(1))
    g.click(VOLUME_DOWN)
    g.click(OFF_THE_LINES)
    g.screen("titleScreen")
    kept = ""
    for root, _, files in os.walk(scratch):
        if "settings.dat" in files:
            with open(os.path.join(root, "settings.dat")) as f:
                kept = f.read()
    if not all(line in kept.split() for line in ("SoundOn=0", "MusicOn=0", "Volume=120")):
        raise SystemExit(f"the options kept {kept!r}, not the sound and music off and the volume at 120")
    print("ok  the options changed by clicks are kept")
    g.click(title_row("moreRooms"))
    g.screen("moreRooms")
    g.click(TODAYS_ROOM)
    g.screen("game", MADE_ROOM)
    g.quit()


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    probe, plan_tool, data = (os.path.abspath(a) for a in sys.argv[1:])
    for tool in ("Xvfb", "xdotool", "xwininfo"):
        if not shutil.which(tool):
            print(f"{tool} is not installed: skipped")
            return 77
    plan = read_mouse_plan(plan_tool, data)
    with tempfile.TemporaryDirectory(prefix="pentavale-clicks-") as scratch:
        for entry in DATA_PARTS:
            os.symlink(os.path.join(data, entry), os.path.join(scratch, entry))
        server, display = start_xvfb()
        try:
            journey(probe, plan, scratch, display)
        finally:
            end_run(RUNNING, server, scratch)
    print("the journey by mouse clicks: all passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
