#!/usr/bin/python3
"""Room 1 played to its last block on the keyboard of a real X window, then
the drop that fills the room pressed together with L and R: the room must be
cleared, the stage clear screen must show its frame, and the game must go on
and quit with status 0.

Usage: filling_drop_keys.py HAND_PROBE BOT_PLAN GAME_DIR. Starts its own Xvfb
server; exits 77 (skipped) when Xvfb, xdotool, xwd or xwininfo is missing.
The bot's plan for room 1 gives the presses; each is a key tap whose effect
is awaited in the probe's frame log, so a slow machine makes it slower, not
flaky.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import time

import numpy as np
from PIL import Image

from xwindow import PICTURE_W, game_facts, geometry, picture_box, play_probe_room, screenshot, xdotool

SETTLE = 12           # frames to wait after a tap
FRAME_TIMEOUT = 30.0
BOARD_TAPS = 20        # enough to come back across the board after a repeat
WAYS_TIMEOUT = 300.0  # the room's ways are listed a slice a frame
FRAME_BOX = game_facts.stage_clear_frame()  # where the stage clear frame lies on the picture
# The frame is drawn 225/255 opaque: a pixel may stray this far from its own.
FRAME_TOLERANCE = 32

DIRECTIONS = {"UP": ("Up", 0, -1), "DOWN": ("Down", 0, 1), "LEFT": ("Left", -1, 0), "RIGHT": ("Right", 1, 0),
              "UP-LEFT": ("KP_7", -1, -1), "UP-RIGHT": ("KP_9", 1, -1),
              "DOWN-LEFT": ("KP_1", -1, 1), "DOWN-RIGHT": ("KP_3", 1, 1)}
BUTTONS = {"A": "a", "B": "b", "X": "x", "Y": "y"}


def read_plan(plan_tool, data, room):
    """The plan's presses, frame by frame, as printed by the bot."""
    out = subprocess.run([plan_tool, str(room)], cwd=data, capture_output=True, text=True, check=True,
                         timeout=300).stdout
    frames = []
    for line in out.splitlines():
        m = re.match(r"\s*\d+\s+press (.*?)\s+held (.*)$", line)
        if not m:
            continue
        if m.group(2) != "-":
            raise SystemExit(f"the plan holds a direction ({line.strip()}); this check taps keys only")
        frames.append([] if m.group(1) == "-" else m.group(1).split())
    if not frames or frames[-1] != ["A"]:
        raise SystemExit("the plan does not end with the drop alone: " + str(frames[-1:]))
    return frames


class Probe:
    """The probe's log: a line a frame of the room, "screen ..." for others."""

    def __init__(self, path):
        self.path = path
        self.frames = []   # (frame, x, y, ways left shown, held block's corner or None)
        self.screens = []  # "stage-clear" or "other", a frame each

    def read(self):
        try:
            with open(self.path) as f:
                lines = f.read().splitlines()[1:]
        except FileNotFoundError:
            return
        frames, screens = [], []
        for line in lines:
            parts = line.split()
            if len(parts) == 2 and parts[0] == "screen":
                screens.append(parts[1])
            elif len(parts) >= 9:
                held = None if parts[8] == "-" else tuple(int(v) for v in parts[8].split(","))
                frames.append((int(parts[0]), int(parts[2]), int(parts[3]), parts[6] == "1", held))
        self.frames, self.screens = frames, screens

    def wait(self, what, done, game, timeout=FRAME_TIMEOUT):
        """Waits until `done()` holds after a read of the log; a game that
        ends meanwhile fails the check with its exit status."""
        deadline = time.monotonic() + timeout
        while True:
            self.read()
            if done():
                return
            if game.poll() is not None:
                status = game.returncode
                name = f" ({signal.Signals(-status).name})" if status < 0 else ""
                raise SystemExit(f"the game ended while waiting for {what}: exit status {status}{name}")
            if time.monotonic() > deadline:
                raise SystemExit(f"no {what} in {timeout:.0f} s")
            time.sleep(0.03)

    def wait_frames(self, count, game):
        goal = len(self.frames) + count
        self.wait(f"{count} more frames of the room", lambda: len(self.frames) >= goal, game)

    def held(self):
        return self.frames[-1][4]

    def cell(self):
        """Where the directions act: the carried block's corner, else the hand."""
        return self.held() or (self.frames[-1][1], self.frames[-1][2])


def move(probe, game, display, direction):
    """Taps a direction and waits for the hand, or the block it carries, to
    land one cell on; a tap the game saw down into the repeat is put right by
    a tap back."""
    key, dx, dy = DIRECTIONS[direction]
    x, y = probe.cell()
    want = (x + dx, y + dy)
    for _ in range(BOARD_TAPS):
        now = probe.cell()
        step = (int(np.sign(want[0] - now[0])), int(np.sign(want[1] - now[1])))
        tap = next(k for k, sx, sy in DIRECTIONS.values() if (sx, sy) == step)
        xdotool(display, "key", tap)
        probe.wait(f"a move to {want} after {key}", lambda: probe.cell() != now, game)
        probe.wait_frames(SETTLE, game)
        if probe.cell() == want:
            return
    raise SystemExit(f"{direction} from {(x, y)} left the hand or block at {probe.cell()}, not {want}")


def frame_mismatch(display, window, reference):
    """Why the screen does not show the stage clear frame, or None."""
    shot = screenshot(display)
    left, top, w, _ = picture_box(geometry(dict(os.environ, DISPLAY=display), window))
    factor = w // PICTURE_W
    fx, fy = FRAME_BOX
    h, w = reference.shape[:2]
    area = shot[top + fy * factor:top + (fy + h) * factor:factor, left + fx * factor:left + (fx + w) * factor:factor]
    drawn = np.any(reference != (255, 0, 255), axis=2)  # the frame's colour key is not drawn
    worst = np.abs(area - reference).max(axis=2)[drawn].max()
    return None if worst <= FRAME_TOLERANCE else f"the frame's pixels differ by up to {worst}"


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    probe_path, plan_tool, data = (os.path.abspath(a) for a in sys.argv[1:])
    for tool in ("Xvfb", "xdotool", "xwd", "xwininfo"):
        if not shutil.which(tool):
            print(f"{tool} is not installed: skipped")
            return 77
    plan = read_plan(plan_tool, data, 1)
    reference = np.array(Image.open(os.path.join(data, "graphics", "stageclearkader.png")).convert("RGB")).astype(int)
    failures = []

    def play(probe, game, display, window):
        # R answered shows the room's ways are listed: L will be answered too.
        xdotool(display, "key", "r")
        probe.wait("the ways left on the HUD", lambda: probe.frames[-1][3], game, WAYS_TIMEOUT)
        print(f"R answered at frame {probe.frames[-1][0]}")
        for presses in plan[:-1]:
            for name in presses:
                if name in DIRECTIONS:
                    move(probe, game, display, name)
                else:
                    holding = probe.held() is not None
                    xdotool(display, "key", BUTTONS[name])
                    probe.wait_frames(SETTLE, game)
                    if name == "A" and (probe.held() is not None) == holding:
                        raise SystemExit(f"A at {probe.cell()} did not {'drop' if holding else 'pick up'} a block")
        print(f"the last block carried to {probe.cell()} at frame {probe.frames[-1][0]}")
        if probe.screens:
            raise SystemExit("the room was left before its last drop")

        # All three down before any is let go: they come in one frame.
        xdotool(display, "keydown", "--delay", "0", "a", "l", "r", "keyup", "--delay", "0", "a", "l", "r")
        probe.wait("the stage clear screen", lambda: "stage-clear" in probe.screens, game)
        goal = probe.screens.index("stage-clear") + SETTLE
        probe.wait("frames of the stage clear screen", lambda: len(probe.screens) >= goal, game)
        print(f"stage clear after room frame {probe.frames[-1][0]}")
        mismatch = frame_mismatch(display, window, reference)
        if mismatch:
            # Had L or R come a frame late, it would have hidden the frame: B shows it again.
            print(f"stage clear: {mismatch}; B to show or hide the frame")
            xdotool(display, "key", "b")
            goal = len(probe.screens) + SETTLE
            probe.wait("frames after B", lambda: len(probe.screens) >= goal, game)
            mismatch = frame_mismatch(display, window, reference)
        if mismatch:
            failures.append("the stage clear screen does not show its frame: " + mismatch)

        # Escape goes back to the title screen, where the helper's Escape quits.
        count = len(probe.screens)
        xdotool(display, "key", "Escape")
        probe.wait("the title screen", lambda: "other" in probe.screens[count:], game)

    play_probe_room(probe_path, data, Probe, play, failures)
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
