"""Runs the content sources, or plays back what a source declared when nothing that it depends on has changed.

While a source runs, the catalogue notes each of its declarations (`Catalog.log`). They are pickled under a key made
of the source's own text, the text of every content module that it imports (directly or not), and the code of the
builder and the kit. When a later build finds that key, it replays the declarations in their old order instead of
running the source, and imports that the source made in between are replayed at the same point, so the catalogue
ends up as a clean build would leave it. Nothing is kept until the build has finished (`Reader.save`): a source that
failed, or a build that stopped, has seen only some of the imports.

A replayed module is not imported. Should a source that does run import it, or should a replayed `late` or `check`
function be called, the module runs with the catalogue muted: what it declares is already there.

A source is always run when what it declared cannot be kept (a function written in a source, or a class of its own),
when it changes the state of a module that it imports (as `guide()` fills the guides of content/home/guide_kit.py),
or when it fails.
"""

import builtins
import functools
import importlib
import importlib.abc
import importlib.util
import io
import json
import marshal
import pickle
import re
import sys
import types
from pathlib import Path

from . import compiled, glyphs, picture
from .catalog import CATALOG
from .errors import ROOT, ContentError
from .picture import digest
from .typefaces import TYPEFACES

_TOOLS = ("tools.", "content.kit")
_DEFINITION = re.compile(rb"def_[0-9a-f]{12}")
_FUNCTIONS = (types.FunctionType, functools._lru_cache_wrapper)


def _is_source(name):
    return name.startswith("content.") and not name.startswith("content.kit")


def _path(name):
    path = ROOT.joinpath(*name.split("."))
    return path.with_suffix(".py") if path.with_suffix(".py").exists() else path / "__init__.py"


def _typeface(face):
    try:
        return face.path
    except ContentError:
        return None  # what needs it says so


def _state(module):
    """Enough of a module's globals to see that a source filled or replaced one of them."""
    return [(name, id(value), len(value) if isinstance(value, (list, dict, set)) else -1)
            for name, value in vars(module).items()]


class _Later:
    """A function of a source, called by reference, so that its module is only imported once it is needed."""

    def __init__(self, module, name):
        self.module, self.name = module, name

    def __call__(self, *arguments):
        return getattr(importlib.import_module(self.module), self.name)(*arguments)

    def __reduce__(self):
        return _Later, (self.module, self.name)


def prepare(function):
    """Imports the module of a function called by reference ahead of the call, while there is time to spare."""
    if isinstance(function, _Later):
        try:
            importlib.import_module(function.module)
        except Exception:  # noqa: BLE001 - the call itself will report it
            pass


def _function(code, module, name, defaults, keyword_defaults, cells):
    function = types.FunctionType(marshal.loads(code), vars(importlib.import_module(module)), name, defaults,
                                  tuple(types.CellType(value) for value in cells))
    function.__kwdefaults__ = keyword_defaults
    return function


class _Pickler(pickle.Pickler):
    """Keeps the kit's lambdas and closures (a picture as a function of its size) and refers to a source's functions.

    Whatever else a source made of its own cannot be kept, since loading it would run the source.
    """

    def reducer_override(self, value):
        if isinstance(value, _FUNCTIONS):
            module = value.__module__
            if getattr(sys.modules.get(module), value.__qualname__, None) is value:
                return NotImplemented if module.startswith(_TOOLS) else (_Later, (module, value.__qualname__))
            if not module.startswith(_TOOLS) or not isinstance(value, types.FunctionType):
                raise pickle.PicklingError(f"{value.__qualname__} of {module}")
            cells = tuple(cell.cell_contents for cell in value.__closure__ or ())
            return _function, (marshal.dumps(value.__code__), module, value.__name__, value.__defaults__,
                               value.__kwdefaults__, cells)
        kind = value if isinstance(value, type) else type(value)
        if _is_source(kind.__module__):
            raise pickle.PicklingError(f"{kind.__qualname__} of {kind.__module__}")
        return NotImplemented


class _Frame:
    def __init__(self, name, noting):
        self.name, self.log, self.keep = name, [] if noting else None, noting


class Reader:
    """Reads the sources of one build. `folder` holds the kept declarations; None runs every source."""

    def __init__(self, folder=None):
        self.folder = folder
        self.stack, self.replayed, self.states = [], set(), {}
        self.edges, self.kept = {}, {}  # module: the content modules that it imports; module: pickled log
        self.keeping = {}  # key: pickled log, once every source has been read
        self.digests, self.index = {}, {}  # module: digest of its text; "module digest": what it imports
        if folder:
            try:
                self.index = json.loads((folder / "index.json").read_bytes())
            except (OSError, ValueError):
                pass
            code = sorted([*(ROOT / "tools/content").glob("*.py"), *(ROOT / "content/kit").rglob("*.py"),
                           ROOT / "content/package.json"])
            data = [glyphs.PACKAGE, *(_typeface(face) for face in TYPEFACES.values())]
            # The tree's own place too, since a declaration may hold a path inside it, such as a file to copy.
            self.tools = digest(repr([sys.version, str(ROOT),
                                      *((str(path), path.read_bytes()) for path in code if path.exists()),
                                      *((str(path), path.stat().st_mtime_ns) for path in data if path and path.exists())]))
        self._import = builtins.__import__

    # Watching imports

    def __enter__(self):
        sys.meta_path.insert(0, _Finder(self))
        builtins.__import__ = self._watch_import
        return self

    def __exit__(self, *failure):
        builtins.__import__ = self._import
        if self.folder and not failure[0]:
            self._name_kept()

    def _watch_import(self, name, globals=None, locals=None, fromlist=(), level=0):
        module = self._import(name, globals, locals, fromlist, level)
        importer = globals.get("__name__", "") if globals else ""
        if _is_source(importer):
            found = importlib.util.resolve_name(name, globals.get("__package__")) if level else name
            edges = self.edges.setdefault(importer, set())
            edges.update(part for part in (found, *(f"{found}.{each}" for each in fromlist or ())) if _is_source(part))
        return module

    def run(self, name, execute):
        """Runs a module that is being imported: noting what it declares, or muted if it was replayed."""
        if self.stack and self.stack[-1].log is not None:
            self.stack[-1].log.append(("import", (name,)))
        frame = _Frame(name, self.folder is not None and name not in self.replayed)
        self.stack.append(frame)
        self.edges.setdefault(name, set())
        outside = CATALOG.log, CATALOG.muted
        CATALOG.log, CATALOG.muted = frame.log, name in self.replayed
        try:
            execute()
        finally:
            self.stack.pop()
            CATALOG.log, CATALOG.muted = outside
        module = sys.modules[name]
        for other in self._closure(name) - {name}:
            if other in self.states and self.states[other] != _state(sys.modules[other]):
                frame.keep = False  # it filled another module, which only running it again would do
                self.states[other] = _state(sys.modules[other])
        self.states[name] = _state(module)
        if frame.keep:
            self._keep(name, frame.log)

    # Keeping and replaying

    def _text(self, module):
        if module not in self.digests:
            path = _path(module)
            self.digests[module] = digest(path.read_bytes()) if path.exists() else ""
        return self.digests[module]

    def _imports(self, module):
        """What a module imports: seen in this build, or else known from an earlier one with the same text."""
        if module in self.edges:
            return self.edges[module]
        return self.index.get(f"{module} {self._text(module)}")

    def _closure(self, name):
        found, pending = set(), [name]
        while pending:
            if (each := pending.pop()) not in found:
                found.add(each)
                pending += self._imports(each) or ()
        return found

    def _key(self, name):
        return digest(repr([self.tools, *((module, self._text(module)) for module in sorted(self._closure(name)))]))

    def _keep(self, name, log):
        data = io.BytesIO()
        try:
            _Pickler(data, pickle.HIGHEST_PROTOCOL).dump(log)
        except (pickle.PicklingError, TypeError, AttributeError, ValueError, RecursionError):
            return
        needed, pending = {}, {match.decode() for match in _DEFINITION.findall(data.getvalue())}
        while pending:
            if (each := pending.pop()) not in needed and each in picture.definitions:
                needed[each] = picture.definitions[each]
                pending |= set(re.findall(r"def_[0-9a-f]{12}", needed[each][2]))
        self.kept[name] = pickle.dumps((needed, data.getvalue()), pickle.HIGHEST_PROTOCOL), log

    def load(self, name):
        """Brings a module's declarations into the catalogue: replayed if they were kept, or by running it."""
        if name in sys.modules or name in self.replayed:
            return
        key = self.folder and self._imports(name) is not None and self._key(name)
        try:
            definitions, log = pickle.loads((self.folder / "kept" / key).read_bytes()) if key else (None, None)
            log = log and pickle.loads(log)
        except Exception:  # noqa: BLE001 - what was kept cannot be used, so the source runs
            log = None
        if log is None:
            importlib.import_module(name)
            return
        self.replayed.add(name)
        picture.definitions.update(definitions)
        _name_items(log, key)
        try:
            for method, arguments in log:
                if method == "import":
                    self.load(*arguments)
                else:
                    getattr(CATALOG, method)(*arguments)
        except BaseException:
            self.replayed.discard(name)  # as a failed import is tried again by the next source that imports it
            raise

    def _name_kept(self):
        """Once every source has been read: the key of each source to keep, and so the names of its exports."""
        self.index |= {f"{name} {self._text(name)}": sorted(found) for name, found in self.edges.items()}
        self.keeping = {self._key(name): (data, log) for name, (data, log) in self.kept.items()}
        for key, (_, log) in self.keeping.items():
            _name_items(log, key)

    def save(self):
        """Keeps what this build declared. Only a build that has finished may call it: one that failed or stopped
        has seen only some of the imports, and what it kept would mislead the builds after it."""
        from .output import write_whole

        for key, (data, _) in self.keeping.items():
            write_whole(self.folder / "kept" / key, data)
        write_whole(self.folder / "index.json", json.dumps(self.index, sort_keys=True).encode())


def _name_items(log, key):
    """Gives each layout and animation of a kept source a name of its own, under which its export can be kept.

    The name comes from the file that it declares, not from its place in the log: where a source's imports are
    noted depends on which of them an earlier source had already run.
    """
    for method, arguments in log:
        if method in ("add_layout", "add_animation"):
            arguments[0].kept = digest(f"{key} {arguments[0].path}")


class _Finder(importlib.abc.MetaPathFinder):
    def __init__(self, reader):
        self.reader = reader

    def find_spec(self, name, path, target=None):
        if not _is_source(name):
            return None
        found = compiled.locate(name, path)
        if found and found.loader:
            found.loader = _Loader(found.loader, self.reader)
        return found


class _Loader(importlib.abc.Loader):
    def __init__(self, loader, reader):
        self.loader, self.reader = loader, reader

    def __getattr__(self, name):
        return getattr(self.loader, name)

    def create_module(self, spec):
        return self.loader.create_module(spec)

    def exec_module(self, module):
        self.reader.run(module.__name__, lambda: self.loader.exec_module(module))
