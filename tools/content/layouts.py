"""Turns a tree of anchored widgets into the engine's layout files, once for each design size."""

from dataclasses import dataclass
from pathlib import PurePosixPath
from typing import NamedTuple

from .catalog import CATALOG
from .declare import COMMON_SHEETS
from .errors import ContentError, origin, suggest
from .picture import Picture, digest

SCREEN, TALL_SCREEN = (640, 960), (640, 1136)
FONT_MAP = "res/Fonts/fonts.json"

_PLACEMENT = {"left", "right", "top", "bottom", "x", "y", "at", "w", "h"}
_PICTURES = {"picture", "pressed", "disabled", "mark"}
_KEYS = _PLACEMENT | _PICTURES | set(
    "tag z anchor scale rotation flipX flipY color opacity visible enabled bright touchable insets text font fontSize "
    "textColor outline outlineColor maxWidth background clip zoom textOffset selected area align valign cell first "
    "percent fromRight direction inner bounce placeholder maxLength password".split())
_CONTAINERS = ("layout", "scroll", "pages")
_LARGEST_INLINE_FRAME = 400 * 400  # in square points; a larger picture becomes a file that layouts share


class Box(NamedTuple):
    left: float
    bottom: float
    width: float
    height: float

    @property
    def centre(self):
        return self.left + self.width / 2, self.bottom + self.height / 2


def _pair(value):
    return (value, value) if isinstance(value, (int, float)) else tuple(value)


def _spell_out(options):
    """Expands the shorthands `size` and `fill`, drops what is None, and refuses what the engine would ignore."""
    options = {key: value for key, value in options.items() if value is not None}
    if "size" in options:
        options = dict(zip("wh", _pair(options.pop("size")))) | options
    if "fill" in options:
        options = dict.fromkeys(("left", "right", "top", "bottom"), options.pop("fill")) | options
    for key in options.keys() - _KEYS:
        raise ContentError(f'a widget has no option "{key}"{suggest(key, _KEYS)}')
    return options


def _flatten(children):
    for child in children:
        if isinstance(child, Element):
            yield child
        elif isinstance(child, (str, Picture)) or child and not hasattr(child, "__iter__"):
            raise ContentError(f"{str(child)[:60]!r} stands where a widget should; is an argument out of place?")
        elif child:
            yield from _flatten(child)


def _span(room, natural, length, low, high, offset, scale):
    """Where an element starts along one axis, and its unscaled length."""
    if length is None:
        stretched = natural is None or (low is not None and high is not None)
        length = (room - (low or 0) - (high or 0)) / scale if stretched else natural
    if low is not None and high is None:
        return low, length
    if high is not None and low is None:
        return room - high - length * scale, length
    return ((low or 0) + room - (high or 0) - length * scale) / 2 + (offset or 0), length


class Element:
    """Something with a place in its parent: a widget, or a group that only arranges widgets."""

    def __init__(self, children, tall=None, **options):
        self.children = list(_flatten(children))
        self.origin = origin()
        self._options = _spell_out(options)
        self._tall_options = self._options | _spell_out(tall or {})

    def options(self, tall):
        return self._tall_options if tall else self._options

    def natural_size(self, export):
        """The size when none is given. None along an axis fills the parent."""
        raise NotImplementedError

    def anchor(self, options):
        return options.get("anchor", (0.5, 0.5))

    def scale(self, export):
        return [abs(factor) or 1 for factor in _pair(self.options(export.tall).get("scale", 1))]

    def footprint(self, export):
        """The room that it asks for in a row or a column."""
        options = self.options(export.tall)
        return [(options.get(key) or natural or 0) * factor
                for key, natural, factor in zip("wh", self.natural_size(export), self.scale(export))]

    def locate(self, export, area):
        """Its corner and unscaled size. `area` is the room to place it in, seen from the parent's anchor."""
        options, natural, scale = self.options(export.tall), self.natural_size(export), self.scale(export)
        left, width = _span(area.width, natural[0], *map(options.get, ("w", "left", "right", "x")), scale[0])
        bottom, height = _span(area.height, natural[1], *map(options.get, ("h", "bottom", "top", "y")), scale[1])
        if width < 0 or height < 0:
            raise ContentError(f"the margins leave no room in a parent of {area.width:g} by {area.height:g}", self.origin)
        if "at" in options:
            (x, y), anchor = options["at"], self.anchor(options)
            return Box(x - anchor[0] * width * scale[0], y - anchor[1] * height * scale[1], width, height)
        return Box(area.left + left, area.bottom + bottom, width, height)


class Grid(Element):
    """Sets its children out in cells, from the top left. It leaves no widget of its own in the file.

    Room beyond what the cells need goes into the gaps.
    """

    def __init__(self, children, columns, gap, **options):
        super().__init__(children, **options)
        self.columns, self.gap = columns or max(1, len(self.children)), _pair(gap)

    def _tracks(self, export):
        sizes = [child.footprint(export) for child in self.children]
        widths = [max(size[0] for size in sizes[i::self.columns]) for i in range(min(self.columns, len(sizes)))]
        heights = [max(size[1] for size in sizes[i:i + self.columns]) for i in range(0, len(sizes), self.columns)]
        return widths, heights

    def natural_size(self, export):
        return [sum(track) + gap * (len(track) - 1) or None for track, gap in zip(self._tracks(export), self.gap)]

    def emit(self, export, area):
        def cells(track, room):
            if len(track) == 1:
                return [(0, room)]
            gap = (room - sum(track)) / max(1, len(track) - 1)
            return [(sum(track[:i]) + gap * i, length) for i, length in enumerate(track)]

        box = self.locate(export, area)
        across, down = map(cells, self._tracks(export), box[2:])
        nodes = []
        for i, child in enumerate(self.children):
            (left, width), (top, height) = across[i % self.columns], down[i // self.columns]
            nodes += child.emit(export, Box(box.left + left, box.bottom + box.height - top - height, width, height))
        return nodes


class Widget(Element):
    """One widget of the file. A picture option is a Picture, a frame name, a path, or a function of the size."""

    def __init__(self, kind, name, children=(), natural=None, **options):
        if not isinstance(name, str):
            raise ContentError('the first argument of a widget is its name; use "" for none')
        super().__init__(children, **options)
        self.kind, self.name, self.natural = kind, name, natural

    def natural_size(self, export):
        if self.natural:
            return _pair(self.natural)
        if self.kind in _CONTAINERS:
            return None, None
        picture = self.options(export.tall).get("picture")
        return export.drawing(picture, self.origin).size if picture else (0, 0)

    def anchor(self, options):
        return options.get("anchor", (0, 0) if self.kind in _CONTAINERS else (0.5, 0.5))

    def size_keys(self, export, options, size):
        """A picture left at its own size gets no "size", so that it follows a picture that the game puts in."""
        own = self.natural is None and not {"w", "h"} & options.keys() and size == list(self.natural_size(export))
        return {} if own else {"size": size}

    def emit(self, export, area):
        options, scale = self.options(export.tall), self.scale(export)
        box, anchor = self.locate(export, area), self.anchor(options)
        size = [round(box.width), round(box.height)]
        node = {"type": self.kind, "name": self.name, "anchor": anchor,
                "pos": [round(box[i] + anchor[i] * box[i + 2] * scale[i], 1) for i in (0, 1)]}
        node |= self.size_keys(export, options, size)
        node |= {key: value for key, value in options.items() if key not in _PLACEMENT}
        self._resolve(export, node, size)
        if self.kind == "scroll":
            node["inner"] = size = [max(own, inner) for own, inner in zip(size, options.get("inner", size))]
        inside = Box(-anchor[0] * size[0], -anchor[1] * size[1], *size)
        if self.children:
            node["children"] = [emitted for child in self.children for emitted in child.emit(export, inside)]
        export.boxes[id(node)] = box
        return [node]

    def _resolve(self, export, node, size):
        for key in sorted(_PICTURES & node.keys()):
            picture = node[key](tuple(size)) if callable(node[key]) else node[key]
            insets = export.drawing(picture, self.origin).insets
            if key == "picture" and insets and "size" in node and min(size) > 0:
                fits = insets[0] + insets[2] <= size[0] and insets[1] + insets[3] <= size[1]
                node.setdefault("insets", insets if fits else [min(inset, min(size) // 2) for inset in insets])
            node[key] = export.name_of(picture)
        if "font" in node:
            export.check_font(node["font"], self.origin)
        for key in ("color", "textColor", "outlineColor", "background"):
            if isinstance(node.get(key), tuple):
                node[key] = "#" + bytes(node[key]).hex()
            elif not node.get(key, "#").startswith("#"):
                raise ContentError(f'{key} is "{node[key]}", not a colour such as GOLD or "#rrggbb"', self.origin)


class Text(Widget):
    """A widget as large as its text. It is anchored on the side that it is placed or aligned by."""

    def anchor(self, options):
        sides = [side for side in ("left", "right") if side in options]
        align = options.get("align") or (sides[0] if sides else "center")
        return options.get("anchor", ({"left": 0, "center": 0.5, "right": 1}[align], 0.5))

    def size_keys(self, export, options, size):
        limited = "w" in options or {"left", "right"} <= options.keys()
        return {"maxWidth": size[0]} if limited and self.kind == "label" else {}


class Paragraph(Widget):
    """A label that wraps. Without a height it grows downward from its top edge."""

    def _has_height(self, options):
        return "h" in options or {"top", "bottom"} <= options.keys()

    def anchor(self, options):
        hangs = "top" in options and not self._has_height(options)
        return options.get("anchor", (0.5, 1 if hangs else 0.5))

    def size_keys(self, export, options, size):
        return {"area": [size[0], size[1] if self._has_height(options) else 0]}


class Export:
    """One pass over a layout, for one design size."""

    def __init__(self, catalog, layout, tall):
        self.catalog, self.tall = catalog, tall
        self.path, self.origin = PurePosixPath(layout.path), layout.origin
        self.sheets, self.boxes = {}, {}
        catalog.look("frames of", COMMON_SHEETS[0])
        kit = catalog.sheets[COMMON_SHEETS[0]].frames if COMMON_SHEETS[0] in catalog.sheets else {}
        self.common_names = {picture: name for name, picture in kit.items()}

    def drawing(self, picture, where):
        if isinstance(picture, Picture):
            return picture
        if not isinstance(picture, str):
            raise ContentError(f"{picture!r} is not a picture", where)
        if "/" not in picture:
            return self.catalog.frame(picture, where)
        if file := self.catalog.look("picture", picture):
            return file
        if self.catalog.look("sheet", picture.replace(".png", ".plist")):
            return self.catalog.frame(PurePosixPath(picture).name, where)
        raise ContentError(f"there is no picture {picture}{suggest(picture, self.catalog.files)}", where)

    def name_of(self, picture):
        """What the file calls a picture. One drawn inline is put where the engine will find it."""
        if isinstance(picture, Picture):
            picture = self.common_names.get(picture) or self._store(picture)
        if "/" not in picture:
            self.sheets.setdefault(self.catalog.look("frame", picture)[1])
        return picture

    def _store(self, picture):
        mark = digest(f"{picture.size}{picture.insets}{picture.body}")[:10]
        if picture.width * picture.height > _LARGEST_INLINE_FRAME:
            self.catalog.add_file(f"res/Art/{mark}.png", picture, self.origin)
            return f"res/Art/{mark}.png"
        name = f"{self.path.stem}_{mark}.png"
        self.catalog.add_sheet(str(self.path.with_name(self.path.stem + "_art.plist")), {name: picture}, self.origin)
        return name

    def check_font(self, font, where):
        if font.endswith(".fnt"):
            found, known = self.catalog.look("document", font), self.catalog.documents
        else:
            known = self.catalog.look("table", FONT_MAP)["fonts"]
            found = font in known
        if not found:
            raise ContentError(f'there is no font "{font}"{suggest(font, known)}', where)


@dataclass
class Layout:
    path: str
    root: Widget
    origin: str

    def _emit(self, catalog, tall):
        """The widgets as placed. Kept while nothing new is declared, since checks and `late` ask for many rects."""
        version, *emitted = catalog.emitted.get((self.path, tall), (None,))
        if version != catalog.version or catalog.reads is not None:
            export = Export(catalog, self, tall)
            emitted = export, self.root.emit(export, Box(0, 0, *(TALL_SCREEN if tall else SCREEN)))[0]
            catalog.emitted[self.path, tall] = (catalog.version, *emitted)
        return emitted

    def export(self, catalog):
        files = {}
        for tall, path in ((False, self.path), (True, "_1136.".join(self.path.rsplit(".", 1)))):
            export, root = self._emit(catalog, tall)
            files[path] = {"sheets": list(export.sheets), "root": root}
        return files

    def rect(self, catalog, widget, tall):
        export, root = self._emit(catalog, tall)

        def walk(node, x, y, scale):
            """Each widget from `node` down, with the place of its parent's anchor and its parent's scale."""
            yield node, x, y, scale
            own = [outer * abs(factor) for outer, factor in zip(scale, _pair(node.get("scale", 1)))]
            for child in node.get("children", ()):
                yield from walk(child, x + node["pos"][0] * scale[0], y + node["pos"][1] * scale[1], own)

        found = root, 0, 0, (1, 1)
        for name in widget.split("/"):
            below = list(walk(*found))
            found = next((entry for entry in below if entry[0]["name"] == name), None)
            if not found:
                names = [entry[0]["name"] for entry in below]
                raise ContentError(f'{self.path} has no widget "{widget}"{suggest(name, names)}')
        node, x, y, scale = found
        box, own = export.boxes[id(node)], _pair(node.get("scale", 1))
        return Box(x + box.left * scale[0], y + box.bottom * scale[1],
                   box.width * scale[0] * abs(own[0]), box.height * scale[1] * abs(own[1]))


def layout(path, *children, name="root", **options):
    """Declares a layout file and its "_1136" twin. Without a size the root covers the screen."""
    CATALOG.add_layout(Layout(path, Widget("layout", name, children, **{"at": (0, 0)} | options), origin()))
