#!/usr/bin/env python3
"""Builds the whole content, then fails a build and stops another half way on the cache that it left, and builds the
whole content again: the last build must write what the first one wrote, file for file and byte for byte.

Usage: content_cache.py FOLDER. Everything, the cache too, goes into FOLDER, which is emptied first and removed when
the builds agree: the user's own cache, which every checkout shares, is left alone.
"""

import filecmp
import os
import shutil
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# What a build runs with to fail or to stop, beside its own arguments. The builder is run as it is; only a module
# of it is changed in the process, before the build starts.
_FAULTS = {
    # A clone whose glyphs are not installed yet.
    "the glyphs missing": """
from tools.content import glyphs
glyphs.PACKAGE = glyphs.PACKAGE.with_name("not-installed.json")
""",
    # Ctrl-C once half of the files are written, when everything else has been read and made.
    "stopped half way through writing": """
import os, signal
from tools.content import output
produce, written = output._produce, []
def _produce(*arguments):
    written.append(arguments[0])
    if len(written) == 1000:
        os.kill(os.getpid(), signal.SIGINT)
    return produce(*arguments)
output._produce = _produce
""",
}
_RUN = """
import runpy, sys
sys.path.insert(0, sys.argv[1])
exec(sys.argv[2])
sys.argv[:] = [sys.argv[1] + "/tools/content/build.py", "--out", sys.argv[3]]
runpy.run_path(sys.argv[0], run_name="__main__")
"""


def build(out, cache, fault=None):
    """(exit status, what it printed, seconds) of one build into `out`."""
    environment = os.environ | {"XDG_CACHE_HOME": str(cache)}
    command = [sys.executable, "-c", _RUN, str(ROOT), _FAULTS[fault], str(out)] if fault else \
        [sys.executable, str(ROOT / "tools/content/build.py"), "--out", str(out)]
    start = time.monotonic()
    run = subprocess.run(command, env=environment, capture_output=True, text=True)
    return run.returncode, (run.stdout + run.stderr).strip(), time.monotonic() - start


def differences(first, second, where=Path()):
    """The paths under two folders that one lacks or that differ, but for the stamp of the tree that was built."""
    compared = filecmp.dircmp(first / where, second / where, ignore=["content-stamp"])
    found = [where / name for name in compared.left_only + compared.right_only + compared.common_funny
             + compared.funny_files]
    found += [where / name for name in compared.common_files
              if not filecmp.cmp(first / where / name, second / where / name, shallow=False)]
    for name in compared.common_dirs:
        found += differences(first, second, where / name)
    return found


def main():
    folder = Path(sys.argv[1]).resolve()
    shutil.rmtree(folder, ignore_errors=True)
    cache = folder / "cache"

    def whole(name):
        status, said, seconds = build(folder / name, cache)
        print(f"{name}: {said} ({seconds:.1f} s)")
        if status:
            sys.exit(f"the build into {folder / name} failed")

    whole("before")
    for fault in _FAULTS:
        status, said, seconds = build(folder / "failed", cache, fault)
        print(f"{fault}: exit {status}, {said.splitlines()[-1] if said else 'nothing said'} ({seconds:.1f} s)")
        if status == 0:
            sys.exit(f"the build with {fault} did not fail")
    whole("after")
    whole("failed")  # the folder that the failed builds left
    failed = False
    for name in ("after", "failed"):
        if found := differences(folder / "before", folder / name):
            print(f"{folder / name} differs from {folder / 'before'} in {len(found)} files, among them:",
                  *sorted(map(str, found))[:20], sep="\n  ", file=sys.stderr)
            failed = True
    if failed:
        sys.exit(f"a cache that a failed build left changes the content; the cache is in {cache}")
    shutil.rmtree(folder)  # kept only when there is something to look into
    print("content: the builds after a failed and a stopped one write what the build before them wrote")


if __name__ == "__main__":
    main()
