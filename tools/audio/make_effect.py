"""Builds one sound effect WAV from its recipe: sox layers (.txt) or a short ABC score (.abc).

A .txt recipe holds one directive a line ('#' starts a comment):
  layer <sox arguments>   a layer made from silence: sox -n layer.wav <arguments>,
                          e.g. "synth 0.05 sine 1200 fade q 0.002 0.05 0.04 pad 0.1"
  mix <sox effects>       effects on the sum of the layers, e.g. "reverb 30 50 40"
  level <LUFS>            loudness of the loudest 100 ms of the result
  length <seconds>        optional: cut there, with a short fade out
An .abc recipe is a score played once by the General MIDI synthesizer; its
level and length come from comment lines "%level <LUFS>" and "%length <seconds>".

Levels are set by loudness so that effects sit evenly over the music; a result
whose peak would pass MAX_PEAK is refused. Every effect loses its silent ends,
gets a short fade in and out (no clicks) and is written as 16-bit mono PCM.
"""
import argparse
import os
import re

import numpy as np

import audiolib
import score

FADE_IN = 0.002    # seconds
FADE_OUT = 0.006   # seconds; a cut by 'length' fades over CUT_FADE instead
CUT_FADE = 0.06
SILENCE = 10 ** (-60 / 20)  # relative to the peak
MAX_PEAK = -6.0    # dBFS: leaves room for the music under the effect
WINDOW = 0.1       # seconds over which the level is measured


def number(path, lineno, word, text):
    try:
        return float(text)
    except ValueError:
        audiolib.fail("%s:%d: %s needs a number, not '%s'" % (path, lineno, word, text))


def parse_txt(path):
    layers, mix, opts = [], [], {}
    for lineno, raw in enumerate(audiolib.read_text(path).splitlines(), 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        word, _, rest = line.partition(" ")
        rest = rest.strip()
        if word == "layer" and rest:
            layers.append(rest.split())
        elif word == "mix" and rest:
            mix.extend(rest.split())
        elif word in ("level", "length"):
            opts[word] = number(path, lineno, word, rest)
        else:
            audiolib.fail("%s:%d: unknown directive '%s'" % (path, lineno, line))
    if not layers:
        audiolib.fail("%s: recipe has no layer" % path)
    return layers, mix, opts


def from_txt(path, work, rate):
    layers, mix, opts = parse_txt(path)
    fmt = ["-r", str(rate), "-c", "1", "-e", "floating-point", "-b", "32"]
    inputs = []
    for n, args in enumerate(layers):
        out = os.path.join(work, "layer%d.wav" % n)
        audiolib.run(["sox", "-R", "-n"] + fmt + [out] + args)  # -R: repeatable noise
        inputs += ["-v", "1", out]
    mixed = os.path.join(work, "mixed.wav")
    combine = ["-m"] + inputs if len(layers) > 1 else inputs[2:]
    audiolib.run(["sox", "-R"] + combine + fmt + [mixed] + mix)
    x, _ = audiolib.read_wav(mixed)
    return x[:, :1], opts


def from_abc(path, work, rate):
    opts = {}
    for lineno, line in enumerate(audiolib.read_text(path).splitlines(), 1):
        m = re.match(r"%(level|length)\s+(\S+)\s*$", line)
        if m:
            opts[m.group(1)] = number(path, lineno, m.group(1), m.group(2))
    x = score.render(score.to_midi(path, work, 1), rate)
    return x.mean(axis=1, keepdims=True), opts


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("recipe")
    ap.add_argument("out")
    ap.add_argument("--work", required=True, help="folder for intermediate files")
    ap.add_argument("--rate", type=int, default=22050)
    args = ap.parse_args()
    os.makedirs(args.work, exist_ok=True)

    make = from_abc if args.recipe.endswith(".abc") else from_txt
    x, opts = make(args.recipe, args.work, args.rate)
    if "level" not in opts:
        audiolib.fail("%s: recipe has no level" % args.recipe)
    loud = np.nonzero(np.abs(x[:, 0]) > SILENCE * np.max(np.abs(x)))[0]
    if len(loud) == 0:
        audiolib.fail("%s: the recipe makes only silence" % args.recipe)
    x = x[loud[0]:loud[-1] + 1]
    fade_out = FADE_OUT
    if "length" in opts and len(x) > opts["length"] * args.rate:
        x, fade_out = x[:int(opts["length"] * args.rate)], CUT_FADE
    n_in = min(len(x) // 2, int(FADE_IN * args.rate))
    n_out = min(len(x) // 2, int(fade_out * args.rate))
    x[:n_in] *= np.linspace(0, 1, n_in, endpoint=False)[:, None]
    x[len(x) - n_out:] *= np.linspace(1, 0, n_out)[:, None] ** 2
    x *= 10 ** ((opts["level"] - audiolib.max_momentary(x, args.rate, WINDOW)) / 20)
    if audiolib.peak_db(x) > MAX_PEAK:
        audiolib.fail("%s: at %.1f LUFS its peak reaches %.1f dBFS, above %.1f" % (
            args.recipe, opts["level"], audiolib.peak_db(x), MAX_PEAK))
    audiolib.write_wav(args.out, x, args.rate)
    print("%s: %.3f s, loudest 100 ms %.1f LUFS, peak %.1f dBFS" % (
        os.path.basename(args.out), len(x) / args.rate,
        audiolib.max_momentary(x, args.rate, WINDOW), audiolib.peak_db(x)))


if __name__ == "__main__":
    main()
