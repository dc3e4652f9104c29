#!/usr/bin/python3
"""Presses keys in a real X window the way a player does and checks where the
hand goes: short taps move exactly one cell, a one-second hold moves as far as
the repeat rule says for the frames it was down.

Usage: key_presses.py HAND_PROBE GAME_DIR. Starts its own Xvfb server; exits 77
(skipped) when Xvfb or xdotool is missing. Every wait is counted in the game's
frames, not in seconds, so a slow machine makes it slower, not flaky.
"""
import os
import shutil
import sys
import time

from xwindow import game_facts, play_probe_room, xdotool

GAME = game_facts.game_states()["game"]  # gamestate of the play screen
LEFT = game_facts.buttons()["left"]
SETTLE = 12       # frames to wait after a key is let go
FRAME_TIMEOUT = 30.0

# (key, milliseconds down, cell step) for the taps.
TAPS = [("Right", 20, (1, 0)), ("Right", 50, (1, 0)), ("Down", 100, (0, 1)), ("Down", 150, (0, 1))]
HOLD_MS = 1000
ONE_SECOND = 30   # frames of the fixed clock


class Probe:
    """The probe game's log: a table of cells per frames down, then a line a frame."""

    def __init__(self, path):
        self.path = path
        self.cells = None
        self.frames = []  # (frame, ms, x, y, hidden, down bits)

    def read(self):
        try:
            with open(self.path) as f:
                lines = f.read().splitlines()
        except FileNotFoundError:
            return
        if not lines or not lines[0].startswith("cells"):
            return
        self.cells = [int(v) for v in lines[0].split()[1:]]
        frames = []
        for line in lines[1:]:
            parts = line.split()
            if len(parts) >= 6:
                frames.append(tuple(int(v) for v in parts[:6]))
        self.frames = frames

    def wait_for_frames(self, count, game):
        """Waits until `count` frames more than now are logged."""
        self.read()
        goal = len(self.frames) + count
        deadline = time.monotonic() + FRAME_TIMEOUT
        while len(self.frames) < goal:
            if game.poll() is not None:
                raise SystemExit(f"the game ended early (exit {game.returncode})")
            if time.monotonic() > deadline:
                raise SystemExit(f"the game drew no frames for {FRAME_TIMEOUT:.0f} s")
            time.sleep(0.05)
            self.read()

    def cell(self):
        return self.frames[-1][2], self.frames[-1][3]


def check_taps(probe, game, display, failures):
    # A tap is one cell as long as the game did not see the key down into the
    # repeat; a machine too busy to let go in time gets the tap again.
    repeat_after = next(n for n, cells in enumerate(probe.cells) if cells > 1)
    for key, ms, (dx, dy) in TAPS:
        bit = 1 << {"Right": 6, "Down": 4}[key]
        for attempt in range(3):
            first = len(probe.frames)
            x, y = probe.cell()
            xdotool(display, "keydown", key, "sleep", f"{ms / 1000:.3f}", "keyup", key)
            probe.wait_for_frames(SETTLE, game)
            down = sum(1 for f in probe.frames[first:] if f[5] & bit)
            now = probe.cell()
            want = (x + dx, y + dy)
            print(f"tap {key} {ms} ms: down {down} frames, ({x}, {y}) -> {now}")
            if down < repeat_after:
                break
        if now != want:
            failures.append(f"a {ms} ms tap of {key} moved the hand from ({x}, {y}) to {now}, not {want}")


def check_hold(probe, game, display, failures):
    first = len(probe.frames)
    x0, y0 = probe.cell()
    xdotool(display, "keydown", "Left", "sleep", f"{HOLD_MS / 1000:.3f}", "keyup", "Left")
    probe.wait_for_frames(SETTLE, game)
    frames = probe.frames[first:]
    down = [f for f in frames if f[5] & (1 << LEFT)]
    moves = [f for prev, f in zip([probe.frames[first - 1]] + frames, frames) if f[2] != prev[2]]
    k = len(down)
    cells = x0 - probe.cell()[0]
    ms = down[-1][1] - down[0][1] if down else 0
    print(f"hold Left {HOLD_MS} ms: down {k} frames ({ms} ms first to last), moved {cells} cells "
          f"at frames {[f[0] - first for f in moves]}; {probe.cells[ONE_SECOND]} cells for {ONE_SECOND} frames")
    if probe.cell()[1] != y0:
        failures.append("the hold of Left moved the hand up or down")
    if k == 0:
        failures.append("the hold of Left was never seen down")
        return
    # The key is read as down in whole frames; at its first and last frame
    # the sampling may fall either side, so allow one frame either way.
    allowed = {probe.cells[n] for n in (k - 1, k, k + 1) if 0 < n < len(probe.cells)}
    if cells not in allowed:
        failures.append(f"a hold seen down for {k} frames moved {cells} cells, not {sorted(allowed)}")
    # Paced by the frame clock: the moves are exactly the rule's frames apart,
    # whatever the machine's load.
    gaps = [b[0] - a[0] for a, b in zip(moves, moves[1:])]
    due = [n for n in range(1, len(probe.cells)) if probe.cells[n] != probe.cells[n - 1]]
    want = [b - a for a, b in zip(due, due[1:])][:len(gaps)]
    if gaps != want:
        failures.append(f"the moves of a held key came {gaps} frames apart, not {want}")
    if abs(k - ONE_SECOND) <= 1 and cells != probe.cells[ONE_SECOND]:
        failures.append(f"a one-second hold moved {cells} cells, not {probe.cells[ONE_SECOND]}")


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    probe_path, data = os.path.abspath(sys.argv[1]), sys.argv[2]
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print(f"{tool} is not installed: skipped")
            return 77
    failures = []

    def play(probe, game, display, window):
        probe.wait_for_frames(SETTLE, game)
        check_taps(probe, game, display, failures)
        check_hold(probe, game, display, failures)

    play_probe_room(probe_path, data, Probe, play, failures)
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
