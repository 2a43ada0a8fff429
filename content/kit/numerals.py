"""Digit strips and bitmap fonts: outlined figures with a gradient."""

import math

from tools.content.declare import picture, table
from tools.content.picture import Picture

from . import palette, svg

_SHARPNESS = 2  # pixels to a point in a bitmap font, since the game often enlarges such numbers
_PAGE_WIDTH = 1024
_FIGURE_WIDTH = 0.58  # in ems


def _letter(text, x, y, size, colour, fit=None):
    return svg.text(text, x, y, size, svg.linear(*palette.lettering(colour)), "heavy", palette.OUTLINE, fit=fit)


def strip(cell, colour="gold", characters="0123456789"):
    """The picture of a digit strip: one cell for each of `characters`, which stand for "0" and what follows it."""
    width, height = cell
    size = min(height * 1.05, (width - 1) / (_FIGURE_WIDTH + 0.1))
    return Picture(width * len(characters), height, "".join(
        Picture(width, height, _letter(text, width / 2, height / 2, size, colour, width - 2)).clipped_at(width * i, 0)
        for i, text in enumerate(characters)))


def digit_strip(path, cell, colour="gold", characters="0123456789"):
    picture(path, strip(cell, colour, characters))


def bitmap_font(path, pt=28, colour="gold", characters="0123456789+-x/%.,:", spelled=None):
    """Declares a ".fnt" and its picture. `spelled` lets one character stand for a word: {":": "Lv"}."""
    size = pt * _SHARPNESS
    edge, line = math.ceil(size / 8), math.ceil(size * 1.3)
    glyphs, body, left, top = {}, "", 0, 0
    for character, text in ({character: character for character in characters} | (spelled or {})).items():
        advance = math.ceil(svg.text_width(text, size, "heavy") + size / 24)
        width = advance + 2 * edge
        if left + width > _PAGE_WIDTH:
            left, top = 0, top + line
        glyphs[character] = [left, top, width, line, -edge, 0, advance]
        body += _letter(text, left + width / 2, top + line / 2, size, colour)
        left += width
    image = path.removesuffix(".fnt") + ".png"
    picture(image, Picture(_PAGE_WIDTH if top else left, top + line, body))
    table(path, {"picture": image, "scale": _SHARPNESS, "lineHeight": line, "glyphs": glyphs})
