#!/usr/bin/python3
"""L and R in a real X window, pressed on the keyboard the way a player does:
the hint's marks show on the cells it names and the HUD shows the ways left
in place of the room number; each goes away again and leaves the screen as
it was.

Usage: hints_on_screen.py HAND_PROBE GAME_DIR. Starts its own Xvfb server;
exits 77 (skipped) when Xvfb, xdotool or xwd is missing. The probe starts in
room 1 and logs, each frame, what the hints show.
"""
import os
import shutil
import subprocess
import sys
import time

import numpy as np

from xwindow import PICTURE_H, PICTURE_W, play_probe_room, screenshot, xdotool
from game_facts import cell_box  # noqa: E402  (xwindow puts tools/ on the path)

SETTLE = 12        # frames to wait after a change
FRAME_TIMEOUT = 30.0
HUD_BOX = (30, 0, 140, 16)  # the room number's place (x, y, w, h), left of the time


class Probe:
    """The probe's log: one line a frame after a first line of cells."""

    def __init__(self, path):
        self.path = path
        self.frames = []  # (frame, note shown, marked cells)

    def read(self):
        try:
            with open(self.path) as f:
                lines = f.read().splitlines()[1:]
        except FileNotFoundError:
            return
        frames = []
        for line in lines:
            parts = line.split()
            if len(parts) < 8:
                continue
            cells = [] if parts[7] == "-" else [tuple(int(v) for v in c.split(",")) for c in parts[7].split(";")]
            frames.append((int(parts[0]), parts[6] == "1", cells))
        self.frames = frames

    def wait_until(self, what, test, game):
        """Waits for a logged frame that passes `test`; returns it."""
        deadline = time.monotonic() + FRAME_TIMEOUT
        seen = len(self.frames)
        while True:
            self.read()
            for frame in self.frames[seen:]:
                if test(frame):
                    return frame
            seen = len(self.frames)
            if game.poll() is not None:
                raise SystemExit(f"the game ended early (exit {game.returncode})")
            if time.monotonic() > deadline:
                raise SystemExit(f"no frame {what} in {FRAME_TIMEOUT:.0f} s")
            time.sleep(0.03)

    def wait_frames(self, count, game):
        self.read()
        goal = len(self.frames) + count
        self.wait_until(f"after {count} more", lambda f: True, game)
        while len(self.frames) < goal:
            self.wait_until(f"after {count} more", lambda f: True, game)


def picture_place(display, window):
    """Where the game's picture lies on the screen: its top left and its scale."""
    info = subprocess.run(["xwininfo", "-id", window], env=dict(os.environ, DISPLAY=display),
                          capture_output=True, text=True, timeout=60).stdout
    values = {}
    for line in info.splitlines():
        if ":" in line:
            key, value = line.split(":", 1)
            values[key.strip()] = value.strip()
    x, y = int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])
    w, h = int(values["Width"]), int(values["Height"])
    factor = min(w // PICTURE_W, h // PICTURE_H)
    return x + (w - factor * PICTURE_W) // 2, y + (h - factor * PICTURE_H) // 2, factor


def part(shot, place, box):
    left, top, factor = place
    x, y, w, h = box
    return shot[top + factor * y:top + factor * (y + h), left + factor * x:left + factor * (x + w)]


def check(probe, game, display, place, failures):
    before = screenshot(display)

    xdotool(display, "key", "l")
    frame = probe.wait_until("with hint marks", lambda f: f[2], game)
    cells = frame[2]
    shown = screenshot(display)
    print(f"L: marks on {len(cells)} cells at frame {frame[0]}: {cells}")
    unmarked = [c for c in cells if np.array_equal(part(shown, place, cell_box(*c)), part(before, place, cell_box(*c)))]
    if unmarked:
        failures.append(f"the hint names cells {unmarked} but nothing shows on them")
    gone = probe.wait_until("without hint marks", lambda f: not f[2], game)
    probe.wait_frames(SETTLE, game)
    after = screenshot(display)
    print(f"L: marks gone at frame {gone[0]}")
    left = [c for c in cells if not np.array_equal(part(after, place, cell_box(*c)), part(before, place, cell_box(*c)))]
    if left:
        failures.append(f"the marks stay on cells {left} after they are gone")

    xdotool(display, "key", "r")
    frame = probe.wait_until("with the ways left", lambda f: f[1], game)
    shown = screenshot(display)
    print(f"R: ways left shown at frame {frame[0]}")
    if np.array_equal(part(shown, place, HUD_BOX), part(before, place, HUD_BOX)):
        failures.append("R: the HUD shows the room number still")
    gone = probe.wait_until("without the ways left", lambda f: not f[1], game)
    probe.wait_frames(SETTLE, game)
    after = screenshot(display)
    print(f"R: ways left gone at frame {gone[0]}, {gone[0] - frame[0]} frames later")
    if not np.array_equal(part(after, place, HUD_BOX), part(before, place, HUD_BOX)):
        failures.append("R: the room number does not come back")


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    probe_path, data = os.path.abspath(sys.argv[1]), sys.argv[2]
    for tool in ("Xvfb", "xdotool", "xwd", "xwininfo"):
        if not shutil.which(tool):
            print(f"{tool} is not installed: skipped")
            return 77
    failures = []

    def play(probe, game, display, window):
        probe.wait_frames(SETTLE, game)
        check(probe, game, display, picture_place(display, window), failures)

    play_probe_room(probe_path, data, Probe, play, failures)
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
