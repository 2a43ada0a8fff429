"""Compiles the builder and the sources once, keeping the code by the digest of its text.

Python's own cache trusts a file's time to the second and its size, so an edit made within a second of a build that
leaves the size alone would run the old code. This one never does, and it keeps nothing in the tree.
"""

import hashlib
import importlib.machinery
import marshal
import os
import sys
import tempfile

_FOLDER = []  # where the code is kept, once `install` has been called
_PACKAGES = ("tools.content", "content")


class Loader(importlib.machinery.SourceFileLoader):
    def get_code(self, fullname):
        path = self.get_filename(fullname)
        source = self.get_data(path)
        if not _FOLDER:
            return self.source_to_code(source, path)
        name = hashlib.sha1(b"%s\0%s\0%s" % (sys.implementation.cache_tag.encode(), path.encode(), source)).hexdigest()
        entry = os.path.join(_FOLDER[0], name[:2], name)
        try:
            with open(entry, "rb") as kept:
                return marshal.load(kept)
        except (OSError, EOFError, ValueError, TypeError):
            pass
        code = self.source_to_code(source, path)
        try:
            os.makedirs(os.path.dirname(entry), exist_ok=True)
            with tempfile.NamedTemporaryFile(dir=os.path.dirname(entry), prefix=".", delete=False) as scratch:
                marshal.dump(code, scratch)
            os.replace(scratch.name, entry)
        except OSError:
            pass  # a cache that cannot be written only costs time
        return code


def locate(name, path):
    """What the import system needs to find and load the module, with its code taken from the cache above."""
    found = importlib.machinery.PathFinder.find_spec(name, path)
    if found and type(found.loader) is importlib.machinery.SourceFileLoader:
        found.loader = Loader(found.loader.name, found.loader.path)
    return found


class _Finder:
    @staticmethod
    def find_spec(name, path, target=None):
        return locate(name, path) if name.startswith(_PACKAGES) else None


def install():
    """From now on, keeps the code of the builder and of the sources beside the rendered files."""
    cache = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    _FOLDER[:] = [os.path.join(cache, "tarvel/content/code")]
    sys.meta_path.insert(0, _Finder())
