"""Shared helpers of the audio build: WAV files, loudness, MIDI timing."""
import struct
import subprocess
import sys

import numpy as np


def fail(msg):
    print(msg, file=sys.stderr)
    sys.exit(1)


def run(cmd):
    """Runs a command; on failure names it and shows its error output."""
    try:
        res = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    except OSError as err:
        fail("cannot run %s: %s" % (cmd[0], err))
    if res.returncode != 0:
        fail("command failed (%d): %s\n%s" % (res.returncode, " ".join(cmd),
                                            res.stderr.decode(errors="replace")))
    return res.stdout


def read_text(path):
    """The whole of a text file; a clear message instead of a traceback when it cannot be read."""
    try:
        with open(path, encoding="utf-8") as f:
            return f.read()
    except (OSError, UnicodeDecodeError) as err:
        fail("%s: cannot read: %s" % (path, err))


def read_wav(path):
    """Reads 16-bit PCM or 32-bit float WAV; returns (samples[n, ch] float, rate)."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as err:
        fail("%s: cannot read: %s" % (path, err))
    if len(data) < 12 or data[0:4] != b"RIFF" or data[8:12] != b"WAVE":
        fail("%s: not a WAV file" % path)
    pos, fmt, body = 12, None, None
    while pos + 8 <= len(data):
        cid, size = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
        chunk = data[pos + 8:pos + 8 + size]
        if cid == b"fmt ":
            fmt = struct.unpack("<HHIIHH", chunk[:16])
            if fmt[0] == 0xFFFE and len(chunk) >= 26:  # extensible: real tag in the GUID
                fmt = (struct.unpack("<H", chunk[24:26])[0],) + fmt[1:]
        elif cid == b"data":
            body = chunk
        pos += 8 + size + (size & 1)
    if fmt is None or body is None:
        fail("%s: WAV file without fmt or data chunk" % path)
    tag, channels, rate, _, _, bits = fmt
    if tag == 1 and bits == 16:
        x = np.frombuffer(body[:len(body) // 2 * 2], dtype="<i2").astype(np.float64) / 32768.0
    elif tag == 3 and bits == 32:
        x = np.frombuffer(body[:len(body) // 4 * 4], dtype="<f4").astype(np.float64)
    else:
        fail("%s: unsupported WAV format (tag %d, %d bits)" % (path, tag, bits))
    x = x[:len(x) // channels * channels]
    return x.reshape(-1, channels), rate


def write_wav(path, x, rate):
    """Writes samples[n, ch] in -1..1 as 16-bit PCM, rounded (no dither: repeatable)."""
    x = np.asarray(x, dtype=np.float64)
    if x.ndim == 1:
        x = x[:, None]
    pcm = np.clip(np.round(x * 32767.0), -32768, 32767).astype("<i2")
    channels = x.shape[1]
    body = pcm.tobytes()
    head = b"RIFF" + struct.pack("<I", 36 + len(body)) + b"WAVE"
    head += b"fmt " + struct.pack("<IHHIIHH", 16, 1, channels, rate, rate * channels * 2,
                                  channels * 2, 16)
    head += b"data" + struct.pack("<I", len(body))
    with open(path, "wb") as f:
        f.write(head + body)


def _biquad_response(b, a, w):
    z1 = np.exp(-1j * w)
    z2 = z1 * z1
    return (b[0] + b[1] * z1 + b[2] * z2) / (a[0] + a[1] * z1 + a[2] * z2)


def k_weighting(rate, n):
    """Frequency response of the loudness meter's K filter at the rfft bins of n samples."""
    w = 2 * np.pi * np.fft.rfftfreq(n)  # radians per sample
    # high shelf, +4 dB above about 1.7 kHz (head effects)
    k = np.tan(np.pi * 1681.974450955533 / rate)
    q = 0.7071752369554196
    vh = 10 ** (3.999843853973347 / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = _biquad_response([(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0,
                              (vh - vb * k / q + k * k) / a0],
                             [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0], w)
    # high pass at about 38 Hz
    k = np.tan(np.pi * 38.13547087602444 / rate)
    q = 0.5003270373238773
    a0 = 1 + k / q + k * k
    hp = _biquad_response([1.0, -2.0, 1.0],
                          [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0], w)
    return shelf * hp


def k_filtered(x, rate, circular):
    """K-weights every channel. The filter runs in the frequency domain over a
    power-of-two length; one second of lead-in (the loop's own end, or
    silence) lets it settle before the first sample."""
    lead = min(rate, len(x))
    y = np.concatenate([x[len(x) - lead:] if circular else np.zeros((lead, x.shape[1])), x])
    n = 1 << int(np.ceil(np.log2(len(y) + rate)))
    spectrum = np.fft.rfft(y, n=n, axis=0) * k_weighting(rate, n)[:, None]
    return np.fft.irfft(spectrum, n=n, axis=0)[lead:lead + len(x)]


def as_stereo(x):
    """A mono effect is played on both output channels."""
    return np.repeat(x, 2, axis=1) if x.shape[1] == 1 else x


def block_powers(x, rate, circular, window=0.4):
    """Mean square of the K-weighted signal, summed over channels, in blocks with 75% overlap."""
    y = k_filtered(as_stereo(x), rate, circular)
    size = int(round(window * rate))
    step = max(1, size // 4)
    if circular:
        y = np.concatenate([y, y[:size]])
    elif len(y) < size:
        y = np.concatenate([y, np.zeros((size - len(y), y.shape[1]))])
    sq = np.concatenate([np.zeros(1), np.cumsum(np.sum(y * y, axis=1))])
    starts = np.arange(0, len(y) - size + 1 if not circular else len(x), step)
    return (sq[starts + size] - sq[starts]) / size


def to_lufs(power):
    return -0.691 + 10 * np.log10(np.maximum(power, 1e-20))


def integrated_loudness(x, rate, circular=False):
    """Gated integrated loudness in LUFS (absolute gate -70, relative gate -10 LU)."""
    p = block_powers(x, rate, circular)
    p = p[to_lufs(p) > -70]
    if len(p) == 0:
        return -70.0
    p = p[to_lufs(p) > to_lufs(np.mean(p)) - 10]
    return float(to_lufs(np.mean(p)))


def max_momentary(x, rate, window=0.4):
    """Loudest window of the K-weighted signal, in LUFS."""
    return float(to_lufs(np.max(block_powers(x, rate, False, window))))


def peak_db(x):
    return float(20 * np.log10(max(np.max(np.abs(x)), 1e-10)))


def _varlen(data, pos):
    value = 0
    while True:
        byte = data[pos]
        pos += 1
        value = (value << 7) | (byte & 0x7F)
        if byte < 0x80:
            return value, pos


def midi_timing(path):
    """Returns (ticks per quarter, tempos [(tick, us per quarter)], tick of the last note end)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[0:4] != b"MThd":
        fail("%s: not a MIDI file" % path)
    hlen = struct.unpack(">I", data[4:8])[0]
    _, ntracks, division = struct.unpack(">HHH", data[8:14])
    if division & 0x8000:
        fail("%s: SMPTE timing is not supported" % path)
    pos, tempos, last_end = 8 + hlen, [], 0
    for _ in range(ntracks):
        if data[pos:pos + 4] != b"MTrk":
            fail("%s: bad track chunk" % path)
        end = pos + 8 + struct.unpack(">I", data[pos + 4:pos + 8])[0]
        pos, tick, status = pos + 8, 0, 0
        while pos < end:
            delta, pos = _varlen(data, pos)
            tick += delta
            if data[pos] & 0x80:
                status = data[pos]
                pos += 1
            if status == 0xFF:
                kind = data[pos]
                length, pos = _varlen(data, pos + 1)
                if kind == 0x51:
                    tempos.append((tick, int.from_bytes(data[pos:pos + 3], "big")))
                pos += length
            elif status in (0xF0, 0xF7):
                length, pos = _varlen(data, pos)
                pos += length
            else:
                kind = status & 0xF0
                size = 1 if kind in (0xC0, 0xD0) else 2
                if kind == 0x80 or (kind == 0x90 and data[pos + 1] == 0):
                    last_end = max(last_end, tick)
                pos += size
        pos = end
    return division, sorted(set(tempos)), last_end
