"""The builder run again after an edit: what it replays and keeps must give the files and faults of a clean build."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# A small game of its own: a library that other sources fill and that declares late, a screen with the kit's
# buttons (whose pictures are functions of their size), and sources that add rows to one list in turn.
SOURCES = {
    "content/base/__init__.py": "",
    "content/base/library.py": '''
from content.kit import *
from tools.content.layouts import FONT_MAP

WANTED = []


def want(name):
    WANTED.append(name)


table(FONT_MAP, {"fonts": {"title": {}}})
sheet("res/Base/Base0.plist", {"base_gem.png": art.icon("gem-pendant", "blue", 76)})


@late
def wanted(game):
    table("Wanted.json", {"wanted": sorted(WANTED)})
''',
    "content/base/rows.py": '''
from content.kit import *
from content.base.library import want

table("Rows.json", [{"from": "rows", "gem": "base_gem.png"}])
reference("Rows.json", "gem", "frame")
want("rows")
''',
    "content/cards/deck.py": '''
import os
from content.kit import *

with open(os.environ["RUNS"], "a") as runs:  # so that the test sees when it was run rather than replayed
    runs.write("deck\\n")
sheet("res/Cards/Cards0.plist", {"cards_back.png": art.card("wolf-head", "green"), "cards_face.png": art.tile()})
table("Rows.json", [{"from": "deck", "gem": "cards_back.png"}])
animation("res/Cards/Flip.ExportJson", movement("flip", 0.5, fx.spin("cards_back.png"), fx.burst("gold", 120)))
''',
    "content/screen/board.py": '''
from content.kit import *

layout("res/Screen/Board.ExportJson",
    backdrop("night"),
    window("boardWindow", "Board",
        image("back", "cards_back.png", left=30, top=60),
        image("gem", art.icon("gem-pendant", "orange", 76), right=30, top=60),
        button("playButton", "Play", colour="amber", w=200, bottom=24),
        close="closeButton", fill=40))
texts({"board_title": "The board"})
table("Rows.json", [{"from": "board", "gem": "base_gem.png"}])
''',
}


class Incremental(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.root = self.folder / "root"
        shutil.copytree(ROOT / "tools/content", self.root / "tools/content", ignore=shutil.ignore_patterns("__pycache__"))
        (self.root / "content").mkdir()
        for name in ("kit", "node_modules"):
            (self.root / "content" / name).symlink_to(ROOT / "content" / name)
        shutil.copy(ROOT / "content/package.json", self.root / "content")
        for path, text in SOURCES.items():
            self.write(path, text)

    def write(self, path, text):
        (self.root / path).parent.mkdir(parents=True, exist_ok=True)
        (self.root / path).write_text(text.lstrip())

    def edit(self, path, old, new):
        text = (self.root / path).read_text()
        self.assertIn(old, text)
        self.write(path, text.replace(old, new))

    def build(self, out, cache):
        """(exit status, errors, {path: bytes}) of one build into `out`, with the caches in `cache`."""
        environment = os.environ | {"XDG_CACHE_HOME": str(self.folder / cache), "RUNS": str(self.folder / f"{out}.runs")}
        run = subprocess.run([sys.executable, "tools/content/build.py", "--out", str(self.folder / out)],
                             cwd=self.root, env=environment, capture_output=True, text=True)
        files = {path.relative_to(self.folder / out): path.read_bytes()
                 for path in (self.folder / out).rglob("*") if path.is_file() and path.parent.name != "kept"}
        return run.returncode, run.stderr, files

    def runs(self):
        return (self.folder / "out.runs").read_text().count("deck")

    def assert_as_clean(self, name):
        """Builds incrementally, then into an empty folder with empty caches, and compares the two."""
        incremental, clean = self.build("out", "cache"), self.build(f"clean_{name}", f"cache_{name}")
        self.assertEqual(incremental[:2], clean[:2])
        if incremental[0] == 0:
            self.assertEqual(incremental[2].keys(), clean[2].keys())
            self.assertEqual([path for path, data in incremental[2].items() if clean[2][path] != data], [])
        return incremental

    def test_edits_rebuild_as_a_clean_build_would(self):
        status, errors, files = self.build("out", "cache")
        self.assertEqual((status, errors), (0, ""))
        self.assertTrue(list((self.folder / "cache/tarvel/content/sources/kept").iterdir()))
        self.assertIn(b'"from": "rows"', files[Path("res/Config/Rows.json")])

        # Each edit, and how often the deck has been run by then.
        for name, (path, old, new, runs) in {
            "layout": ("content/screen/board.py", 'w=200, bottom=24', 'w=240, bottom=30', 1),
            "picture": ("content/screen/board.py", '"gem-pendant", "orange"', '"gem-pendant", "teal"', 1),
            "text": ("content/screen/board.py", '"The board"', '"Your board"', 1),
            "shared frame": ("content/cards/deck.py", 'art.card("wolf-head", "green")',
                             'art.card("wolf-head", "red", size=(150, 200))', 2),
            "library": ("content/base/library.py", 'sorted(WANTED)', 'sorted(WANTED, reverse=True)', 2),
            "a source added": ("content/screen/more.py", "", 'from content.kit import *\nfrom content.base import library\n'
                                                             'library.want("more")\ntexts({"more": "More"})\n', 2),
        }.items():
            with self.subTest(name):
                if old:
                    self.edit(path, old, new)
                else:
                    self.write(path, new)
                status, errors, _ = self.assert_as_clean(name.replace(" ", "_"))
                self.assertEqual((status, errors), (0, ""))
                self.assertEqual(self.runs(), runs)

    def test_a_fault_is_found_in_the_source_that_was_not_edited(self):
        self.assertEqual(self.build("out", "cache")[:2], (0, ""))
        for name, (path, old, new, expected) in {
            "frame gone": ("content/cards/deck.py", '"cards_back.png": art', '"cards_backs.png": art',
                           r'content/screen/board.py:\d+: no sheet has the frame "cards_back.png"'),
            "frame clash": ("content/screen/board.py", 'texts(', 'sheet("res/Screen/S0.plist", {"base_gem.png": art.tile()})\ntexts(',
                            r'board.py:\d+: the frame "base_gem.png" is another picture in content/base/library.py'),
            "check": ("content/base/library.py", '{"base_gem.png"', '{"base_gems.png"',
                      r'content/base/rows.py:5: Rows.json, row 0: "gem" is \'base_gem.png\''),
        }.items():
            with self.subTest(name):
                self.edit(path, old, new)
                status, errors, _ = self.assert_as_clean(name.replace(" ", "_"))
                self.assertEqual(status, 1)
                self.assertRegex(errors, expected)
                self.edit(path, new, old)

    def test_a_build_after_one_that_failed_or_stopped_is_as_clean(self):
        # A screen declares two layouts after importing the library, which each case makes fail or stop the build
        # until it is mended. A build that kept what it saw of the imports before the failure, or that named a kept
        # export by its place among the declarations, would give the next build one screen's files for the other's.
        self.write("content/base/panels.py", """
from content.kit import *
from content.base.library import WANTED  # imported, not changed

layout("res/Screen/First.ExportJson", label("first", "First", pt=20), size=(200, 100))
layout("res/Screen/Second.ExportJson", image("gem", "base_gem.png"), size=(300, 100))
""")
        clean = self.build("clean", "clean_cache")
        self.assertEqual(clean[:2], (0, ""))
        clean[2].pop(Path("content-stamp"))
        self.assertIn(Path("res/Screen/First.ExportJson"), clean[2])

        def assert_as_clean(built):
            built[2].pop(Path("content-stamp"))  # what the tree was like, to the nanosecond
            self.assertEqual(built[:2], clean[:2])
            self.assertEqual(sorted(map(str, built[2].keys() ^ clean[2].keys())), [])
            self.assertEqual([str(path) for path, data in built[2].items() if clean[2][path] != data], [])

        def kept(cache):
            """What the cache keeps for a later build to replay (the pictures are kept by their own text)."""
            folder = self.folder / cache / "tarvel/content"
            return {path.relative_to(folder): path.read_bytes()
                    for part in ("sources", "exports") for path in (folder / part).rglob("*") if path.is_file()}

        glyphs, stop = self.root / "content/node_modules", "import os, signal\nos.kill(os.getpid(), signal.%s)\n"
        for name, (fault, status, error) in {
            "the glyphs missing": (None, 1, "the glyphs are not installed"),
            "a source that raises": ('raise RuntimeError("the library gives up")\n', 1, "the library gives up"),
            "interrupted while reading": (stop % "SIGINT", -signal.SIGINT, "KeyboardInterrupt"),
            "killed while reading": (stop % "SIGKILL", -signal.SIGKILL, ""),
            "killed once every export was made": (
                "@check\ndef stopped(game):\n    import os, signal\n    os.kill(os.getpid(), signal.SIGKILL)\n",
                -signal.SIGKILL, ""),
        }.items():
            with self.subTest(name):
                out, cache = f"out {name}", f"cache {name}"
                assert_as_clean(self.build(out, cache))
                before = kept(cache)
                if fault:
                    self.edit("content/base/library.py", "WANTED = []\n", "WANTED = []\n" + fault)
                else:
                    glyphs.unlink()
                failed = self.build(out, cache)
                if fault:
                    self.edit("content/base/library.py", "WANTED = []\n" + fault, "WANTED = []\n")
                else:
                    glyphs.symlink_to(ROOT / "content/node_modules")
                self.assertEqual(failed[0], status)
                self.assertIn(error, failed[1])
                after = kept(cache)
                self.assertEqual(sorted(map(str, after.keys() ^ before.keys())), [])
                self.assertEqual([str(path) for path, data in after.items() if before[path] != data], [])
                # Into a new folder, and then into the one that the failed build left, since the first build after
                # the failure may itself keep what the second replays.
                for again in (f"after {name}", out):
                    assert_as_clean(self.build(again, cache))

        with self.subTest("the cache lost what the screen declared"):  # as any file of it may be deleted
            assert_as_clean(self.build("out lost", "cache lost"))
            [screen] = [path for path in (self.folder / "cache lost/tarvel/content/sources/kept").iterdir()
                        if b"First.ExportJson" in path.read_bytes()]
            screen.unlink()
            for again in ("after lost", "again after lost"):
                assert_as_clean(self.build(again, "cache lost"))


if __name__ == "__main__":
    unittest.main()
