"""What the real-window checks share: an Xvfb server of their own, xdotool,
screenshots through xwd, and a run of the hand-probe game in room 1 from a
scratch folder, quit with Escape as a player would."""
import os
import struct
import subprocess
import sys
import tempfile
import time

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import game_facts  # noqa: E402

# The game folder's data, linked into each scratch folder.
DATA_PARTS = game_facts.data_folders() + game_facts.data_files()

START_TIMEOUT = 60.0
PICTURE_W, PICTURE_H = game_facts.screen_size()


def start_xvfb(size="1024x768"):
    """An Xvfb server on a free display: (its process, the display's name)."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", size + "x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    if not number.strip():
        server.kill()
        raise SystemExit("Xvfb did not start")
    return server, ":" + number.decode().strip()


def xdotool(display, *args):
    return subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=display),
                          check=True, capture_output=True, text=True, timeout=60).stdout


def screenshot(display):
    """The whole screen as rows of RGB pixels, from xwd."""
    # xwd now and then fails while a window is being mapped or resized.
    for _ in range(5):
        result = subprocess.run(["xwd", "-root", "-silent"], env=dict(os.environ, DISPLAY=display),
                                capture_output=True, timeout=60)
        data = result.stdout
        if len(data) >= 100:
            break
        time.sleep(0.2)
    else:
        raise SystemExit("xwd took no screenshot: " + result.stderr.decode(errors="replace"))
    header = struct.unpack(">25I", data[:100])
    header_size, width, height = header[0], header[4], header[5]
    bits, line, colours = header[11], header[12], header[19]
    step = bits // 8
    start = header_size + colours * 12
    pixels = np.frombuffer(data[start:start + line * height], dtype=np.uint8)
    pixels = pixels.reshape(height, line)[:, :width * step].reshape(height, width, step)
    return pixels[:, :, [2, 1, 0]].astype(int)


def geometry(env, window):
    """(x, y, width, height) of the window on the screen."""
    info = subprocess.run(["xwininfo", "-id", window], env=env, capture_output=True, text=True,
                          timeout=60).stdout
    values = {}
    for line in info.splitlines():
        if ":" in line:
            key, value = line.split(":", 1)
            values[key.strip()] = value.strip()
    return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
            int(values["Width"]), int(values["Height"]))


def shows_picture(shot, box, reference):
    """Whether `box` (x, y, w, h) holds the reference picture at a whole
    factor: every source pixel a square block of one colour, and the four
    corners of the picture where the reference has them."""
    x, y, w, h = box
    if w % PICTURE_W or h % PICTURE_H or w // PICTURE_W != h // PICTURE_H:
        return "box %s is not a whole multiple of the picture" % (box,)
    factor = w // PICTURE_W
    area = shot[y:y + h, x:x + w]
    small = area[::factor, ::factor]
    if not np.array_equal(np.repeat(np.repeat(small, factor, 0), factor, 1), area):
        return "the picture in %s is not scaled by %d" % (box, factor)
    for cy, cx in ((0, 0), (0, PICTURE_W - 24), (PICTURE_H - 24, 0), (PICTURE_H - 24, PICTURE_W - 24)):
        difference = np.abs(small[cy:cy + 24, cx:cx + 24] - reference[cy:cy + 24, cx:cx + 24])
        if difference.max() > 8:
            return "the corner at %d,%d of the picture in %s is not the title's" % (cx, cy, box)
    return None


def picture_box(box):
    """Where the picture lies in a window of `box`: the largest whole factor
    that fits, centred."""
    x, y, w, h = box
    factor = min(w // PICTURE_W, h // PICTURE_H)
    pw, ph = PICTURE_W * factor, PICTURE_H * factor
    return (x + (w - pw) // 2, y + (h - ph) // 2, pw, ph)


def play_probe_room(probe_path, data, probe_class, play, failures):
    """Runs the hand-probe game (which starts in room 1 and logs each frame to
    hand-probe.log) in a scratch folder on its own Xvfb; once it has drawn ten
    frames and its window has the focus, `play(probe, game, display, window)`
    presses keys and checks; then Escape twice quits, which must end the game
    with status 0. Problems go to `failures`."""
    with tempfile.TemporaryDirectory(prefix="pentavale-window-") as scratch:
        for entry in DATA_PARTS:
            os.symlink(os.path.join(data, entry), os.path.join(scratch, entry))
        server, display = start_xvfb()
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)
        # The X client libraries SDL loads and unloads at run time keep some
        # memory the leak checker cannot name for a suppression; the game's
        # own leaks are the headless tests' business.
        env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
        with open(os.path.join(scratch, "stderr.txt"), "w") as errors:
            game = subprocess.Popen([probe_path], cwd=scratch, env=env,
                                    stdout=subprocess.DEVNULL, stderr=errors)
        try:
            probe = probe_class(os.path.join(scratch, "hand-probe.log"))
            deadline = time.monotonic() + START_TIMEOUT
            while True:
                probe.read()
                if len(probe.frames) >= 10:
                    break
                if game.poll() is not None or time.monotonic() > deadline:
                    raise SystemExit("the game never showed the room")
                time.sleep(0.1)
            window = xdotool(display, "search", "--sync", "--name", "^Pentavale$").split()[0]
            xdotool(display, "windowfocus", "--sync", window)
            play(probe, game, display, window)
            # Escape leaves the room for the title screen; there it quits.
            xdotool(display, "key", "Escape")
            time.sleep(1.0)
            xdotool(display, "key", "Escape")
            try:
                game.wait(timeout=30)
            except subprocess.TimeoutExpired:
                failures.append("the game did not quit on Escape")
            if game.returncode not in (None, 0):
                failures.append(f"the game ended with exit status {game.returncode}")
        finally:
            end_run([game], server, scratch)


def end_run(games, server, scratch):
    """Ends the games still running and the Xvfb server, then shows what
    the games wrote to "stderr.txt" in their scratch folder."""
    for game in games:
        if game.poll() is None:
            game.kill()
            game.wait()
    server.terminate()
    server.wait()
    with open(os.path.join(scratch, "stderr.txt")) as errors:
        text = errors.read()
    if text.strip():
        print("the game's standard error:\n" + text)
