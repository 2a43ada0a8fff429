"""The glyph package: silhouettes on a square of 512 units, by name."""

import functools
import json
import re

from .errors import ROOT, ContentError, suggest
from .picture import define

SIDE = 512
PACKAGE = ROOT / "content/node_modules/@iconify-json/game-icons/icons.json"


@functools.cache
def _icons():
    if not PACKAGE.exists():
        raise ContentError("the glyphs are not installed; run `npm install --prefix content`", "content/package.json")
    return json.loads(PACKAGE.read_bytes())["icons"]


def find(word):
    return [name for name in _icons() if word in name]


@functools.cache
def shape(name):
    """The "#id" of a glyph's outline, for a <use> element that gives it a fill."""
    if name not in _icons():
        containing = [found for word in name.split("-") for found in find(word)]
        raise ContentError(f'there is no glyph "{name}"{suggest(name, _icons()) or suggest(name, containing)}')
    return define("path", 'd="%s"' % " M0 0".join(re.findall(r' d="([^"]+)"', _icons()[name]["body"])))
