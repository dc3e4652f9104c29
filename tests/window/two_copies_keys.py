#!/usr/bin/python3
"""Two copies of the real game open at once in real X windows, sharing one
folder: each types a password on the keyboard (copy A KEMA, room 12; copy B
TOKA, room 3), in one order and then the other, and both are ended together
with SIGTERM. The progress file must keep the furthest point of both, and
both copies must end with status 0.

Usage: two_copies_keys.py GAME GAME_DIR [RUNS [ORDER]]. RUNS (default 2) is
the runs of each order; ORDER (AB or BA) runs only that one. Starts its own Xvfb; exits 77 (skipped) when Xvfb, xdotool,
xwd or xwininfo is missing. Each step waits for what it changes on screen,
so a slow machine makes it slower, not flaky.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import numpy as np
from PIL import Image

import xwindow
import game_facts  # noqa: E402  (on the path through xwindow)

# Room for two windows side by side at twice the picture's size.
SCREEN = "1400x600"
TIMEOUT = 60.0
GRID = ["ABCDEFG", "HIJKLMN", "OPQRSTU", "VWXYZ"]
START = "Pentavale progress\nFurthest=1\nEnd\n"
PASSWORDS = {"A": ("KEMA", 12), "B": ("TOKA", 3)}


def wait_for(what, test, game, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        result = test()
        if result:
            return result
        if game.poll() is not None:
            raise SystemExit(f"the game ended with status {game.returncode} while waiting for {what}")
        time.sleep(0.1)
    raise SystemExit("timed out waiting for " + what)


class Copy:
    def __init__(self, name, exe, scratch, env, display, place):
        self.name, self.display = name, display
        self.errors = open(os.path.join(scratch, f"stderr-{name}.txt"), "w+")
        self.game = subprocess.Popen([exe], cwd=scratch, env=env, stdout=subprocess.DEVNULL, stderr=self.errors)
        found = lambda: xwindow.xdotool(display, "search", "--all", "--pid", str(self.game.pid), "--name", "^Pentavale$").split()
        self.window = wait_for(f"copy {name}'s window", lambda: self._quiet(found), self.game)[0]
        xwindow.xdotool(display, "windowmove", "--sync", self.window, str(place), "0")
        self.env = env

    @staticmethod
    def _quiet(call):
        try:
            return call()
        except subprocess.CalledProcessError:
            return None

    def shows(self, reference):
        box = xwindow.picture_box(xwindow.geometry(self.env, self.window))
        self.last = xwindow.shows_picture(xwindow.screenshot(self.display), box, reference)
        return self.last is None

    def picture(self):
        x, y, w, h = xwindow.picture_box(xwindow.geometry(self.env, self.window))
        return xwindow.screenshot(self.display)[y:y + h, x:x + w]

    def shows_menu(self, title):
        """The title screen itself: the title picture with the menu drawn on
        it (the intro ends on the bare picture)."""
        if not self.shows(title):
            return False
        picture = self.picture()
        factor = picture.shape[1] // xwindow.PICTURE_W
        small = picture[::factor, ::factor]
        return np.abs(small[100:140, 140:180] - title[100:140, 140:180]).max() > 8

    def settled(self):
        """The picture once it stays the same for a few frames (a screen that
        opens draws its parts over its first frames)."""
        end = time.monotonic() + TIMEOUT
        picture = self.picture()
        while time.monotonic() < end:
            time.sleep(0.3)
            now = self.picture()
            if np.array_equal(now, picture):
                return now
            picture = now
        raise SystemExit(f"copy {self.name}'s picture never settles")

    def keys(self, *keys):
        """Each key tapped, once the picture has settled, until the picture
        shows it did something (a screen drops a press that waits as it opens)."""
        xwindow.xdotool(self.display, "windowfocus", "--sync", self.window)
        for key in keys:
            before = self.settled()
            for _ in range(5):
                xwindow.xdotool(self.display, "key", key)
                end = time.monotonic() + 3.0
                while time.monotonic() < end and np.array_equal(self.picture(), before):
                    time.sleep(0.05)
                if not np.array_equal(self.picture(), before):
                    break
            else:
                raise SystemExit(f"copy {self.name}: {key} changed nothing")


def type_password(copy, word, title, paper):
    """From the title menu, with progress (Continue shown): the password
    screen, then each letter walked to on the grid from the last."""
    copy.keys(*["Down"] * game_facts.title_menu()["entries"].index("password"), "a")
    wait_for(f"copy {copy.name}'s password screen", lambda: copy.shows(paper), copy.game)
    row = column = 0
    for letter in word:
        to_row = next(r for r, line in enumerate(GRID) if letter in line)
        to_column = GRID[to_row].index(letter)
        moves = (["Down"] * (to_row - row) + ["Up"] * (row - to_row) +
                 ["Right"] * (to_column - column) + ["Left"] * (column - to_column))
        copy.keys(*moves, "a")
        row, column = to_row, to_column
    # A password the game knows leaves the paper for the story screen.
    wait_for(f"copy {copy.name} to take {word}", lambda: not copy.shows(paper), copy.game)


def one_run(exe, data, order, title, paper):
    """Both copies typing in `order`, then ended together: what went wrong, or None."""
    server, display = xwindow.start_xvfb(SCREEN)
    copies = []
    with tempfile.TemporaryDirectory(prefix="pentavale-two-") as scratch:
        try:
            for entry in xwindow.DATA_PARTS:
                os.symlink(os.path.join(data, entry), os.path.join(scratch, entry))
            copy = os.path.join(scratch, os.path.basename(exe))
            shutil.copy2(exe, copy)
            with open(os.path.join(scratch, "progress.dat"), "w") as f:
                f.write(START)
            env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
            env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
            for name, place in (("A", 0), ("B", 700)):
                copies.append(Copy(name, copy, scratch, env, display, place))
            for c in copies:
                try:
                    wait_for(f"copy {c.name}'s title screen", lambda: c.shows_menu(title), c.game)
                except SystemExit as e:
                    raise SystemExit(f"{e}: {c.last}")
            for name in order:
                c = next(c for c in copies if c.name == name)
                type_password(c, PASSWORDS[name][0], title, paper)
            for c in copies:
                c.game.send_signal(signal.SIGTERM)
            problems = []
            for c in copies:
                try:
                    status = c.game.wait(timeout=30)
                except subprocess.TimeoutExpired:
                    status = "none (it did not end)"
                if status != 0:
                    problems.append(f"copy {c.name} ended with status {status}")
            with open(os.path.join(scratch, "progress.dat")) as f:
                saved = f.read()
            if "Furthest=12\n" not in saved:
                problems.append("the progress file lost room 12: " + repr(saved))
            for c in copies:
                c.errors.seek(0)
                text = c.errors.read()
                if text.strip():
                    problems.append(f"copy {c.name} said: {text.strip()}")
            return "; ".join(problems) or None
        finally:
            for c in copies:
                if c.game.poll() is None:
                    c.game.kill()
                    c.game.wait()
                c.errors.close()
            server.terminate()
            server.wait()


def main():
    if len(sys.argv) not in (3, 4, 5):
        print(__doc__, file=sys.stderr)
        return 2
    exe, data = (os.path.abspath(a) for a in sys.argv[1:3])
    runs = int(sys.argv[3]) if len(sys.argv) >= 4 else 2
    for tool in ("Xvfb", "xdotool", "xwd", "xwininfo"):
        if not shutil.which(tool):
            print(f"{tool} is not installed: skipped")
            return 77
    load = lambda name: np.asarray(Image.open(os.path.join(data, "graphics", name)).convert("RGB")).astype(int)
    title, paper = load("title.png"), load("paper.png")
    failed = 0
    for order in sys.argv[4:5] or ("AB", "BA"):
        lost = 0
        for run in range(runs):
            problem = one_run(exe, data, order, title, paper)
            if problem:
                lost += 1
                print(f"FAILED: order {order}, run {run + 1}: {problem}")
        print(f"order {order}: {runs - lost} of {runs} runs kept Furthest=12")
        failed += lost
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
