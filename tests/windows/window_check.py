#!/usr/bin/python3
"""The Windows zip's game under wine on an X server, as a player unpacks it
into a folder whose name has a space and a non-ASCII letter, for a user
named Jürgen: the title at a whole-factor scale in its window (the desktop's
title picture), F11 to full screen and back, Escape to quit with status 0,
the debug log on redirected standard output, and the settings file beside
pentavale.exe, where one saved with Windows line ends was read and is
replaced, and progress.dat read from beside it. Then the same folder made
read-only (a game under Program Files): the settings and the progress go
to %APPDATA%\\Pentavale instead, the folder's progress carried there.

usage: PV_FACTS=BUILD/facts.json window_check.py ZIP
Run as root, the read-only folder is tried as an ordinary user in a user
namespace (root may write anywhere); where none can be made, that part is
skipped and said.
"""
import glob
import os
import subprocess
import sys
import tempfile
import time
import zipfile

import numpy as np
from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "window"))
import xwindow  # noqa: E402

SCREEN_W, SCREEN_H = 1920, 1080
# The window: the largest whole factor of the picture within 90% of the screen.
WINDOW_FACTOR = min(SCREEN_W * 9 // 10 // xwindow.PICTURE_W, SCREEN_H * 9 // 10 // xwindow.PICTURE_H)
TIMEOUT = 60.0
WINE_RUN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "wine-run.sh")
USER = "Jürgen"
# The first lines of the debug log, as the desktop game prints them.
LOG_START = ["SDL Succesfully initialized", "Succesfully Set 320x240x32"]
SETTINGS_BEFORE = b"SoundOn=7\r\nMusicOn=0\r\nVolume=64\r\n"
SETTINGS_AFTER = b"SoundOn=1\r\nMusicOn=0\r\nVolume=64\r\n"
# A progress file with a line not understood: the game names the one it
# reads on standard error, and leaves it as it is until it saves.
PROGRESS_CUT = b"Pentavale progress\r\nFurthest=3\r\nBest1=100:00:00\r\nEnd\r\n"
PROGRESS_SAID = ("\\progress.dat: skipped line 3: Best1=100:00:00 is not a time from 00:00:00 to 99:59:59; "
                 "the rest is read, and the file is set aside at the next save")

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


def wait_for(test, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        result = test()
        if result:
            return result
        time.sleep(0.3)
    return None


def wine_prefix():
    return os.environ.get("PV_WINE_PREFIX") or os.path.join(
        os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "pentavale-wine")


def as_ordinary_user():
    """The command prefix that runs a program without root's right to write
    anywhere, [] when already so, None when it cannot be done here."""
    if os.geteuid() != 0:
        return []
    command = ["unshare", "--user", "--map-user=1000", "--map-group=1000"]
    try:
        ok = subprocess.run(command + ["true"], capture_output=True, timeout=30).returncode == 0
    except (OSError, subprocess.TimeoutExpired):
        ok = False
    return command if ok else None


def find_window(env):
    """The game's window ids, [] while it has none."""
    return subprocess.run(["xdotool", "search", "--name", "^Pentavale$"], env=env, capture_output=True,
                          text=True, timeout=60).stdout.split()[:1]


def play(display, folder, run_as, label):
    """Starts pentavale.exe from another folder, checks its window and full
    screen, quits it with Escape; returns its debug log."""
    # Mesa would keep a shader cache in the home folder, which the ordinary
    # user of the read-only run may not write.
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", USER=USER,
               MESA_SHADER_CACHE_DISABLE="true")
    env.pop("SDL_VIDEODRIVER", None)
    reference = np.asarray(Image.open(os.path.join(folder, "graphics", "title.png")).convert("RGB")).astype(int)
    log_path = os.path.join(os.path.dirname(folder), "log.txt")
    with open(log_path, "w") as log, open(log_path + ".err", "w") as errors:
        game = subprocess.Popen(run_as + [WINE_RUN, os.path.join(folder, "pentavale.exe")],
                                cwd=os.path.dirname(folder), env=env, stdout=log, stderr=errors)
    try:
        found = wait_for(lambda: find_window(env) if game.poll() is None else ["gone"])
        if not found or found == ["gone"]:
            fail(f"{label}: the game's window never showed (exit status {game.poll()})")
            return ""
        window = found[0]
        box = xwindow.geometry(env, window)
        want = (xwindow.PICTURE_W * WINDOW_FACTOR, xwindow.PICTURE_H * WINDOW_FACTOR)
        if box[2:] != want:
            fail(f"{label}: the window is {box[2]}x{box[3]}, not {want[0]}x{want[1]}")
        # The intro ends on the title picture, which the title screen keeps.
        if not wait_for(lambda: xwindow.shows_picture(xwindow.screenshot(display), box, reference) is None):
            fail(f"{label}: the window {box} never showed the title at a whole factor: "
                 + str(xwindow.shows_picture(xwindow.screenshot(display), box, reference)))
        else:
            print(f"ok: {label}: the title at {WINDOW_FACTOR}x in a {box[2]}x{box[3]} window")
        full_screen_and_back(display, env, window, box, reference, label)
        xwindow.xdotool(display, "windowfocus", window)
        xwindow.xdotool(display, "key", "Escape")
        try:
            status = game.wait(timeout=TIMEOUT)
            if status != 0:
                fail(f"{label}: Escape ended the game with exit status {status}")
        except subprocess.TimeoutExpired:
            fail(f"{label}: the game did not quit on Escape")
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()
        subprocess.run(run_as + ["wineserver", "-k"], env=dict(env, WINEPREFIX=wine_prefix()),
                       capture_output=True, timeout=60)
    with open(log_path + ".err", encoding="utf-8", errors="replace") as errors:
        text = errors.read()
        if text.strip():
            print(f"{label}: the game's standard error:\n{text}")
    with open(log_path) as log:
        return log.read(), text


def check_progress_read(errors, named, path, label):
    """The cut progress.dat at `path`, which the game names as ending in
    `named` (a Windows path without its drive), was the one read and is
    left as it was."""
    said = [line for line in errors.splitlines() if "progress.dat" in line]
    want = named + PROGRESS_SAID
    with open(path, "rb") as f:
        kept = f.read()
    if len(said) != 1 or not said[0].endswith(want):
        fail(f"{label}: standard error does not name {want!r} alone: {said}")
    elif kept != PROGRESS_CUT:
        fail(f"{label}: the progress.dat read was changed to {kept!r}")
    else:
        print(f"ok: {label}: progress.dat read from {named}")


def check_progress_carried(errors, named, appdata):
    """The game folder `named` cannot be written: what its progress.dat holds
    was carried to the player's folder `appdata`, with one line saying so."""
    said = [line for line in errors.splitlines() if "progress.dat" in line]
    want = [named + "\\progress.dat cannot be written; its progress is carried to C:\\users\\" + USER +
            "\\AppData\\Roaming\\Pentavale\\progress.dat"]
    with open(os.path.join(appdata, "progress.dat"), "rb") as f:
        carried = f.read()
    if len(said) != len(want) or not all(line.endswith(end) for line, end in zip(said, want)):
        fail(f"in a read-only folder: standard error does not say {want!r}: {said}")
    elif b"Furthest=3\r\n" not in carried:
        fail(f"in a read-only folder: the player's progress.dat holds {carried!r}")
    else:
        print("ok: in a read-only folder: progress.dat carried to", appdata)


def full_screen_and_back(display, env, window, windowed, reference, label):
    full = (0, 0, SCREEN_W, SCREEN_H)
    for key, back in (("F11", "F11"), ("alt+Return", "alt+Return")):
        for want, what in ((full, "full screen"), (windowed, "the window")):
            xwindow.xdotool(display, "windowfocus", window)
            xwindow.xdotool(display, "key", key if want == full else back)

            def shown():
                now = xwindow.geometry(env, window)
                return now == want and xwindow.shows_picture(
                    xwindow.screenshot(display), xwindow.picture_box(now), reference) is None
            if not wait_for(shown, 20):
                fail(f"{label}: after {key} the game is at {xwindow.geometry(env, window)}, not {what} {want}")
                return
    print(f"ok: {label}: F11 and Alt+Return show the picture at {xwindow.picture_box(full)} and come back")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with tempfile.TemporaryDirectory(prefix="pentavale-windows-") as scratch:
        place = os.path.join(scratch, "Jürgen's Games")
        os.mkdir(place)
        with zipfile.ZipFile(sys.argv[1]) as z:
            z.extractall(place)
        folder = os.path.join(place, "Pentavale")
        os.chmod(os.path.join(folder, "pentavale.exe"), 0o755)
        # Settings saved on Windows, read (SoundOn=7 is on) and saved again
        # over the old file.
        settings = os.path.join(folder, "settings.dat")
        with open(settings, "wb") as f:
            f.write(SETTINGS_BEFORE)
        progress = os.path.join(folder, "progress.dat")
        with open(progress, "wb") as f:
            f.write(PROGRESS_CUT)
        server, display = xwindow.start_xvfb("%dx%d" % (SCREEN_W, SCREEN_H))
        try:
            log, errors = play(display, folder, [], "in a folder it can write")
            check_progress_read(errors, folder.replace("/", "\\"), progress, "in a folder it can write")
            lines = log.splitlines()
            if lines[:len(LOG_START)] != LOG_START:
                fail(f"the redirected debug log starts {lines[:3]}, not {LOG_START}")
            with open(settings, "rb") as f:
                saved = f.read()
            if saved != SETTINGS_AFTER:
                fail(f"settings.dat beside pentavale.exe holds {saved!r}, not {SETTINGS_AFTER!r}")
            else:
                print("ok: the settings read and saved again beside pentavale.exe:", saved)

            appdata = os.path.join(wine_prefix(), "drive_c", "users", USER, "AppData", "Roaming", "Pentavale")
            for old in glob.glob(os.path.join(appdata, "*")):
                os.remove(old)
            os.remove(settings) if os.path.exists(settings) else None
            run_as = as_ordinary_user()
            if run_as is None:
                print("skipped: a read-only game folder (no user namespace here, and root writes anywhere)")
            else:
                for root, dirs, _ in os.walk(folder):
                    for d in dirs + ["."]:
                        os.chmod(os.path.join(root, d), 0o555)
                os.makedirs(appdata, exist_ok=True)
                try:
                    # The game folder's progress.dat is carried to the player's folder.
                    _, errors = play(display, folder, run_as, "in a read-only folder")
                    check_progress_carried(errors, folder.replace("/", "\\"), appdata)
                finally:
                    for root, dirs, _ in os.walk(folder):
                        for d in dirs + ["."]:
                            os.chmod(os.path.join(root, d), 0o755)
                if os.path.exists(settings):
                    fail("the settings were written into the read-only folder")
                if not os.path.exists(os.path.join(appdata, "settings.dat")):
                    fail(f"no settings.dat in {appdata}")
                else:
                    print("ok: the settings in %APPDATA%\\Pentavale for", USER)
        finally:
            server.terminate()
            server.wait()
    if failures:
        sys.exit(1)


if __name__ == "__main__":
    main()
