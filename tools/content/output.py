"""Writes the build folder. Only files that changed are written, and what is slow to make is cached."""

import json
import os
import subprocess
import tempfile
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from pathlib import Path

from .errors import ContentError
from .picture import Picture, digest

MANIFEST = "content-manifest.json"


def run_tool(command, data, package):
    try:
        return subprocess.run(command, input=data, capture_output=True, check=True).stdout
    except FileNotFoundError:
        raise ContentError(f"not found; install the package {package}", command[0]) from None
    except subprocess.CalledProcessError as failure:
        raise ContentError(failure.stderr.decode(errors="replace").strip(), command[0]) from None


def rasterise(svg):
    return run_tool(["rsvg-convert", "--format=png"], svg.encode(), "librsvg2-bin")


def write_whole(path, data):
    """Writes through a rename, so that a running game or another build never sees half a file."""
    path.parent.mkdir(parents=True, exist_ok=True)
    scratch = tempfile.NamedTemporaryFile(dir=path.parent, prefix=".", delete=False)
    try:
        with scratch:
            scratch.write(data)
        os.chmod(scratch.name, 0o644)
        os.replace(scratch.name, path)
    except BaseException:
        Path(scratch.name).unlink(missing_ok=True)  # a full disk, or a build stopped here, leaves nothing behind
        raise


class Cache:
    """Rendered files by the digest of their source, shared by every build folder of this user."""

    def __init__(self, folder=None):
        self.folder = folder or Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "tarvel/content"

    def holds(self, key):
        return (self.folder / key[:2] / key).exists()

    def fetch(self, key, make):
        entry = self.folder / key[:2] / key
        try:
            return entry.read_bytes()
        except OSError:
            data = make()
        try:
            write_whole(entry, data)
        except OSError:
            pass  # a cache that cannot be written only costs time
        return data


@dataclass(frozen=True)
class _Drawing:
    svg: str

    def digest(self):
        return digest(self.svg)

    def encode(self):
        return rasterise(self.svg)


class Json:
    """A table written out with one space of indent. Its key comes from the compact form, which is far quicker to
    make, so that an unchanged table is never indented again."""

    def __init__(self, value):
        self.value, self.compact = value, json.dumps(value, ensure_ascii=False)

    def __eq__(self, other):
        return isinstance(other, Json) and other.compact == self.compact

    def digest(self):
        return digest("indented " + self.compact)

    def encode(self):
        return json.dumps(self.value, ensure_ascii=False, indent=1).encode() + b"\n"


def _key(source):
    if isinstance(source, Path):
        return digest(f"{source} {source.stat().st_size} {source.stat().st_mtime_ns}")
    return digest(source) if isinstance(source, bytes) else source.digest()


def _produce(target, source, key, cache):
    if isinstance(source, Path):
        source = source.read_bytes()
    try:
        if isinstance(source, Json):
            source = source.encode()
        write_whole(target, source if isinstance(source, bytes) else cache.fetch(key, source.encode))
    except ContentError as error:
        raise ContentError(str(error), target) from None


def write_files(folder, files, cache):
    """Brings the folder in line with {path: bytes, Path, Picture or Sound}. Returns how many files it wrote."""
    manifest = folder / MANIFEST
    before = json.loads(manifest.read_bytes()) if manifest.exists() else {}
    sources = {path: _Drawing(source.svg()) if isinstance(source, Picture) else source for path, source in files.items()}
    keys = {path: _key(source) for path, source in sources.items()}
    stale = [path for path, key in keys.items() if before.get(path) != key or not (folder / path).exists()]

    # Should this build stop halfway, the next one must not trust the files that it was about to write.
    write_whole(manifest, json.dumps(before | dict.fromkeys(stale, "")).encode())
    # Only what must be drawn or encoded afresh is worth another process.
    slow = [path for path in stale if not isinstance(sources[path], (bytes, Path, Json)) and not cache.holds(keys[path])]
    for path in set(stale) - set(slow):
        _produce(folder / path, sources[path], keys[path], cache)
    if slow:
        with ProcessPoolExecutor(min(len(slow), os.cpu_count() or 1)) as pool:
            for job in [pool.submit(_produce, folder / path, sources[path], keys[path], cache) for path in slow]:
                job.result()
    for path in before.keys() - files.keys():
        (folder / path).unlink(missing_ok=True)
    write_whole(manifest, json.dumps(keys, indent=0).encode())
    return len(stale)


def is_complete(folder):
    manifest = folder / MANIFEST
    return manifest.exists() and all(os.path.exists(f"{folder}/{path}") for path in json.loads(manifest.read_bytes()))
