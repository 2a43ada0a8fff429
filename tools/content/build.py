#!/usr/bin/env python3
"""Builds res/ from the sources in content/. See docs/content.md."""

import argparse
import gc
import os
import re
import sys
from pathlib import Path

sys.path[0] = str(Path(__file__).resolve().parents[2])

from tools.content import compiled

compiled.install()  # before the rest of the builder is imported, so that it too is compiled only once

from tools.content import code_scan, glyphs, output, pipeline
from tools.content.catalog import CATALOG
from tools.content.contact import contact_sheet
from tools.content.errors import ROOT
from tools.content.picture import Picture


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=ROOT / "build/debug", help="the folder that gets res/ and server/")
    parser.add_argument("--find", nargs="+", metavar="WORD", help="list the glyphs whose names hold a word")
    parser.add_argument("--show", metavar="PATTERN", help="draw the pictures whose name, sheet or source matches")
    parser.add_argument("--png", type=Path, help="where --show or --find draws (for --show: OUT/contact.png)")
    parser.add_argument("--check-code", nargs="+", type=Path, metavar="PATH",
                        help="report the frames, files, sounds and texts that C++ or Lua there names and the content lacks")
    return parser.parse_args()


def draw(pictures, target):
    output.write_whole(target, output.rasterise(contact_sheet(pictures).svg()))
    print(f"{len(pictures)} pictures in {target}")


def find_glyphs(words, target):
    for word in words:
        print(f"{word}: {' '.join(glyphs.find(word))}")
    if target:
        from content.kit import art
        draw({name: art.glyph(name, 80) for word in words for name in glyphs.find(word)}, target)


def show(pattern, target):
    pictures = {name: picture for name, (picture, sheet, where) in CATALOG.frames.items()
                if re.search(pattern, f"{name} {sheet} {where}")}
    pictures |= {path: source for path, (source, where) in CATALOG.files.items()
                 if isinstance(source, Picture) and re.search(pattern, f"{path} {where}")}
    draw(pictures, target)


def check_code(paths, problems):
    pipeline.read_sources(problems)
    if not problems:
        pipeline.assemble(problems)
        for path in paths:
            for source in [path] if path.is_file() else pipeline.files_under(path):
                problems.extend(code_scan.unresolved(source, CATALOG))


def build(folder, problems):
    stamp, fingerprint = folder / "content-stamp", pipeline.fingerprint()
    if stamp.exists() and stamp.read_text() == fingerprint and output.is_complete(folder):
        return
    stamp.unlink(missing_ok=True)
    cache = output.Cache()
    reader = pipeline.read_sources(problems, cache.folder / "sources")
    exports, packs = pipeline.Exports(cache.folder / "exports"), pipeline.Packs(cache.folder / "sheets")
    files = None if problems else pipeline.assemble(problems, workers=4, keep=exports, packs=packs)
    if not problems:
        written = output.write_files(folder, files, cache)
        # Only now is what this build declared and exported worth replaying: a build that failed or was stopped
        # may have seen only some of what the sources import and declare.
        try:
            reader.save()
            exports.save()
            packs.save()
        except OSError:
            pass  # a cache that cannot be written only costs time
        stamp.write_text(fingerprint)
        print(f"content: {written} of {len(files)} files written")


def main():
    gc.disable()  # nearly everything that a build makes lives until its end
    arguments, problems = parse_arguments(), pipeline.Problems()
    if arguments.find:
        problems.attempt(find_glyphs, arguments.find, arguments.png)
    elif arguments.show:
        pipeline.read_sources(problems)
        problems.attempt(show, arguments.show, arguments.png or arguments.out / "contact.png")
    elif arguments.check_code:
        problems.attempt(check_code, arguments.check_code, problems)
    else:
        problems.attempt(build, arguments.out, problems)
    for problem in problems:
        print(f"error: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    status = main()
    # Everything is written and every process that the build started has ended: tearing down what the sources
    # left in memory would only cost time.
    sys.stdout.flush()
    sys.stderr.flush()
    os._exit(status)
