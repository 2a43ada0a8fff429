"""Vector pictures as values: they compare by content, and combine into new pictures."""

import functools
import hashlib
import re
from dataclasses import dataclass, replace

_COLOUR = re.compile(r"#[0-9a-fA-F]{6}\b")
_REFERENCE = re.compile(r"#(def_\w+)")
definitions = {}  # "def_<digest>": (tag, attributes, children), which any picture may refer to


def digest(data):
    return hashlib.sha1(data.encode() if isinstance(data, str) else data).hexdigest()


def define(tag, attributes, children=""):
    """Registers a gradient, clip or shape for any picture to refer to, and returns its "#id"."""
    name = "def_" + digest(f"{tag} {attributes} {children}")[:12]
    definitions[name] = (tag, attributes, children)
    return "#" + name


def _recolour(markup, change):
    def redefine(match):
        tag, attributes, children = definitions[match[1]]
        return define(tag, attributes, _recolour(children, change)) if children else match[0]

    return _REFERENCE.sub(redefine, _COLOUR.sub(lambda match: change(match[0]), markup))


def document(width, height, body):
    """A whole SVG file: the body, and every definition that it needs."""
    needed, pending = {}, _REFERENCE.findall(body)
    while pending:
        name = pending.pop()
        if name not in needed:
            tag, attributes, children = definitions[name]
            needed[name] = f'<{tag} id="{name}" {attributes}>{children}</{tag}>'
            pending += _REFERENCE.findall(children)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
            f'<defs>{"".join(needed.values())}</defs>{body}</svg>')


def rgb(colour):
    """(r, g, b) of "#rrggbb"; a triple is passed through."""
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5)) if isinstance(colour, str) else tuple(colour)


@functools.cache
def mix(first, second, share):
    """The colour that lies `share` of the way from the first colour to the second."""
    return "#%02x%02x%02x" % tuple(round(a + (b - a) * share) for a, b in zip(rgb(first), rgb(second)))


@dataclass(frozen=True)
class Picture:
    """SVG markup on a canvas in points. `insets` (left, top, right, bottom) makes it a nine-patch."""

    width: int
    height: int
    body: str = ""
    insets: tuple = None

    def __post_init__(self):
        object.__setattr__(self, "width", max(1, round(self.width)))
        object.__setattr__(self, "height", max(1, round(self.height)))

    @property
    def size(self):
        return self.width, self.height

    def svg(self):
        return document(self.width, self.height, self.body)

    def clipped_at(self, left, top, bleed=0):
        """Markup that draws the picture there, cut off `bleed` points beyond its canvas."""
        width, height = self.width + 2 * bleed, self.height + 2 * bleed
        return (f'<svg x="{left - bleed}" y="{top - bleed}" width="{width}" height="{height}" '
                f'viewBox="{-bleed} {-bleed} {width} {height}">{self.body}</svg>')

    def over(self, other, x=0, y=0, scale=1, rotate=0):
        """This picture with another drawn on it, (x, y) from the centre with y up, turned clockwise."""
        place = (f"translate({self.width / 2 + x:g} {self.height / 2 - y:g}) rotate({rotate:g}) "
                 f"scale({scale:g}) translate({-other.width / 2:g} {-other.height / 2:g})")
        return replace(self, body=f'{self.body}<g transform="{place}">{other.body}</g>')

    def padded(self, width, height):
        """The same drawing in the middle of another canvas; a smaller canvas crops it."""
        return Picture(width, height).over(self)

    def resized(self, width, height=None):
        height = height or self.height * width / self.width
        return Picture(width, height, f'<g transform="scale({width / self.width:g} {height / self.height:g})">'
                                      f"{self.body}</g>")

    def rotated(self, degrees):
        return Picture(*self.size).over(self, rotate=degrees)

    def flipped(self):
        return replace(self, body=f'<g transform="translate({self.width} 0) scale(-1 1)">{self.body}</g>')

    def faded(self, opacity):
        return replace(self, body=f'<g opacity="{opacity:g}">{self.body}</g>')

    def recoloured(self, change):
        """Every "#rrggbb" passed through `change`. Far quicker to render than an SVG filter."""
        return replace(self, body=_recolour(self.body, change))

    def tinted(self, colour, share=0.5):
        return self.recoloured(lambda old: mix(old, colour, share))

    @functools.cache
    def pressed(self):
        return self.tinted("#140f2a", 0.28)

    @functools.cache
    def dimmed(self):
        def grey(colour):
            red, green, blue = rgb(colour)
            level = 0.3 * red + 0.55 * green + 0.15 * blue
            return mix(colour, (level * 0.68, level * 0.67, level * 0.78), 0.92)

        return self.recoloured(grey)

    def nine_patch(self, *insets):
        """Marks the borders that keep their size: one number for all, or left, top, right, bottom."""
        return replace(self, insets=insets * 4 if len(insets) == 1 else insets)
