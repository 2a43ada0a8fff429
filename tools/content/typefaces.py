"""The typefaces, found among the system's fonts, and the width of a text set in one."""

import functools
import struct
from dataclasses import dataclass
from pathlib import Path

from .errors import ContentError

_FONT_FOLDER = Path("/usr/share/fonts")


@dataclass(frozen=True)
class Typeface:
    family: str
    weight: int
    file_name: str
    package: str

    @functools.cached_property
    def path(self):
        for path in sorted(_FONT_FOLDER.rglob(self.file_name)):
            return path
        raise ContentError(f"{self.file_name} is not installed; install the package {self.package}", _FONT_FOLDER)

    @functools.cached_property
    def _advances(self):
        return _read_advances(self.path.read_bytes())

    def width(self, text, size):
        return size * sum(self._advances.get(ord(character), 1) for character in text)


def _read_advances(font):
    """The advance, in ems, of each character in a font's 16-bit character map."""
    def words(offset, count=1):
        return struct.unpack_from(f">{count}H", font, offset)

    tables = dict(struct.unpack_from(">4s4xI", font, 12 + 16 * i) for i in range(words(4)[0]))
    em = words(tables[b"head"] + 18)[0]
    widths = words(tables[b"hmtx"], 2 * words(tables[b"hhea"] + 34)[0])[::2]
    maps = (tables[b"cmap"] + struct.unpack_from(">I", font, tables[b"cmap"] + 8 + 8 * i)[0]
            for i in range(words(tables[b"cmap"] + 2)[0]))
    start = next(offset for offset in maps if words(offset)[0] == 4)
    count = words(start + 6)[0] // 2
    firsts, deltas, ranges = (start + 16 + 2 * count * column for column in (1, 2, 3))
    advances = {}
    for i, last in enumerate(words(start + 14, count)):
        first, delta, skip = (words(column + 2 * i)[0] for column in (firsts, deltas, ranges))
        for code in range(first, min(last, 0xFFFE) + 1):
            glyph = words(ranges + 2 * i + skip + 2 * (code - first))[0] if skip else code
            advances[code] = widths[min((glyph + delta) & 0xFFFF, len(widths) - 1)] / em
    return advances


TYPEFACES = {
    "plain": Typeface("Lato", 400, "Lato-Regular.ttf", "fonts-lato"),
    "bold": Typeface("Lato", 700, "Lato-Bold.ttf", "fonts-lato"),
    "heavy": Typeface("Lato", 900, "Lato-Black.ttf", "fonts-lato"),
    "title": Typeface("Vollkorn", 700, "Vollkorn-Bold.[ot]tf", "fonts-vollkorn"),
    "chinese": Typeface("WenQuanYi Micro Hei", 400, "wqy-microhei.ttc", "fonts-wqy-microhei"),
}
