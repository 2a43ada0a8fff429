"""From sources to files: read every source, turn the declarations into files, run the checks."""

import itertools
import json
import multiprocessing
import os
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


def read_sources(problems, kept=None):
    """Runs every source, or replays what it declared from `kept` (see sources.py)."""
    with sources.Reader(kept) as reader:
        for path in files_under(ROOT / "content"):
            if path.suffix == ".py" and path.name != "__init__.py":
                problems.attempt(reader.load, ".".join(path.relative_to(ROOT).with_suffix("").parts))


def _run_check(function, where, problems):
    for message in function(CATALOG) or ():
        problems.add(f"{where}: {message}")


_WORK = []  # what the forked processes of `_in_parallel` work on, by index


def _in_parallel(function, items, workers):
    """Starts function(index) for each item, in forked processes that see the catalogue as it is now.

    Returns what waits for the results; each is None when there was nothing to gain from other processes.
    """
    _WORK[:] = items
    if workers <= 1 or len(items) < 2:
        return lambda: [None] * len(items)
    pool = multiprocessing.get_context("fork").Pool(workers)
    pending = pool.map_async(function, range(len(items)), chunksize=max(1, len(items) // (4 * workers)))

    def results():
        try:
            return pending.get()
        finally:
            pool.terminate()

    return results


def _export(index):
    """What exporting a layout or an animation declared and defined, and its files; None if it failed."""
    failed, CATALOG.log, known = Problems(), [], len(picture.definitions)
    files = failed.attempt(_WORK[index].export, CATALOG)
    log, CATALOG.log = CATALOG.log, None
    defined = dict(itertools.islice(picture.definitions.items(), known, None))
    return None if failed else (log, defined, _encode(files))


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


def assemble(problems, workers=1):
    """Every file to build, as {path: source}.

    Layouts, animations and sheets are made by `workers` processes at once. What they declare (the art drawn inline
    goes into sheets) is played back here in their order, so the result is as if each was made in turn; whatever
    failed is made again here, to report it as it would be.
    """
    for function in CATALOG.late:
        problems.attempt(function, CATALOG)
    items = [*CATALOG.layouts.values(), *CATALOG.animations.values()]
    exported = _in_parallel(_export, items, workers)
    tables = {path: (output.Json(document.value), document.origin) for path, document in CATALOG.documents.items()}
    for function, _ in CATALOG.checks:
        sources.prepare(function)
    for item, made in zip(items, exported()):
        if made is None:
            files = _encode(problems.attempt(item.export, CATALOG) or {})
        else:
            files = made[2] if problems.attempt(_replay, *made[:2]) else {}
        for path, data in files.items():
            problems.attempt(CATALOG.add_file, path, data, item.origin)
    for path, (table, origin) in tables.items():
        problems.attempt(CATALOG.add_file, path, table, origin)
    packing = list(CATALOG.sheets.items())
    for (path, sheet), made in zip(packing, _in_parallel(_pack, packing, workers)()):
        for packed_path, source in ((problems.attempt(sheets.pack, path, sheet) or {}) if made is None else made).items():
            problems.attempt(CATALOG.add_file, packed_path, source, sheet.origin)
    _WORK.clear()
    for function, where in CATALOG.checks:
        problems.attempt(_run_check, function, where, problems)
    return {path: source for path, (source, _) in CATALOG.files.items()}
