#!/usr/bin/python3
"""Full screen in a real X window: the game runs on Xvfb, once on a bare X
server and once under openbox; the window must open at the largest whole
factor of the picture that fits, F11 (and Alt+Return) must show the whole
picture scaled by a whole factor and centred, and the same key again must
bring the window back as it was. The window's class (WM_CLASS) must be the
desktop entry's id, and it must carry the game's 64x64 icon (_NET_WM_ICON).

usage: full_screen_check.py GAME_EXECUTABLE GAME_DIR APP_ID
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import numpy as np
from PIL import Image

import xwindow

# A screen the picture does not fit by a whole factor (1080 / 240 = 4.5), so
# a stretched picture would show.
SCREEN_W, SCREEN_H = 1920, 1080
# The window's factor: the largest whole one within nine tenths of each side
# (1728 / 320 and 972 / 240), room left for the frame and the panels.
WINDOW_FACTOR = 4
TIMEOUT = 30.0


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def wait_for(what, test, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        result = test()
        if result:
            return result
        time.sleep(0.2)
    fail("timed out waiting for " + what)


def start_xvfb():
    return xwindow.start_xvfb("%dx%d" % (SCREEN_W, SCREEN_H))


def run(env, *command):
    return subprocess.run(command, env=env, capture_output=True, text=True, timeout=TIMEOUT).stdout


def screenshot(env):
    """The whole screen as an array of rows of RGB pixels."""
    return xwindow.screenshot(env["DISPLAY"])


def only_black_outside(shot, box):
    x, y, w, h = box
    rest = shot.copy()
    rest[y:y + h, x:x + w] = 0
    return not rest.any()


def stop(processes):
    for process in reversed(processes):
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    processes.clear()


def check_known(env, label, window, app_id):
    """The window as a dock knows it: its class and its icon."""
    wm_class = run(env, "xprop", "-id", window, "WM_CLASS").strip()
    if wm_class != 'WM_CLASS(STRING) = "%s", "%s"' % (app_id, app_id):
        fail("%s: the window's class is %r, not the desktop entry's id %s" % (label, wm_class, app_id))
    # _NET_WM_ICON: width, height, then a pixel a number.
    icon = run(env, "xprop", "-id", window, "-notype", "32c", "_NET_WM_ICON").partition("=")[2]
    numbers = [int(n) for n in icon.replace(",", " ").split()]
    if numbers[:2] != [64, 64] or len(numbers) != 2 + 64 * 64 or not any(p >> 24 for p in numbers[2:]):
        fail("%s: the window carries no 64x64 icon (_NET_WM_ICON holds %d numbers)" % (label, len(numbers)))
    print("ok: %s: %s, _NET_WM_ICON 64x64" % (label, wm_class))


def check(game, game_dir, app_id, with_wm):
    label = "with openbox" if with_wm else "without a window manager"
    reference = np.asarray(Image.open(os.path.join(game_dir, "graphics", "title.png")).convert("RGB"))
    reference = reference.astype(int)
    xvfb, display = start_xvfb()
    processes = [xvfb]
    try:
        env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
        if with_wm:
            processes.append(subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL,
                                              stderr=subprocess.DEVNULL))
            wait_for("openbox", lambda: "window id" in run(env, "xprop", "-root", "_NET_SUPPORTING_WM_CHECK"))
        with tempfile.TemporaryDirectory() as scratch:
            # The game keeps its settings beside itself: a copy of it runs
            # here, with the build's data, so the build's folder stays as it is.
            for entry in xwindow.DATA_PARTS:
                os.symlink(os.path.join(game_dir, entry), os.path.join(scratch, entry))
            copy = os.path.join(scratch, os.path.basename(game))
            shutil.copy2(game, copy)
            game_process = [subprocess.Popen([copy], cwd=scratch, env=env,
                                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)]
            try:
                check_game(env, label, reference, app_id)
            finally:
                # Ended before its folder goes.
                stop(game_process)
    finally:
        stop(processes)


def poll(test, timeout=TIMEOUT):
    """test()'s first true result within the time, else None."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        result = test()
        if result is not None:
            return result
        time.sleep(0.2)
    return None


def check_game(env, label, reference, app_id):
    window = wait_for("the game's window",
                      lambda: run(env, "xdotool", "search", "--name", "^Pentavale$").split()[:1])[0]
    check_known(env, label, window, app_id)
    windowed = xwindow.geometry(env, window)
    if windowed[2:] != (xwindow.PICTURE_W * WINDOW_FACTOR, xwindow.PICTURE_H * WINDOW_FACTOR):
        fail("%s: the window is %dx%d, not the picture scaled by %d"
             % (label, windowed[2], windowed[3], WINDOW_FACTOR))
    full = (0, 0, SCREEN_W, SCREEN_H)
    # The intro ends on the title picture, which the title screen keeps.
    wait_for("the title screen", lambda: xwindow.shows_picture(screenshot(env), windowed, reference) is None)

    def press(key):
        run(env, "xdotool", "windowfocus", window)
        run(env, "xdotool", "key", key)

    def settled_on(box):
        """The screen once the window is `box` and shows the picture in it."""
        def test():
            if xwindow.geometry(env, window) != box:
                return None
            shot = screenshot(env)
            return shot if xwindow.shows_picture(shot, xwindow.picture_box(box), reference) is None else None
        return test

    for key in ("F11", "F11", "alt+Return"):
        press(key)
        shot = poll(settled_on(full))
        if shot is None:
            now = xwindow.geometry(env, window)
            problem = xwindow.shows_picture(screenshot(env), xwindow.picture_box(now), reference)
            fail("%s, after %s into full screen: the window is %s (the screen is %s); %s"
                 % (label, key, now, full, problem or "it shows no picture yet"))
        if not only_black_outside(shot, xwindow.picture_box(full)):
            fail("%s: in full screen, more than the centred picture %s is drawn"
                 % (label, xwindow.picture_box(full)))
        press(key)
        if poll(settled_on(windowed)) is None:
            fail("%s, after %s out of full screen: the window is %s, not back at %s"
                 % (label, key, xwindow.geometry(env, window), windowed))
    print("ok: full screen %s: the window %s covers the screen, shows the picture at %s, "
          "and comes back" % (label, windowed, xwindow.picture_box(full)))


def main():
    if len(sys.argv) != 4:
        fail(__doc__)
    for with_wm in (False, True):
        check(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3], with_wm)


if __name__ == "__main__":
    main()
