#!/usr/bin/python3
"""The installed game in a clean root, started as its menu entry does on a
1280x1024 Xvfb: the window's size, F11 there and back, and a virtual gamepad
that moves the title menu's cursor and chooses. Screenshots go to OUT_DIR.

usage: clean_root_window.py ROOT OUT_DIR   (as root; ROOT has the package,
       a user "player", /tmp/pad_preload.so and the host's /tmp/.X11-unix)
"""
import os
import subprocess
import sys
import time

import numpy as np
from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "window"))
import full_screen_check as x  # noqa: E402  the Xvfb and screen helpers
import xwindow  # noqa: E402  the window's place and the picture in it

x.SCREEN_W, x.SCREEN_H = 1280, 1024
WINDOWED = (960, 720)  # the largest whole factor within nine tenths of the screen
SDL_DPAD_DOWN, SDL_WEST = 12, 2  # the pad's d-pad down, and its left face button: A


def picture(root, name):
    path = os.path.join(root, "usr/share/games/pentavale/graphics", name)
    return np.asarray(Image.open(path).convert("RGB")).astype(int)


def main():
    if len(sys.argv) != 3:
        x.fail(__doc__)
    root, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    title, paper = picture(root, "title.png"), picture(root, "paper.png")

    def save(shot, name):
        Image.fromarray(shot.astype(np.uint8)).save(os.path.join(out, name))

    desktop = open(os.path.join(root, "usr/share/applications/com.tarvenic.pentavale.desktop")).read()
    command = [line[5:] for line in desktop.splitlines() if line.startswith("Exec=")][0]
    fifo = os.path.join(root, "tmp/pad.fifo")
    if os.path.exists(fifo):
        os.remove(fifo)
    os.mkfifo(fifo, 0o666)
    xvfb, display = x.start_xvfb()
    env = dict(os.environ, DISPLAY=display)
    game = None
    try:
        # A fresh session's environment: the menu looks the command up on the PATH.
        game = subprocess.Popen(
            ["chroot", "--userspec=player:player", root, "env", "-i", "HOME=/home/player",
             "USER=player", "DISPLAY=" + display,
             "PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games",
             "LD_PRELOAD=/tmp/pad_preload.so", "PV_PAD_FIFO=/tmp/pad.fifo",
             "sh", "-c", "cd && exec " + command],
            stdout=open(os.path.join(out, "game.stdout"), "w"),
            stderr=open(os.path.join(out, "game.stderr"), "w"))
        pad = open(fifo, "w", buffering=1)
        window = x.wait_for("the game's window",
                            lambda: x.run(env, "xdotool", "search", "--name", "^Pentavale$").split()[:1])[0]
        windowed = xwindow.geometry(env, window)
        if windowed[2:] != WINDOWED:
            x.fail("the window is %s, not %dx%d" % (windowed, *WINDOWED))
        x.wait_for("the title screen", lambda: xwindow.shows_picture(x.screenshot(env), windowed, title) is None)
        save(x.screenshot(env), "1-window.png")
        print("ok: the menu's command '%s' opens a %dx%d window at %d,%d showing the title at 3x"
              % (command, windowed[2], windowed[3], windowed[0], windowed[1]))
        # Docks match the window to its entry by the entry's StartupWMClass.
        wm_class = [line[15:] for line in desktop.splitlines() if line.startswith("StartupWMClass=")]
        seen = x.run(env, "xprop", "-id", window, "WM_CLASS").strip()
        if not wm_class or seen != 'WM_CLASS(STRING) = "%s", "%s"' % (wm_class[0], wm_class[0]):
            x.fail("the window's %s is not the entry's StartupWMClass %s" % (seen, wm_class))
        print("ok: the window's class is the entry's StartupWMClass, %s" % wm_class[0])

        def f11_to(box):
            x.run(env, "xdotool", "windowfocus", window)
            x.run(env, "xdotool", "key", "F11")
            return x.poll(lambda: (lambda shot: shot if xwindow.geometry(env, window) == box and xwindow.shows_picture(
                shot, xwindow.picture_box(box), title) is None else None)(x.screenshot(env)))

        full = (0, 0, x.SCREEN_W, x.SCREEN_H)
        shot = f11_to(full)
        if shot is None or not x.only_black_outside(shot, xwindow.picture_box(full)):
            x.fail("F11: the window is %s" % (xwindow.geometry(env, window),))
        save(shot, "2-full-screen.png")
        print("ok: F11 covers the screen, the picture at %s, black around it" % (xwindow.picture_box(full),))
        if f11_to(windowed) is None:
            x.fail("F11 again: the window is %s" % (xwindow.geometry(env, window),))
        print("ok: F11 again brings the window back to %s" % (windowed,))

        before = x.screenshot(env)
        pad.write("plug\n")
        time.sleep(1)

        def tap(button):
            pad.write("down %d\n" % button)
            time.sleep(0.3)
            pad.write("up %d\n" % button)

        tap(SDL_DPAD_DOWN)
        moved = x.poll(lambda: (lambda shot: shot if not np.array_equal(shot, before) else None)(
            x.screenshot(env)), timeout=5)
        if moved is None:
            x.fail("the pad's d-pad did not move the title menu's cursor")
        save(moved, "3-pad-down.png")
        rows = np.argwhere(np.any(moved != before, axis=2))[:, 0] - windowed[1]
        print("ok: the pad's d-pad down changed the title in its rows %d..%d (the cursor's two places)"
              % (rows.min() // 3, rows.max() // 3))
        tap(SDL_WEST)
        chose = x.poll(lambda: (lambda shot: shot if xwindow.shows_picture(shot, windowed, paper) is None else None)(
            x.screenshot(env)), timeout=5)
        if chose is None:
            x.fail("the pad's A did not choose the entry")
        save(chose, "4-pad-a.png")
        print("ok: the pad's A chose it: the password screen shows")

        for _ in range(2):  # back to the title, then quit
            x.run(env, "xdotool", "windowfocus", window)
            x.run(env, "xdotool", "key", "Escape")
            time.sleep(1)
        status = game.wait(timeout=15)
        game = None
        if status != 0:
            x.fail("the game ended with %d" % status)
        print("ok: Escape twice quits with status 0")
    finally:
        if game:
            game.terminate()
            game.wait()
        x.stop([xvfb])
        os.remove(fifo)


if __name__ == "__main__":
    main()
