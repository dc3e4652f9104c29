"""Reads the glyphs of an X11 bitmap font (.pcf, or .pcf.gz) as sets of ink pixels."""

import gzip
import struct

_METRICS, _BITMAPS, _ENCODINGS = 1 << 2, 1 << 3, 1 << 5
_COMPRESSED_METRICS = 0x100


class PcfError(Exception):
    pass


class _Table:
    def __init__(self, data, offset, path):
        (self.format,) = struct.unpack_from("<I", data, offset)
        self.big = bool(self.format & (1 << 2))
        self.data, self.pos, self.path = data, offset + 4, path

    def read(self, fmt, count=1):
        fmt = (">" if self.big else "<") + fmt * count
        try:
            values = struct.unpack_from(fmt, self.data, self.pos)
        except struct.error:
            raise PcfError(f"{self.path}: a table runs past the end of the file") from None
        self.pos += struct.calcsize(fmt)
        return values if count > 1 else values[0]


def read_pcf(path):
    """Code point -> (pixels, advance): pixels as (x, y) with y counted upwards
    from the baseline, x from the glyph's origin."""
    opener = gzip.open if path.endswith(".gz") else open
    with opener(path, "rb") as f:
        data = f.read()
    if data[:4] != b"\x01fcp":
        raise PcfError(f"{path}: not a PCF font")
    (count,) = struct.unpack_from("<I", data, 4)
    tables = {}
    for i in range(count):
        kind, _, _, offset = struct.unpack_from("<IIII", data, 8 + 16 * i)
        tables[kind] = offset
    for kind in (_METRICS, _BITMAPS, _ENCODINGS):
        if kind not in tables:
            raise PcfError(f"{path}: a table is missing")

    t = _Table(data, tables[_METRICS], path)
    metrics = []
    if t.format & 0xFFFFFF00 == _COMPRESSED_METRICS:
        for _ in range(t.read("H")):
            lsb, rsb, width, ascent, descent = (v - 0x80 for v in t.read("B", 5))
            metrics.append((lsb, rsb, width, ascent, descent))
    else:
        for _ in range(t.read("I")):
            metrics.append(t.read("h", 5))
            t.read("H")

    t = _Table(data, tables[_BITMAPS], path)
    glyph_count = t.read("I")
    offsets = [t.read("I") for _ in range(glyph_count)]
    t.read("I", 4)
    bitmaps, pad = t.pos, 1 << (t.format & 3)
    msbit = bool(t.format & (1 << 3))
    unit = 1 << ((t.format >> 4) & 3)
    swap = unit > 1 and t.big != msbit

    t = _Table(data, tables[_ENCODINGS], path)
    min2, max2, min1, max1, _ = t.read("h", 5)
    cols = max2 - min2 + 1
    indices = t.read("H", cols * (max1 - min1 + 1))
    if isinstance(indices, int):
        indices = (indices,)

    glyphs = {}
    for slot, index in enumerate(indices):
        if index == 0xFFFF or index >= len(metrics) or index >= glyph_count:
            continue
        code = ((slot // cols + min1) << 8) | (slot % cols + min2)
        lsb, rsb, width, ascent, descent = metrics[index]
        w, h = rsb - lsb, ascent + descent
        stride = (w + 7) // 8
        stride = (stride + pad - 1) // pad * pad
        pixels = set()
        for row in range(h):
            start = bitmaps + offsets[index] + row * stride
            line = bytearray(data[start:start + stride])
            if swap:
                for u in range(0, stride, unit):
                    line[u:u + unit] = line[u:u + unit][::-1]
            for x in range(w):
                byte = line[x // 8]
                bit = (byte >> (7 - x % 8)) & 1 if msbit else (byte >> (x % 8)) & 1
                if bit:
                    pixels.add((lsb + x, ascent - 1 - row))
        glyphs[code] = (pixels, width)
    return glyphs
