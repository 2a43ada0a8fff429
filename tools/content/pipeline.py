"""From sources to files: read every source, turn the declarations into files, run the checks."""

import itertools
import json
import multiprocessing
import os
import pickle
import traceback
from pathlib import Path

from . import glyphs, output, picture, sheets, sources
from .catalog import CATALOG
from .code_scan import RESULT_CODES
from .errors import ROOT, ContentError
from .picture import digest


def files_under(folder):
    for parent, folders, names in os.walk(folder):
        folders[:] = sorted(set(folders) - {"node_modules", "__pycache__"})
        yield from (Path(parent, name) for name in sorted(names))


def fingerprint():
    """Changes whenever a source, the builder itself or something that it reads does."""
    inputs = [*files_under(ROOT / "content"), *files_under(ROOT / "tools/content"), RESULT_CODES, glyphs.PACKAGE]
    inputs = [path for path in inputs if path.exists()]
    return digest(repr([(str(path), path.stat().st_mtime_ns, path.stat().st_size) for path in inputs]))


class Problems(list):
    """Gathers every fault of a build, so that one run reports them all."""

    def attempt(self, function, *arguments):
        try:
            return function(*arguments)
        except ContentError as error:
            self.add(str(error))
        except Exception as error:
            frames = [frame for frame in traceback.extract_tb(error.__traceback__)[1:]
                      if frame.filename.startswith(str(ROOT))]
            self.add("".join(traceback.format_list(frames) + traceback.format_exception_only(error)).rstrip())
        return None

    def add(self, message):
        if message not in self:
            self.append(message)


def read_sources(problems, keep=None):
    """Runs every source, or replays what it declared from the folder to `keep` it in (see sources.py).

    Returns the reader, whose `save` keeps what was declared once the build has finished.
    """
    with sources.Reader(keep) as reader:
        for path in files_under(ROOT / "content"):
            if path.suffix == ".py" and path.name != "__init__.py":
                problems.attempt(reader.load, ".".join(path.relative_to(ROOT).with_suffix("").parts))
    return reader


def _run_check(function, where, problems):
    for message in function(CATALOG) or ():
        problems.add(f"{where}: {message}")


_WORK = []  # what the forked processes of `_in_parallel` work on, by index
_FEWEST_FOR_PROCESSES = 16  # fewer items are made sooner here than by forking processes and gathering what they made


def _in_parallel(function, items, workers):
    """Starts function(index) for each item, in forked processes that see the catalogue as it is now.

    Returns what waits for the results; each is None when there was nothing to gain from other processes, as when
    there are only a few items, which is what a build after a small edit has.
    """
    _WORK[:] = items
    if workers <= 1 or len(items) < _FEWEST_FOR_PROCESSES:
        return lambda: [None] * len(items)
    pool = multiprocessing.get_context("fork").Pool(workers)
    pending = pool.map_async(function, range(len(items)), chunksize=max(1, len(items) // (4 * workers)))

    def results():
        try:
            return pending.get()
        finally:
            pool.terminate()

    return results


def _noting(export, problems):
    """Runs an export, noting what it reads, declares and defines: (reads, log, definitions, files), or None."""
    CATALOG.reads, CATALOG.log, known = [], [], len(picture.definitions)
    try:
        files = problems.attempt(export, CATALOG)
    finally:
        noted = CATALOG.reads, CATALOG.log
        CATALOG.reads = CATALOG.log = None
    defined = dict(itertools.islice(picture.definitions.items(), known, None))
    return None if files is None else (*noted, defined, _encode(files))


def _export(index):
    return _noting(_WORK[index].export, Problems())


class Exports:
    """The exports of replayed layouts and animations, kept in `folder` by the name that sources.py gives each.

    What this build makes is only written by `save`, once the build has finished: an export made beside a late
    function or a check that failed, or in a build that was stopped, is never kept.
    """

    def __init__(self, folder=None):
        self.folder, self.made = folder, {}

    def recall(self, item):
        """The export kept for an item that no source has changed, if what it read of the catalogue still holds."""
        if not self.folder or not getattr(item, "kept", None):
            return None
        try:
            made = pickle.loads((self.folder / item.kept).read_bytes())
        except (OSError, pickle.UnpicklingError, EOFError, ValueError):
            return None
        own = {name for method, arguments in made[1] if method == "add_sheet" for name in arguments[1]}
        return made if CATALOG.holds(made[0], own) else None

    def note(self, item, made):
        if made and self.folder and getattr(item, "kept", None):
            self.made[item.kept] = made

    def save(self):
        for name, made in self.made.items():
            output.write_whole(self.folder / name, pickle.dumps(made, pickle.HIGHEST_PROTOCOL))


class Packs:
    """Packed sheets, kept in `folder` under a key made of the sheet's path, its frames and the packer's code.

    A sheet whose frames are as they were is not packed again. Like the rendered files, a pack is only ever looked
    up by what it was made from, but it is written by `save` with what the build keeps.
    """

    def __init__(self, folder=None):
        self.folder, self.made = folder, {}
        self._code = None

    def _key(self, path):
        if self._code is None:
            self._code = digest(b"".join(Path(module.__file__).read_bytes() for module in (sheets, picture)))
        return digest(repr([self._code, path, CATALOG.look("frames of", path)]))

    def recall(self, path):
        if not self.folder:
            return None
        key = self._key(path)
        try:
            return pickle.loads((self.folder / key[:2] / key).read_bytes())
        except (OSError, pickle.UnpicklingError, EOFError, ValueError, AttributeError, ImportError):
            return None

    def note(self, path, files):
        if files is not None and self.folder:
            self.made[self._key(path)] = files

    def save(self):
        for key, files in self.made.items():
            output.write_whole(self.folder / key[:2] / key, pickle.dumps(files, pickle.HIGHEST_PROTOCOL))


def _encode(files):
    return {path: json.dumps(value, ensure_ascii=False).encode() for path, value in files.items()}


def _pack(index):
    failed = Problems()
    files = failed.attempt(sheets.pack, *_WORK[index])
    return None if failed else files


def _replay(log, defined):
    picture.definitions.update(defined)
    for method, arguments in log:
        getattr(CATALOG, method)(*arguments)
    return True


def assemble(problems, workers=1, keep=None, packs=None):
    """Every file to build, as {path: source}.

    Layouts, animations and sheets are made by `workers` processes at once. What they declare (the art drawn inline
    goes into sheets) is played back here in their order, so the result is as if each was made in turn; whatever
    failed is made again here, to report it as it would be. The export of a layout or an animation that was
    replayed (see sources.py) is noted in `keep` with what it read of the catalogue, and used again for as long as
    the catalogue reads the same. A sheet found in `packs` is not packed again, and one that is packed is noted
    there.
    """
    keep, packs = keep or Exports(), packs or Packs()
    for function in CATALOG.late:
        problems.attempt(function, CATALOG)
    items = [*CATALOG.layouts.values(), *CATALOG.animations.values()]
    recalled = [keep.recall(item) for item in items]
    fresh = [item for item, made in zip(items, recalled) if made is None]
    exported = _in_parallel(_export, fresh, workers)
    tables = {path: (output.Json(document.value), document.origin) for path, document in CATALOG.documents.items()}
    for function, _ in CATALOG.checks:
        sources.prepare(function)
    results = iter(exported())
    for item, made in zip(items, recalled):
        made_now = made is None
        if made_now and (made := next(results)) is None:
            made = _noting(item.export, problems)  # declares as it goes, so there is nothing to play back
        elif not problems.attempt(_replay, *made[1:3]):
            continue
        if made_now:
            keep.note(item, made)
        for path, data in (made[3] if made else {}).items():
            problems.attempt(CATALOG.add_file, path, data, item.origin)
    for path, (table, origin) in tables.items():
        problems.attempt(CATALOG.add_file, path, table, origin)
    packing = list(CATALOG.sheets.items())
    packed = [packs.recall(path) for path, _ in packing]
    results = iter(_in_parallel(_pack, [entry for entry, made in zip(packing, packed) if made is None], workers)())
    for (path, sheet), made in zip(packing, packed):
        if made is None:
            if (made := next(results)) is None:
                made = problems.attempt(sheets.pack, path, sheet)
            packs.note(path, made)
        for packed_path, source in (made or {}).items():
            problems.attempt(CATALOG.add_file, packed_path, source, sheet.origin)
    _WORK.clear()
    for function, where in CATALOG.checks:
        problems.attempt(_run_check, function, where, problems)
    return {path: source for path, (source, _) in CATALOG.files.items()}
