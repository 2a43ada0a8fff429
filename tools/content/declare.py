"""The declarations that a content source makes. Each one becomes files in the build folder."""

import functools
import sys
from pathlib import Path, PurePosixPath

from .catalog import CATALOG, SERVER_FOLDER, TEXTS, table_path
from .errors import ContentError, origin
from .picture import Picture

COMMON_SHEETS = [f"res/CommonUI/CommonUI{i}.plist" for i in range(6)] + ["res/CommonUI/NotCompress/NCCommonUI0.plist"]


def table(name, rows, key=None):
    """Adds to res/Config/<name>. Objects merge by member; lists are joined, or merged by the field `key`."""
    CATALOG.add_document(table_path(name), rows, origin(), key)


def server_data(name, rows, key=None):
    """Like `table`, for data that only the local server reads: server/<name>, beside res/."""
    CATALOG.add_document(f"{SERVER_FOLDER}/{name}", rows, origin(), key)


def texts(entries, file=TEXTS):
    for key, text in entries.items():
        if not isinstance(text, str):
            raise ContentError(f'the text "{key}" is not a string')
    table(file, entries)


def sheet(path, frames=None):
    """Adds {frame name: picture} to a sheet. Without frames the sheet is still produced."""
    for name, value in (frames or {}).items():
        _expect_picture(name, value)
    CATALOG.add_sheet(path, frames or {}, origin())


def common(frames):
    """Adds frames that several modules use to the common sheet kept for them."""
    sheet(COMMON_SHEETS[5], frames)


def picture(path, drawing):
    """A loose picture file. It holds a PNG whatever its name ends in: the engine goes by what is inside."""
    _expect_picture(path, drawing)
    CATALOG.add_file(path, drawing, origin())


def lone_picture(path, drawing):
    """A ".png" with a one-frame sheet beside it, the frame being named like the file: a card, a head."""
    file = PurePosixPath(path)
    sheet(str(file.with_suffix(".plist")), {file.name: drawing})


def file(path, contents):
    """A file with the given text or bytes."""
    CATALOG.add_file(path, contents.encode() if isinstance(contents, str) else contents, origin())


def copy(source, target):
    """Copies a file, or a folder's files, named relative to the calling source."""
    source = Path(sys._getframe(1).f_code.co_filename).parent / source
    if not source.exists():
        raise ContentError(f"there is no {source} to copy")
    if source.is_file():
        CATALOG.add_file(target, source, origin())
    for found in sorted(source.rglob("*")):
        if found.is_file():
            CATALOG.add_file(str(PurePosixPath(target) / found.relative_to(source)), found, origin())


def late(function):
    """Decorator: runs `function(game)` once every source is read, to declare what depends on others."""
    CATALOG.add_late(function)
    return function


def check(function):
    """Decorator: runs `function(game)` on the finished content. Each message that it yields stops the build."""
    CATALOG.add_check(function, origin())
    return function


def reference(name, field, to, key=None):
    """Checks that `field` of every row of a table resolves, unless it is absent, 0 or empty.

    `to` is "frame", "text", "sound", a path such as "res/BossHead/%s", or another table, whose ids are its
    member names or the field `key` of its rows. A field that holds a list is checked element by element.
    """
    CATALOG.add_check(functools.partial(_references_resolve, name, field, to, key), origin())


def _resolver(game, to, key):
    if to in ("frame", "text", "sound"):
        return getattr(game, "has_" + to)
    if "%s" in to:
        return lambda value: game.has_file(to % value)
    ids = {str(row.get(key)) for row in game.rows(to)} if key else game.table(to)
    return lambda value: str(value) in ids


def _references_resolve(name, field, to, key, game):
    known, rows = _resolver(game, to, key), game.table(name)
    for row_name, row in rows.items() if isinstance(rows, dict) else enumerate(rows):
        values = row.get(field)
        for value in values if isinstance(values, list) else [values]:
            if value and not known(value):
                yield f'{name}, row {row_name}: "{field}" is {value!r}, which does not resolve to {to}'


def _expect_picture(name, value):
    if not isinstance(value, Picture):
        raise ContentError(f'"{name}" is {value!r}, not a picture')
