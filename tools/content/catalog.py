"""Everything that the sources have declared, and the questions that checks may ask about it."""

import functools
import json
import re
from dataclasses import dataclass, field

from .errors import ContentError, suggest
from .picture import Picture, digest

TEXTS = "StringCN.json"
SERVER_FOLDER = "server"


def table_path(name):
    return name if "/" in name else "res/Config/" + name


@dataclass
class Sheet:
    origin: str
    frames: dict = field(default_factory=dict)


def _private_copy(value):
    """The value as JSON would read it back once written, with text keys: the plain shapes are copied here, which is
    far quicker than writing and reading, and anything else goes through JSON itself."""
    kind = type(value)
    if kind is str or kind is int or kind is float or kind is bool or value is None:
        return value
    if kind is list or kind is tuple:
        return [_private_copy(item) for item in value]
    if kind is dict and all(type(name) is str or type(name) is int for name in value):
        return {name if type(name) is str else str(name): _private_copy(item) for name, item in value.items()}
    return json.loads(json.dumps(value))


@dataclass
class Document:
    """A JSON file that several sources may add to. `origins` remembers who set each member."""

    origin: str
    value: object
    origins: dict = field(default_factory=dict)

    def merge(self, value, where, key=None):
        value = _private_copy(value)
        if type(value) is not type(self.value):
            raise ContentError(f"this table has another shape in {self.origin}", where)
        if isinstance(value, dict):
            self._merge_members(self.value, value, (), where)
        elif key is None:
            self.value += value
        else:
            known = {row.get(key): row for row in self.value}
            for row in value:
                if row[key] not in known:
                    self.value.append(known.setdefault(row[key], {}))
                self._merge_members(known[row[key]], row, (str(row[key]),), where)

    def _merge_members(self, target, members, path, where):
        for name, value in members.items():
            here = path + (name,)
            if name not in target:
                target[name] = value
                self.origins[here] = where
            elif isinstance(value, dict) and isinstance(target[name], dict):
                self._merge_members(target[name], value, here, where)
            elif target[name] != value:
                raise ContentError(f'"{"/".join(here)}" is {value!r} here but {target[name]!r} in '
                                   f"{self.origin_of(*here)}", where)

    def origin_of(self, *path):
        while path and path not in self.origins:
            path = path[:-1]
        return self.origins.get(path, self.origin)


def _declaration(method):
    """A method that a source declares through: noted in `log` when there is one, and skipped while `muted`.

    Replaying what was noted rebuilds the catalogue without running the source again (see sources.py).
    """
    @functools.wraps(method)
    def declare(self, *arguments):
        if self.log is not None:
            self.log.append((method.__name__, arguments))
        if not self.muted and method(self, *arguments) is not False:
            self.version += 1

    return declare


class Catalog:
    """Paths are relative to the build folder, so the game's own start with "res/"."""

    def __init__(self):
        self.log, self.muted, self.version = None, False, 0  # `version` counts the declarations that changed something
        self.reads = None
        self.clear()

    def clear(self):
        self.documents = {}  # path: Document
        self.sheets = {}  # path: Sheet
        self.frames = {}  # frame name: (Picture, sheet path, origin)
        self.files = {}  # path: (bytes, Path, Picture or Sound; origin)
        self.layouts = {}  # path: Layout
        self.animations = {}  # path: Animation
        self.late = []
        self.checks = []
        self.emitted = {}  # (layout path, tall): (version, export, root), while nothing new is declared
        self._digests = {}

    @_declaration
    def add_document(self, path, value, where, key=None):
        _check_path(path, where)
        empty = {} if isinstance(value, dict) else []
        self.documents.setdefault(path, Document(where, empty)).merge(value, where, key)

    @_declaration
    def add_file(self, path, source, where):
        _check_path(path, where)
        if path in self.files:
            known, known_origin = self.files[path]
            if known != source:
                raise ContentError(f"{path} is declared differently in {known_origin}", where)
            return False
        self.files[path] = source, where
        return None

    @_declaration
    def add_sheet(self, path, frames, where):
        _check_path(path, where)
        if not path.endswith(".plist"):
            raise ContentError(f'the sheet {path} must end in ".plist"', where)
        changed = path not in self.sheets
        sheet = self.sheets.setdefault(path, Sheet(where))
        for name, picture in frames.items():
            known, _, known_origin = self.frames.setdefault(name, (picture, path, where))
            if known != picture:
                raise ContentError(f'the frame "{name}" is another picture in {known_origin}', where)
            changed = changed or name not in sheet.frames
            sheet.frames[name] = picture
        return None if changed else False

    @_declaration
    def add_layout(self, layout):
        if layout.path in self.layouts:
            raise ContentError(f"{layout.path} is already declared in {self.layouts[layout.path].origin}", layout.origin)
        self.layouts[layout.path] = layout

    @_declaration
    def add_animation(self, animation):
        if animation.path in self.animations:
            raise ContentError(f"{animation.path} is already declared in {self.animations[animation.path].origin}",
                               animation.origin)
        self.animations[animation.path] = animation

    @_declaration
    def add_late(self, function):
        self.late.append(function)

    @_declaration
    def add_check(self, function, where):
        self.checks.append((function, where))

    def look(self, kind, key):
        """What an export reads: noted in `reads` while there is one, so that a kept export can tell if it still holds.

        "frame": (picture, sheet) or None; "picture": a loose picture file or None; "sheet" and "document": whether
        there is one; "frames of": a digest of a sheet's frames (whose {name: picture} the caller takes itself);
        "table": its value.
        """
        if kind == "frame":
            value = self.frames[key][:2] if key in self.frames else None
        elif kind == "picture":
            value = self.files.get(key, (None,))[0]
            value = value if isinstance(value, Picture) else None
        elif kind == "sheet":
            value = key in self.sheets
        elif kind == "document":
            value = key in self.documents
        elif kind == "frames of":
            value = self._frames_digest(key)
        else:
            value = self.table(key)
        if self.reads is not None:
            self.reads.append((kind, key, value))
        return value

    def _frames_digest(self, path):
        frames = self.sheets[path].frames if path in self.sheets else {}
        # Frames are only ever added to a sheet, so their count tells whether the digest is still good.
        if self._digests.get(path, (None,))[0] != len(frames):
            self._digests[path] = len(frames), digest(repr([(name, picture.size, picture.insets, digest(picture.body))
                                                            for name, picture in frames.items()]))
        return self._digests[path][1]

    def holds(self, reads, own=()):
        """Whether the catalogue still reads as noted, but for the frames in `own`, which the reader itself declares."""
        try:
            return all(self.look(kind, key) == value for kind, key, value in reads
                       if not (kind == "frame" and key in own and key not in self.frames))
        except ContentError:
            return False

    def frame(self, name, where=None):
        found = self.look("frame", name)
        if found is None:
            raise ContentError(f'no sheet has the frame "{name}"{suggest(name, self.frames)}', where)
        return found[0]

    def table(self, name):
        """The merged value of a table, by the name that it was declared with."""
        if table_path(name) not in self.documents:
            raise ContentError(f"there is no table {name}{suggest(table_path(name), self.documents)}")
        return self.documents[table_path(name)].value

    def rows(self, name):
        value = self.table(name)
        return list(value.values()) if isinstance(value, dict) else value

    def rect(self, layout, widget, tall=False):
        """(left, bottom, width, height) of a widget within its layout; "a/b" is b inside a."""
        if layout not in self.layouts:
            raise ContentError(f"there is no layout {layout}{suggest(layout, self.layouts)}")
        return self.layouts[layout].rect(self, widget, tall)

    def has_frame(self, name):
        return name in self.frames

    def has_text(self, key):
        return any(str(key) in document.value for path, document in self.documents.items()
                   if path.startswith("res/Config/String"))

    def has_sound(self, key):
        return f"res/sound/{key}.mp3" in self.files

    def has_file(self, path):
        return (any(path in kind for kind in (self.files, self.documents, self.sheets, self.animations))
                or re.sub(r"\.png$", ".plist", path) in self.sheets
                or path.replace("_1136.", ".") in self.layouts or path in self.layouts)


def _check_path(path, where):
    parts = path.split("/")
    if len(parts) < 2 or parts[0] not in ("res", SERVER_FOLDER) or ".." in parts:
        raise ContentError(f'the path "{path}" must lie inside "res/"', where)


CATALOG = Catalog()
