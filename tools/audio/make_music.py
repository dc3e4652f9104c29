"""Builds one looping music track: ABC score -> MIDI -> fluidsynth -> one seamless period -> Ogg Vorbis.

The score is rendered twice in a row and the second pass is cut out, so the
reverb and the release of the last notes carry over the loop's start exactly
as they do when the mixer loops it. The last few milliseconds are crossfaded
into the samples that precede the cut's start, so the last sample leads
straight into the first one.
"""
import argparse
import os

import numpy as np

import audiolib
import limiter
import score

CROSSFADE = 0.08  # seconds before the loop's end


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("score")
    ap.add_argument("out")
    ap.add_argument("--work", required=True, help="folder for intermediate files")
    ap.add_argument("--rate", type=int, default=22050)
    ap.add_argument("--lufs", type=float, default=-20.0, help="loudness of the loop")
    ap.add_argument("--peak", type=float, default=-8.0, help="highest peak, dBFS")
    ap.add_argument("--quality", type=float, default=2.0, help="oggenc quality")
    args = ap.parse_args()
    os.makedirs(args.work, exist_ok=True)

    seconds = score.period_seconds(args.score, args.work)
    period = int(round(seconds * args.rate))
    if period < args.rate:
        audiolib.fail("%s: the score is shorter than a second" % args.score)
    x = score.render(score.to_midi(args.score, args.work, 2), args.rate)
    if len(x) < 2 * period:
        x = np.concatenate([x, np.zeros((2 * period - len(x), x.shape[1]))])

    loop = x[period:2 * period].copy()
    n = int(CROSSFADE * args.rate)
    ramp = np.linspace(0.0, 1.0, n, endpoint=False)[:, None]
    loop[-n:] = loop[-n:] * (1 - ramp) + x[period - n:period] * ramp

    loop *= 10 ** ((args.lufs - audiolib.integrated_loudness(loop, args.rate, True)) / 20)
    loop = limiter.limit(loop, 10 ** (args.peak / 20), args.rate, circular=True)

    wav = os.path.join(args.work, "loop.wav")
    audiolib.write_wav(wav, loop, args.rate)
    # A fixed stream serial number keeps the output the same from build to build.
    audiolib.run(["oggenc", "-Q", "-q", str(args.quality), "-s", "1", "-o", args.out, wav])
    print("%s: %.2f s loop, %.1f LUFS, peak %.1f dBFS" % (
        os.path.basename(args.out), period / args.rate,
        audiolib.integrated_loudness(loop, args.rate, True), audiolib.peak_db(loop)))


if __name__ == "__main__":
    main()
