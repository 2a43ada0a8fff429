"""Shorthand for SVG markup, for drawings that the kit has no function for. Here y runs down.

Keyword arguments become attributes: stroke_width=2 is stroke-width="2".
"""

import functools
import math
from html import escape

from tools.content import glyphs
from tools.content.picture import define
from tools.content.typefaces import TYPEFACES


def _attributes(values):
    return " ".join(f'{name.replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
                    for name, value in values.items() if value is not None)


def element(tag, children="", **values):
    return f"<{tag} {_attributes(values)}>{children}</{tag}>"


def group(*children, **values):
    return element("g", "".join(children), **values)


def rect(x, y, width, height, radius=0, fill="none", **values):
    radius = max(0, min(radius, width / 2, height / 2))
    return element("rect", x=x, y=y, width=max(0, width), height=max(0, height), rx=radius, fill=fill, **values)


def circle(x, y, radius, fill="none", **values):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **values)


def ellipse(x, y, across, down, fill="none", **values):
    return element("ellipse", cx=x, cy=y, rx=across, ry=down, fill=fill, **values)


def path(data, fill="none", **values):
    return element("path", d=data, fill=fill, **{"stroke_linejoin": "round", "stroke_linecap": "round"} | values)


def polygon(points, fill="none", **values):
    return path("M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z", fill, **values)


def star_points(x, y, outer, inner, spikes):
    """The corners of a star with one spike pointing up."""
    return [(x + (inner if i % 2 else outer) * math.sin(math.pi * i / spikes),
             y - (inner if i % 2 else outer) * math.cos(math.pi * i / spikes)) for i in range(2 * spikes)]


def _stops(stops):
    """Each stop is a colour, evenly spaced, or (offset, colour) or (offset, colour, opacity)."""
    spread = [(i / max(1, len(stops) - 1), stop) if isinstance(stop, str) else stop for i, stop in enumerate(stops)]
    return "".join(element("stop", offset=stop[0], stop_color=stop[1], stop_opacity=stop[2] if stop[2:] else None)
                   for stop in spread)


@functools.cache
def linear(*stops, across=False):
    """A fill that runs from top to bottom, or from left to right."""
    direction = 'x2="1" y2="0"' if across else 'x2="0" y2="1"'
    return f"url({define('linearGradient', direction, _stops(stops))})"


@functools.cache
def radial(*stops, x=0.5, y=0.5, radius=0.5):
    return f"url({define('radialGradient', _attributes(dict(cx=x, cy=y, r=radius)), _stops(stops))})"


@functools.cache
def haze(colour, opacity=1):
    """A fill that fades softly from the middle to nothing."""
    return radial(*((offset, colour, opacity * share)
                    for offset, share in ((0, 1), (0.25, 0.72), (0.5, 0.33), (0.75, 0.09), (1, 0))))


def clipped(shape, *children):
    return group(*children, clip_path=f"url({define('clipPath', '', shape)})")


def glyph(name, x, y, size, fill, **values):
    """A glyph centred on (x, y). A stroke is measured in the glyph's own 512 units."""
    place = f"translate({x - size / 2:.1f} {y - size / 2:.1f}) scale({size / glyphs.SIDE:.4f})"
    return element("use", href=glyphs.shape(name), transform=place, fill=fill, stroke_linejoin="round", **values)


def text_width(words, size, face="bold"):
    return TYPEFACES[face].width(words, size)


def text(words, x, y, size, fill, face="bold", outline=None, thickness=None, fit=None, anchor="middle"):
    """One line with the middle of its capitals at y, made smaller if it would be wider than `fit`."""
    if fit and text_width(words, size, face) > fit:
        size *= fit / text_width(words, size, face)
    typeface = TYPEFACES[face]
    style = dict(x=x, y=y + size * 0.35, font_family=typeface.family, font_weight=typeface.weight, font_size=size,
                 text_anchor=anchor)
    edge = outline and element("text", escape(words), fill=outline, stroke=outline, stroke_linejoin="round",
                               stroke_width=2 * (thickness or max(1.5, size / 13)), **style)
    return (edge or "") + element("text", escape(words), fill=fill, **style)
