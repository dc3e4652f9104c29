"""A look-ahead peak limiter: lowers the gain smoothly around the few peaks above a ceiling."""
import numpy as np


def limit(x, ceiling, rate, circular=False, window=0.005):
    """Returns x[n, ch] with every peak at or below `ceiling` (linear)."""
    level = np.max(np.abs(x), axis=1)
    gain = np.minimum(1.0, ceiling / np.maximum(level, 1e-12))
    if np.all(gain >= 1.0):
        return x
    w = max(1, int(window * rate))
    return x * _smooth(gain, w, circular)[:, None]


def _smooth(gain, w, circular):
    n = len(gain)
    ext = np.concatenate([gain[-2 * w:], gain, gain[:2 * w]]) if circular else \
        np.concatenate([np.ones(2 * w), gain, np.ones(2 * w)])
    # Minimum over +-w samples, then a box average over the same span: the
    # average at any sample only sees minima that already include that sample,
    # so it never exceeds the gain the sample needs.
    low = ext.copy()
    for k in range(1, w + 1):
        low[k:] = np.minimum(low[k:], ext[:-k])
        low[:-k] = np.minimum(low[:-k], ext[k:])
    c = np.concatenate([[0.0], np.cumsum(low)])
    avg = (c[2 * w + 1:] - c[:-2 * w - 1]) / (2 * w + 1)  # avg[i] centred at i + w
    return avg[w:w + n]
