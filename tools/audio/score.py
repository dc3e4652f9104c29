"""Turns an ABC score into samples: abc2midi, then fluidsynth with a General MIDI sound font."""
import os

import audiolib

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


def repeated(text, copies):
    """The score with every voice's music written `copies` times in a row.

    The header (up to the first V: line) and each V: line stay once; everything
    under a V: line, directives included, is repeated, so each copy starts in
    the same state. A score without V: lines repeats everything after K:.
    """
    lines = text.splitlines()
    starts = [i for i, line in enumerate(lines) if line.startswith("V:")]
    if not starts:
        keys = [i for i, line in enumerate(lines) if line.startswith("K:")]
        if not keys:
            audiolib.fail("score has no K: line")
        head, body = lines[:keys[0] + 1], lines[keys[0] + 1:]
        return "\n".join(head + body * copies) + "\n"
    out = lines[:starts[0]]
    for n, start in enumerate(starts):
        end = starts[n + 1] if n + 1 < len(starts) else len(lines)
        out.append(lines[start])
        out.extend(lines[start + 1:end] * copies)
    return "\n".join(out) + "\n"


def to_midi(score_path, work, copies):
    """Writes the score repeated `copies` times as MIDI; returns the MIDI path."""
    text = audiolib.read_text(score_path)
    abc = os.path.join(work, "x%d.abc" % copies)
    mid = os.path.join(work, "x%d.mid" % copies)
    with open(abc, "w", encoding="utf-8") as f:
        f.write(repeated(text, copies))
    if os.path.exists(mid):
        os.remove(mid)
    out = audiolib.run(["abc2midi", abc, "-o", mid]).decode(errors="replace")
    # Warnings count too: a short bar or a voice out of step breaks the loop.
    problems = [line for line in out.splitlines() if line.startswith(("Error", "Warning"))]
    if problems or not os.path.exists(mid):
        audiolib.fail("%s: abc2midi does not accept the score:\n%s" % (score_path, "\n".join(problems)))
    return mid


def render(mid, rate, gain=0.4):
    """Renders MIDI to float samples [n, 2] with reverb and chorus as the synthesizer sets them."""
    wav = os.path.splitext(mid)[0] + ".wav"
    audiolib.run(["fluidsynth", "-ni", "-q", "-F", wav, "-T", "wav", "-O", "float",
                  "-r", str(rate), "-g", str(gain), SOUND_FONT, mid])
    x, got = audiolib.read_wav(wav)
    if got != rate:
        audiolib.fail("%s: rendered at %d Hz, wanted %d" % (wav, got, rate))
    return x


def period_seconds(score_path, work):
    """Length of one pass through the score, from the MIDI of one and of two passes."""
    div1, tempos1, end1 = audiolib.midi_timing(to_midi(score_path, work, 1))
    div2, tempos2, end2 = audiolib.midi_timing(to_midi(score_path, work, 2))
    values = set(us for _, us in tempos1 + tempos2)
    if len(values) != 1 or div1 != div2:
        audiolib.fail("%s: a looping score needs one tempo throughout" % score_path)
    return (end2 - end1) * values.pop() / div1 / 1e6
