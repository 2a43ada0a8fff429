"""From sources to files: read every source, turn the declarations into files, run the checks."""

import json
import os
import traceback
from pathlib import Path

from . import glyphs, output, sheets, sources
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


def assemble(problems):
    """Every file to build, as {path: source}."""
    for function in CATALOG.late:
        problems.attempt(function, CATALOG)
    for item in (*CATALOG.layouts.values(), *CATALOG.animations.values()):
        for path, value in (problems.attempt(item.export, CATALOG) or {}).items():
            problems.attempt(CATALOG.add_file, path, json.dumps(value, ensure_ascii=False).encode(), item.origin)
    for path, document in CATALOG.documents.items():
        problems.attempt(CATALOG.add_file, path, output.Json(document.value), document.origin)
    for path, sheet in CATALOG.sheets.items():
        for packed_path, source in (problems.attempt(sheets.pack, path, sheet) or {}).items():
            problems.attempt(CATALOG.add_file, packed_path, source, sheet.origin)
    for function, where in CATALOG.checks:
        problems.attempt(_run_check, function, where, problems)
    return {path: source for path, (source, _) in CATALOG.files.items()}
