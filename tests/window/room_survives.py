#!/usr/bin/python3
"""The room in progress survives the game's end in a real X window: a block
moved by keys in room 1, the game ended by SIGTERM (the clock kept as it
ended), started again, Continue
on the title goes back into the room as it was; Backspace undoes the move;
another move, the game killed by SIGKILL, and Continue finds that move kept.

Usage: room_survives.py HAND_PROBE GAME_DIR. Starts its own Xvfb server; exits
77 (skipped) when Xvfb or xdotool is missing. Every wait is counted in the
game's frames or in the file it keeps, never in a fixed time.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from xwindow import DATA_PARTS, START_TIMEOUT, start_xvfb, xdotool

FRAME_TIMEOUT = 30.0
W, H = 20, 16
STEPS = {"Right": (1, 0), "Left": (-1, 0), "Down": (0, 1), "Up": (0, -1)}


class Probe:
    """The probe's log: per frame of the room the hand, whether it is hidden
    and the room layer (320 cells, column by column); other screens' frames
    are counted."""

    def __init__(self, path):
        self.path = path
        self.frames = []
        self.other = 0

    def read(self):
        try:
            with open(self.path) as f:
                lines = f.read().splitlines()
        except FileNotFoundError:
            return
        frames, other = [], 0
        for line in lines[1:]:
            parts = line.split()
            if parts[:1] == ["screen"]:
                other += 1
            elif len(parts) >= 10 and len(parts[9]) == W * H:
                frames.append((int(parts[2]), int(parts[3]), parts[4] == "1", parts[9]))
        self.frames, self.other = frames, other

    def last(self):
        return self.frames[-1]


class Game:
    def __init__(self, probe_path, scratch, display, *args):
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)
        env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
        self.display = display
        self.errors = open(os.path.join(scratch, "stderr.txt"), "a")
        self.process = subprocess.Popen([probe_path, *args], cwd=scratch, env=env,
                                        stdout=subprocess.DEVNULL, stderr=self.errors)
        self.probe = Probe(os.path.join(scratch, "hand-probe.log"))
        self.until("the game's window", lambda: self.probe.frames or self.probe.other >= 10, START_TIMEOUT)
        window = xdotool(display, "search", "--sync", "--name", "^Pentavale$").split()[0]
        xdotool(display, "windowfocus", "--sync", window)

    def until(self, what, done, timeout=FRAME_TIMEOUT):
        deadline = time.monotonic() + timeout
        while True:
            self.probe.read()
            if done():
                return
            if self.process.poll() is not None:
                raise SystemExit(f"the game ended (exit {self.process.returncode}) waiting for {what}")
            if time.monotonic() > deadline:
                raise SystemExit(f"no {what} after {timeout:.0f} s")
            time.sleep(0.05)

    def frames_later(self, count):
        goal = len(self.probe.frames) + count
        self.until(f"{count} frames", lambda: len(self.probe.frames) >= goal)

    def tap(self, key):
        xdotool(self.display, "keydown", key, "sleep", "0.03", "keyup", key)
        self.frames_later(4)

    def walk_hand(self, to):
        """Taps the arrows until the hand is on `to`."""
        for _ in range(80):
            x, y = self.probe.last()[:2]
            if (x, y) == to:
                return
            self.tap("Right" if x < to[0] else "Left" if x > to[0] else "Down" if y < to[1] else "Up")
        raise SystemExit(f"the hand did not reach {to}")

    def move(self, cell, key, after):
        """Picks the block on `cell` up with A, one arrow tap, A again: the room
        must become `after`."""
        self.walk_hand(cell)
        self.tap("a")
        self.until("the block taken up", lambda: self.probe.last()[2])
        self.tap(key)
        self.tap("a")
        self.until("the block put down", lambda: self.probe.last()[3] == after)

    def end(self, sig):
        self.process.send_signal(sig)
        self.process.wait(timeout=60)
        self.errors.close()
        return self.process.returncode


def cell(room, x, y):
    return room[x * H + y]


def moved(room, x, y, key):
    """The room after the block on (x, y) is shifted one cell by `key`, or None
    when it cannot land there."""
    block = cell(room, x, y)
    dx, dy = STEPS[key]
    cells = [(cx, cy) for cx in range(W) for cy in range(H) if cell(room, cx, cy) == block]
    after = list(room)
    for cx, cy in cells:
        after[cx * H + cy] = "."
    for cx, cy in cells:
        nx, ny = cx + dx, cy + dy
        if not (0 <= nx < W and 0 <= ny < H) or after[nx * H + ny] != ".":
            return None
        after[nx * H + ny] = block
    return "".join(after)


def moves(room):
    """Every block cell and arrow that makes a move, the block's first cell first."""
    found, seen = [], set()
    for x in range(W):
        for y in range(H):
            block = cell(room, x, y)
            if not block.isalpha() or block in seen:
                continue
            seen.add(block)
            for key in STEPS:
                after = moved(room, x, y, key)
                if after:
                    found.append(((x, y), key, after))
    return found


def kept(scratch):
    try:
        with open(os.path.join(scratch, "room.dat")) as f:
            return f.read()
    except FileNotFoundError:
        return ""


def seconds(text):
    """The clock of a kept room."""
    for line in text.splitlines():
        if line.startswith("Seconds="):
            return int(line[len("Seconds="):])
    return -1


def continue_into_room(game):
    """On the title: A on its first entry, Continue; the room's first frame
    (the title's last frame is logged as the room's, before the room starts)."""
    game.until("the title", lambda: game.probe.other >= 10)
    xdotool(game.display, "key", "a")
    game.until("the room", lambda: len(game.probe.frames) >= 3)
    return game.probe.frames[1]


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    probe_path, data = sys.argv[1], sys.argv[2]
    if not shutil.which("Xvfb") or not shutil.which("xdotool"):
        print("Xvfb or xdotool is not installed: skipped")
        return 77
    failures = []
    with tempfile.TemporaryDirectory(prefix="pentavale-window-") as scratch:
        for entry in DATA_PARTS:
            os.symlink(os.path.join(data, entry), os.path.join(scratch, entry))
        server, display = start_xvfb()
        game = None
        try:
            # Room 1, one block moved by keys, then SIGTERM.
            game = Game(probe_path, scratch, display)
            game.until("the room", lambda: len(game.probe.frames) >= 10)
            start = game.probe.last()[3]
            (first, key, after_first), *others = moves(start)
            game.move(first, key, after_first)
            game.until("the move kept", lambda: "Move=" in kept(scratch))
            hand = game.probe.last()[:2]
            at_move = seconds(kept(scratch))
            game.frames_later(75)  # two seconds and a half on the clock
            status = game.end(signal.SIGTERM)
            if status != 0:
                failures.append(f"SIGTERM ended the game with status {status}, not through its shutdown")
            if seconds(kept(scratch)) < at_move + 2:
                failures.append(f"SIGTERM kept the clock at {seconds(kept(scratch))} s, as at the move "
                                f"({at_move} s): the room was not kept as the game ended")

            # Continue: the room as it was, the hand where it was; Backspace undoes.
            game = Game(probe_path, scratch, display, "--title")
            first_frame = continue_into_room(game)
            if first_frame[3] != after_first:
                failures.append("after SIGTERM, Continue did not find the block where it was moved")
            if first_frame[:2] != hand:
                failures.append(f"after SIGTERM the hand is on {first_frame[:2]}, not {hand}")
            game.tap("BackSpace")
            game.until("the move undone", lambda: game.probe.last()[3] == start)

            # Another move, then SIGKILL: the move is kept all the same.
            (second, key, after_second) = next(m for m in moves(start) if m[2] != after_first)
            game.move(second, key, after_second)
            game.until("the second move kept", lambda: "Move=" in kept(scratch))
            game.end(signal.SIGKILL)
            game = Game(probe_path, scratch, display, "--title")
            if continue_into_room(game)[3] != after_second:
                failures.append("after SIGKILL, Continue did not find the last move")
            # Escape leaves the room: nothing is kept any more.
            before = game.probe.other
            xdotool(display, "key", "Escape")
            game.until("the title", lambda: game.probe.other >= before + 5)
            if "Room=none" not in kept(scratch):
                failures.append("Escape (SELECT) left the room but it is still kept")
            # A terminal hung up ends the game through its shutdown too.
            status = game.end(signal.SIGHUP)
            if status != 0:
                failures.append(f"SIGHUP ended the game with status {status}, not through its shutdown")
            game = None
        finally:
            if game and game.process.poll() is None:
                game.process.kill()
                game.process.wait()
            server.terminate()
            server.wait()
            with open(os.path.join(scratch, "stderr.txt")) as errors:
                text = errors.read()
            if text.strip():
                print("the game's standard error:\n" + text)
    for failure in failures:
        print("FAIL:", failure)
    if not failures:
        print("the room survived SIGTERM and SIGKILL, and Continue went back into it")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
