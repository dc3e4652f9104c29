# The walking character, drawn from head cels and stroked limbs, and its derived shadow.
import math

import numpy as np

from pixelart import Img

W, H = 21, 26  # the figure before its one-pixel outline: frames are 23x28


def stroke(img, x0, y0, x1, y1, width, colour):
    """A thick line between two points (pixel centres)."""
    yy, xx = np.mgrid[0:img.h, 0:img.w]
    dx, dy = x1 - x0, y1 - y0
    length2 = max(dx * dx + dy * dy, 1e-9)
    t = np.clip(((xx - x0) * dx + (yy - y0) * dy) / length2, 0, 1)
    d = np.hypot(xx - (x0 + t * dx), yy - (y0 + t * dy))
    img.a[d <= width / 2] = colour


def _torso(art, img, top, facing):
    c = art.c
    img.rect(6, top, 9, 8, c("y_1"))
    img.vline(6, top, 8, c("y_hi") if facing != "back" else c("y_1"))
    img.vline(14, top, 8, c("y_2"))
    img.hline(6, top + 6, 9, c("wo_2"))
    if facing == "right":
        img.put(13, top + 6, c("t_1"))  # belt buckle
    elif facing == "front":
        img.put(10, top + 6, c("t_1"))


def _leg(art, img, hip_x, foot_x, foot_y, near, facing):
    c = art.c
    stroke(img, hip_x, 19, foot_x, foot_y - 1, 2.6, c("grey4" if near else "grey5"))
    boot = c("wo_2" if near else "wo_3")
    img.rect(foot_x - 1, foot_y - 1, 3, 2, boot)
    if facing == "right":
        img.put(foot_x + 2, foot_y, boot)
    elif facing == "left":
        img.put(foot_x - 2, foot_y, boot)


def _arm(art, img, sx, sy, hx, hy, near):
    c = art.c
    stroke(img, sx, sy, hx, hy, 2.2, c("y_1" if near else "y_2"))
    img.rect(int(round(hx)) - 1, int(round(hy)), 2, 2, c("sk_1" if near else "sk_2"))


def walking(art, phase):
    """Walking right, phase 0..5 of the step cycle; phase None stands."""
    img = Img(np.zeros((H, W), np.uint8))
    swing = 0 if phase is None else math.sin(2 * math.pi * phase / 6)
    lift = 0 if phase is None else max(0, math.cos(2 * math.pi * phase / 6))
    bob = 0 if phase is None or abs(swing) > 0.8 else 1
    dx = round(3 * swing)
    # The far arm and leg first, then the body, then the near ones over it.
    _arm(art, img, 9, 12 + 1 - bob, 9 + round(2 * swing), 17 - bob, near=False)
    _leg(art, img, 9, 9 - dx, 25, near=False, facing="right")
    _torso(art, img, 11 + 1 - bob, "right")
    img.paste(art.cel("head_right"), 5, 1 - bob)
    _leg(art, img, 12, 12 + dx, 25 - (1 if lift > 0.5 and phase is not None and dx != 0 else 0), near=True, facing="right")
    _arm(art, img, 11, 13 + 1 - bob, 11 - round(2.5 * swing), 18 - bob, near=True)
    return img.outline(art.c("ink"))


def climbing(art, step):
    """Seen from behind, stepping up into a doorway, step 0..3."""
    img = Img(np.zeros((H, W), np.uint8))
    left_up = step == 0
    right_up = step == 2
    _leg(art, img, 8, 8, 24 if left_up else 25, near=True, facing="back")
    _leg(art, img, 13, 13, 24 if right_up else 25, near=True, facing="back")
    _torso(art, img, 12, "back")
    img.paste(art.cel("head_back"), 4, 1)
    _arm(art, img, 6, 13, 4, 17 - (2 if right_up else 0), near=True)
    _arm(art, img, 15, 13, 17, 17 - (2 if left_up else 0), near=True)
    return img.outline(art.c("ink"))


def receiving(art):
    """Facing the viewer, both hands up to catch what falls."""
    img = Img(np.zeros((H, W), np.uint8))
    _leg(art, img, 8, 7, 25, near=True, facing="front")
    _leg(art, img, 13, 14, 25, near=True, facing="front")
    _torso(art, img, 12, "front")
    img.paste(art.cel("head_front"), 4, 1)
    _arm(art, img, 6, 13, 2, 5, near=True)
    _arm(art, img, 15, 13, 19, 5, near=True)
    return img.outline(art.c("ink"))


def shadow(art, frame):
    """An ellipse as wide as the frame's feet, three pixels high."""
    feet = frame.mask()[-6:].any(axis=0)
    cols = np.nonzero(feet)[0]
    w = int(cols[-1] - cols[0] + 3)
    img = Img(np.zeros((4, w), np.uint8))
    img.ellipse(w / 2, 2, w / 2, 2, art.c("ink"))
    return img
