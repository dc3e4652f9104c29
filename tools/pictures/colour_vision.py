# Pictures as seen with colour-blindness or in grey, and CIE L*a*b* to measure them.
"""Protanopia, deuteranopia and tritanopia after Machado, Oliveira and Fernandes (2009),
full severity, applied to linear sRGB; grey is the picture's luminance."""
import numpy as np

VIEWS = {
    "protanopia": [[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216],
                   [-0.003882, -0.048116, 1.051998]],
    "deuteranopia": [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413],
                     [-0.011820, 0.042940, 0.968881]],
    "tritanopia": [[1.255528, -0.076749, -0.178779], [-0.078411, 0.930809, 0.147602],
                   [0.004733, 0.691367, 0.303900]],
    "grey": [[0.2126, 0.7152, 0.0722]] * 3,
}


def linear(srgb):
    """Linear light of 8-bit sRGB values."""
    c = np.asarray(srgb, float) / 255.0
    return np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)


def encoded(lin):
    """8-bit sRGB values of linear light (clipped to the gamut)."""
    c = np.clip(lin, 0.0, 1.0)
    return np.where(c <= 0.0031308, c * 12.92, 1.055 * c ** (1 / 2.4) - 0.055) * 255.0


def simulated(rgb, view):
    """Linear light of an RGB picture as seen in `view`, clipped to the gamut."""
    return np.clip(linear(rgb) @ np.array(VIEWS[view]).T, 0.0, 1.0)


def lab(lin):
    """CIE L*a*b* (D65) of linear sRGB."""
    xyz = lin @ np.array([[0.4124, 0.3576, 0.1805], [0.2126, 0.7152, 0.0722],
                          [0.0193, 0.1192, 0.9505]]).T
    xyz = xyz / np.array([0.95047, 1.0, 1.08883])
    e = 6 / 29
    f = np.where(xyz > e ** 3, np.cbrt(xyz), xyz / (3 * e * e) + 4 / 29)
    return np.stack([116 * f[..., 1] - 16, 500 * (f[..., 0] - f[..., 1]),
                     200 * (f[..., 1] - f[..., 2])], axis=-1)


def seen(rgb, view):
    """CIE L*a*b* of an RGB picture as seen in `view`."""
    return lab(simulated(rgb, view))
