#!/usr/bin/python3
"""The real game on a Wayland desktop: a weston of its own, the game on SDL's
wayland driver from a scratch folder; its debug log (on a terminal, so each
line comes as it is written) must show the intro end and the title screen
start, the desktop must show the title picture at the largest whole factor
that fits the screen, and a SIGTERM then ends it with status 0 and nothing
on standard error. The window's app id (set_app_id, seen in the client's
WAYLAND_DEBUG trace) must be the desktop entry's id.

weston draws its desktop into a window on an Xvfb server of its own: its
headless back end offers no seat (no keyboard, no pointer), which no desktop
lacks and on which Debian 12's SDL2 crashes while it starts.

usage: wayland_check.py GAME_EXECUTABLE GAME_DIR APP_ID
Exits 77 when weston or Xvfb is not installed.
"""
import os
import pty
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import numpy as np
from PIL import Image

import xwindow

TIMEOUT = 60.0
SOCKET = "pentavale-check"
# weston's screen, and the factor of the game's window on it: the largest
# whole one within nine tenths of each side (1152 / 320 and 720 / 240).
SCREEN_W, SCREEN_H = 1280, 800
FACTOR = 3
# The intro's screen, then the title's: the second screen the loop starts.
LIBDECOR_NOTES = ("Couldn't open plugin directory", "No plugins found, falling back on no decorations")
TITLE_REACHED = ["Start Main Switch", "Main Switch ended", "Start Main Switch"]
# A line of the Wayland client library's protocol trace: "[time] message".
TRACE_LINE = re.compile(r"^\[\s*\d+\.\d+\]")


def fail(message, log=""):
    print("FAIL:", message)
    if log:
        print("the game's output:\n" + log)
    sys.exit(1)


def start_weston(runtime, display):
    """A weston on the X `display` serving `runtime`/SOCKET, once its socket is there."""
    weston = subprocess.Popen(
        ["weston", "--backend=x11-backend.so", "--socket=" + SOCKET, "--width=%d" % SCREEN_W,
         "--height=%d" % SCREEN_H, "--no-config", "--idle-time=0"],
        env=dict(os.environ, XDG_RUNTIME_DIR=runtime, DISPLAY=display), stdout=subprocess.DEVNULL,
        stderr=open(os.path.join(runtime, "weston.log"), "w"))
    end = time.monotonic() + TIMEOUT
    while not os.path.exists(os.path.join(runtime, SOCKET)):
        if weston.poll() is not None or time.monotonic() > end:
            with open(os.path.join(runtime, "weston.log")) as log:
                fail("weston did not start", log.read())
        time.sleep(0.1)
    return weston


def read_until(fd, lines, game):
    """The terminal's text until it holds `lines` in a row, or None."""
    text = ""
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        if "\n".join(lines) in text.replace("\r\n", "\n"):
            return text
        ready, _, _ = select.select([fd], [], [], 0.2)
        if ready:
            try:
                chunk = os.read(fd, 4096)
            except OSError:  # the game has gone and closed the terminal
                chunk = b""
            if not chunk and game.poll() is not None:
                return None
            text += chunk.decode(errors="replace")
    return None


def picture_box(shot, reference):
    """Where the desktop shows the reference at FACTOR, as (x, y, w, h), or None:
    the places whose four corner pixels are the reference's, checked whole."""
    w, h = xwindow.PICTURE_W * FACTOR, xwindow.PICTURE_H * FACTOR
    rows, columns = shot.shape[0] - h + 1, shot.shape[1] - w + 1
    if rows <= 0 or columns <= 0:
        return None
    match = np.ones((rows, columns), dtype=bool)
    for cy, cx in ((0, 0), (0, xwindow.PICTURE_W - 1), (xwindow.PICTURE_H - 1, 0),
                   (xwindow.PICTURE_H - 1, xwindow.PICTURE_W - 1)):
        y, x = cy * FACTOR, cx * FACTOR
        near = np.abs(shot[y:y + rows, x:x + columns] - reference[cy, cx]).max(axis=2) <= 8
        match &= near
    for y, x in zip(*np.nonzero(match)):
        box = (int(x), int(y), w, h)
        if xwindow.shows_picture(shot, box, reference) is None:
            return box
    return None


def wait_for_picture(display, reference):
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        box = picture_box(xwindow.screenshot(display), reference)
        if box:
            return box
        time.sleep(0.5)
    return None


def drain(fd):
    text = ""
    while select.select([fd], [], [], 0.5)[0]:
        try:
            chunk = os.read(fd, 4096)
        except OSError:
            break
        if not chunk:
            break
        text += chunk.decode(errors="replace")
    return text


def traced_app_ids(game, folder, env, scratch):
    """The app ids the game's window set, read from its protocol trace."""
    trace_path = os.path.join(scratch, "trace.txt")
    with open(trace_path, "w") as trace:
        process = subprocess.Popen([game], cwd=folder, env=env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=trace)
    found = []
    deadline = time.monotonic() + TIMEOUT
    try:
        while not found and time.monotonic() < deadline and process.poll() is None:
            time.sleep(0.2)
            with open(trace_path, errors="replace") as trace:
                found = sorted({m.group(1) for line in trace if TRACE_LINE.match(line)
                                for m in [re.search(r'set_app_id\("([^"]*)"\)', line)] if m})
    finally:
        if process.poll() is None:
            process.kill()
        process.wait()
    return found


def main():
    if len(sys.argv) != 4:
        fail(__doc__)
    app_id = sys.argv[3]
    for tool in ("weston", "Xvfb"):
        if not shutil.which(tool):
            print(tool, "is not installed")
            sys.exit(77)
    game, data = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    reference = np.asarray(Image.open(os.path.join(data, "graphics", "title.png")).convert("RGB"))
    reference = reference.astype(int)
    with tempfile.TemporaryDirectory(prefix="pentavale-wayland-") as scratch:
        runtime = os.path.join(scratch, "runtime")
        os.mkdir(runtime, 0o700)
        folder = os.path.join(scratch, "game")
        os.mkdir(folder)
        # The game keeps its settings beside itself: a copy runs here, with the build's data.
        for entry in xwindow.DATA_PARTS:
            os.symlink(os.path.join(data, entry), os.path.join(folder, entry))
        copy = os.path.join(folder, os.path.basename(game))
        shutil.copy2(game, copy)
        xvfb, display = xwindow.start_xvfb("%dx%d" % (SCREEN_W + 200, SCREEN_H + 200))
        weston = start_weston(runtime, display)
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=SOCKET,
                   SDL_VIDEODRIVER="wayland", SDL_AUDIODRIVER="dummy")
        env.pop("DISPLAY", None)
        # The Wayland client libraries SDL loads at run time keep memory the
        # leak checker cannot name; the game's own leaks are the headless
        # tests' business.
        env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
        # The app id from a first run with the protocol traced, ended once its
        # window is made: the trace of every frame would slow the run whose
        # picture is checked.
        app_ids = traced_app_ids(copy, folder, dict(env, WAYLAND_DEBUG="client"), scratch)
        if app_ids != [app_id]:
            fail("the window's app id is %s, not the desktop entry's id %s" % (app_ids or "never set", app_id))
        main_fd, terminal = pty.openpty()
        errors_path = os.path.join(scratch, "stderr.txt")
        with open(errors_path, "w") as errors:
            process = subprocess.Popen([copy], cwd=folder, env=env, stdin=subprocess.DEVNULL,
                                       stdout=terminal, stderr=errors)
        os.close(terminal)
        try:
            log = read_until(main_fd, TITLE_REACHED, process)
            if log is None:
                process.kill()
                process.wait()
                with open(errors_path) as errors:
                    fail("the game never reached the title screen on Wayland",
                         drain(main_fd) + errors.read())
            box = wait_for_picture(display, reference)
            if box is None:
                process.kill()
                process.wait()
                fail("the desktop never showed the title picture scaled by %d" % FACTOR, log)
            process.send_signal(signal.SIGTERM)
            try:
                status = process.wait(timeout=TIMEOUT)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
                fail("the game did not end on SIGTERM", log + drain(main_fd))
            log += drain(main_fd)
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()
            os.close(main_fd)
            weston.terminate()
            weston.wait()
            xvfb.terminate()
            xvfb.wait()
        with open(errors_path) as errors:
            # libdecor says so when it finds no plugin to draw the window's frame.
            said = "".join(line for line in errors if not line.startswith(LIBDECOR_NOTES))
        if status != 0:
            fail("the game ended with status %d" % status, log + said)
        if said.strip():
            fail("the game said something on standard error", said)
        if "Main Switch ended" not in log.split("Start Main Switch")[-1]:
            fail("the title screen did not end when the game was told to close", log)
    print("ok: on Wayland the game (app id %s) showed the title screen at %s and ended with status 0"
          % (app_id, box))


if __name__ == "__main__":
    main()
