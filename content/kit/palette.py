"""The game's colours. A tone is one hue in three strengths; a metal is a gradient for edges and glyphs."""

from typing import NamedTuple

from tools.content.errors import ContentError, suggest
from tools.content.picture import mix, rgb

WHITE, BLACK = "#ffffff", "#000000"
IVORY = "#fff6e0"  # text on a dark surface
MUTED = "#bdb8dc"  # less important text on a dark surface
GOLD = "#ffd35e"
GREEN, RED, BLUE = "#8be88f", "#ff7a6e", "#86c8ff"
INK = "#3d2812"  # text on parchment
OUTLINE = "#140f24"
PANEL_TOP, PANEL_BOTTOM = "#33305a", "#1d1b36"


class Tone(NamedTuple):
    light: str
    mid: str
    dark: str


TONES = {
    "grey": Tone("#d3d6e2", "#565b72", "#1d1f2e"),
    "green": Tone("#7fe08c", "#1c6b38", "#0b2318"),
    "blue": Tone("#7cc0ff", "#1c4494", "#0e1838"),
    "purple": Tone("#d49bff", "#561c94", "#1d0d38"),
    "orange": Tone("#ffbe63", "#96340f", "#2e1210"),
    "red": Tone("#ff8577", "#9c1a28", "#2e0b16"),
    "gold": Tone("#ffe98a", "#a8741a", "#36220c"),
    "teal": Tone("#76ecd9", "#13696b", "#08222a"),
    "pink": Tone("#ffa3cf", "#9c2468", "#300e2a"),
    "ice": Tone("#d2f3ff", "#3584b4", "#112a48"),
    "brown": Tone("#dcb27c", "#68421f", "#24160e"),
    "night": Tone("#8d87cc", "#33305a", "#16142b"),
}
QUALITIES = ["grey", "green", "blue", "purple", "orange", "red"]  # quality 1 first

METALS = {
    "gold": ("#fff2b8", "#f0b840", "#a8681c"),
    "silver": ("#ffffff", "#c3cadb", "#6d7590"),
    "bronze": ("#ffd9b0", "#d08648", "#7c4220"),
    "ivory": ("#fffaf0", "#f6ead0", "#e2cfa6"),
}


def tone(value):
    """The tone for a name in TONES, a quality from 1, or any colour."""
    if isinstance(value, Tone):
        return value
    if isinstance(value, int):
        return TONES[QUALITIES[min(max(value, 1), len(QUALITIES)) - 1]]
    if isinstance(value, tuple) or value.startswith("#"):
        return Tone(mix(value, WHITE, 0.35), mix(value, OUTLINE, 0.45), mix(value, OUTLINE, 0.85))
    if value not in TONES:
        raise ContentError(f'there is no tone "{value}" among {", ".join(TONES)}{suggest(value, TONES)}')
    return TONES[value]


def vivid(value):
    """A tone's light at a higher saturation: added light soon washes out to white otherwise."""
    return "#%02x%02x%02x" % tuple(round(max(0, 255 - (255 - channel) * 1.55)) for channel in rgb(tone(value).light))


def lettering(value):
    """Like `shades`, without the dark foot that makes small letters hard to read."""
    colours = shades(value)
    return colours[0], mix(colours[1], colours[-1], 0.15)


def shades(value):
    """Bright colours from top to bottom, for a metal, a tone or one flat colour."""
    if value in METALS:
        return METALS[value]
    if isinstance(value, str) and value.startswith("#"):
        return value, value
    light, mid, _ = tone(value)
    return mix(light, WHITE, 0.55), light, mix(vivid(value), mid, 0.35)
