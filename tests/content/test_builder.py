"""The content builder: what it refuses, where it puts widgets and frames, and what it rewrites."""

import json
import plistlib
import re
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from content.kit import *
from tools.content import code_scan, output, pipeline
from tools.content.catalog import CATALOG
from tools.content.layouts import FONT_MAP

LAYOUT, SHEET, SKELETON = "res/A/A.ExportJson", "res/A/A0.plist", "res/B/B.ExportJson"
DOT, SQUARE = art.solid(10, RED), art.solid(40, BLUE)


class BuilderTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def attempt(self, declare):
        CATALOG.clear()
        problems = pipeline.Problems()
        table(FONT_MAP, {"fonts": {"title": {}}})
        problems.attempt(declare)
        return pipeline.assemble(problems), problems

    def build(self, declare):
        files, problems = self.attempt(declare)
        self.assertEqual(problems, [])
        return files


class BadContent(BuilderTest):
    CASES = {
        'no sheet has the frame "dott.png"; did you mean dot.png':
            lambda: (sheet(SHEET, {"dot.png": DOT}), layout(LAYOUT, image("a", "dott.png"))),
        'no sheet has the frame "gone.png"': lambda: animation(SKELETON, movement("m", 1, part("gone.png"))),
        "no picture res/A/gone.png": lambda: layout(LAYOUT, image("a", "res/A/gone.png")),
        'no font "titel"': lambda: layout(LAYOUT, label("a", font="titel")),
        'no font "res/A/n.fnt"': lambda: layout(LAYOUT, bitmap_label("a", "res/A/n.fnt")),
        'no glyph "broadswrd"; did you mean broadsword': lambda: art.icon("broadswrd"),
        'no option "visibel"': lambda: label("a", visibel=False),
        'color is "gold"': lambda: layout(LAYOUT, label("a", color="gold")),
        "leave no room": lambda: layout(LAYOUT, box("a", left=400, right=400)),
        '"dot.png" is another picture in tests/content':
            lambda: (sheet(SHEET, {"dot.png": DOT}), sheet("res/B/B0.plist", {"dot.png": SQUARE})),
        "over 2048 on a side": lambda: sheet(SHEET, {f"{i}.png": art.blank(1100) for i in range(2)}),
        "\"hello\" is 'b' here but 'a' in tests/content": lambda: (texts({"hello": "a"}), texts({"hello": "b"})),
        '"7/price" is 2 here but 1': lambda: [table("T.json", [{"id": 7, "price": n}], key="id") for n in (1, 2)],
        'row 1: "skill" is 9': lambda: (table("H.json", {1: {"skill": [8, 9, 0]}}), table("S.json", {8: {}}),
                                        reference("H.json", "skill", "S.json")),
        "\"name\" is 'hero1'": lambda: (table("H.json", [{"name": "hero1"}]), reference("H.json", "name", "text")),
        "must lie inside": lambda: file("res/../../escape", ""),
        "declared differently": lambda: (sheet(SHEET), picture("res/A/A0.png", DOT)),
        'the parent "arm"': lambda: animation(SKELETON, movement("m", 1, part(DOT, parent="arm"))),
    }

    def test_each_fault_is_reported_once_with_its_source(self):
        for expected, declare in self.CASES.items():
            with self.subTest(expected):
                _, problems = self.attempt(declare)
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(expected, problems[0])
                self.assertRegex(problems[0], r"^tests/content/test_builder.py:\d+: ")

    def test_a_result_code_needs_a_text(self):
        from content.common.result_codes import every_code_has_a_text
        self.build(lambda: texts({code: "No." for code in code_scan.result_codes() if code != 271}))
        self.assertEqual(list(every_code_has_a_text(CATALOG)), ["the result code 271 (E_NOT_ENOUGH_GOLD) has no text"])

    def test_only_whole_names_in_code_must_resolve(self):
        self.build(lambda: (sheet(SHEET, {"dot.png": DOT}), texts({"hello": "Hello"})))
        source = self.folder / "Screen.cpp"
        source.write_text('''show("dot.png", "res/A/A0.plist", "res/A/A0.png", localized("hello"));  // "old.png"
            show("dot%d.png", name + "Press.png", localized("hello" + number), "res/A/", '"');
            show("gone.png", "res/A/B.plist", LocalizedStringByKey("bye"), "sound_gone");''')
        self.assertEqual([message.removeprefix(f"{source}:3: there is no ") for message in code_scan.unresolved(source, CATALOG)],
                         ['frame "gone.png"', 'file "res/A/B.plist"', 'text "bye"', 'sound "sound_gone"'])


class Declarations(BuilderTest):
    def test_tables_merge_across_sources(self):
        files = self.build(lambda: (table("T.json", {1: {"a": 1}}), table("T.json", {"1": {"a": 1, "b": 2}, 2: {}}),
                                    server_data("list.json", [1]), server_data("list.json", [2])))
        self.assertEqual(json.loads(files["res/Config/T.json"]), {"1": {"a": 1, "b": 2}, "2": {}})
        self.assertEqual(json.loads(files["server/list.json"]), [1, 2])

    def test_the_tall_twin_follows_the_anchors(self):
        files = self.build(lambda: layout(LAYOUT, panel(
            "window", image("corner", DOT, right=5, top=5), image("raw", DOT, at=(1, 2), tall=dict(at=(3, 4))),
            row(image("a", DOT), image("b", SQUARE, scale=0.5), left=0, right=0, bottom=0), fill=20)))
        for path, half, raw in ((LAYOUT, 460, [1, 2]), ("res/A/A_1136.ExportJson", 548, [3, 4])):
            document = json.loads(files[path])
            children = document["root"]["children"][0]["children"]
            self.assertEqual([child["pos"] for child in children], [[290, half - 10], raw, [-295, 10 - half], [290, 10 - half]])
            self.assertIn(children[0]["picture"], plistlib.loads(files[document["sheets"][0]])["frames"])
        self.assertEqual(CATALOG.rect(LAYOUT, "window/corner", tall=True), (605, 1101, 10, 10))
        self.assertEqual(CATALOG.rect(LAYOUT, "b"), (600, 20, 20, 20))

    def test_packed_frames_do_not_touch(self):
        files = self.build(lambda: sheet(SHEET, {f"{i}.png": art.blank((20 + i * 37 % 200, 20 + i * 53 % 150)) for i in range(60)}))
        boxes = [list(map(int, re.findall(r"\d+", entry["frame"]))) for entry in plistlib.loads(files[SHEET])["frames"].values()]
        self.assertEqual(len(boxes), 60)
        width, height = files["res/A/A0.png"].size
        for i, (x, y, w, h) in enumerate(boxes):
            self.assertTrue(x + w < width and y + h < height)
            self.assertTrue(all(x + w < X or X + W < x or y + h < Y or Y + H < y for X, Y, W, H in boxes[:i]))

    def test_movements_share_named_bones_and_hide_parts_out_of_their_time(self):
        files = self.build(lambda: animation(
            SKELETON, movement("a", 1, part(DOT, key(0, x=5), key(1, a=0), name="bone").during(0.5, 0.75)),
            movement("b", 1, part(SQUARE, name="bone"))))
        skeleton = json.loads(files[SKELETON])
        self.assertEqual([len(bone["displays"]) for bone in skeleton["bones"]], [2])
        first, second = (each["tracks"]["bone"] for each in skeleton["movements"])
        self.assertEqual([(pose["f"], pose["x"], pose.get("d", 0)) for pose in first], [(0, 5, -1), (30, 5, 0), (45, 5, 0), (46, 5, -1)])
        self.assertEqual(second, [{"f": 0, "d": 1}])


class Output(BuilderTest):
    def test_only_changes_are_written_and_renders_are_shared(self):
        cache, first, second = output.Cache(self.folder / "cache"), self.folder / "first", self.folder / "second"
        files = {"res/dot.png": DOT, "res/a.txt": b"a", "res/old.txt": b"old"}
        self.assertEqual(output.write_files(first, files, cache), 3)
        self.assertEqual(output.write_files(first, files, cache), 0)
        self.assertEqual(output.write_files(first, {"res/dot.png": DOT, "res/a.txt": b"b"}, cache), 1)
        self.assertFalse((first / "res/old.txt").exists())

        with mock.patch.dict("os.environ", PATH=""):  # no renderer to be found
            output.write_files(second, files, cache)
        self.assertEqual((second / "res/dot.png").read_bytes(), (first / "res/dot.png").read_bytes())
        (second / "res/a.txt").unlink()
        self.assertFalse(output.is_complete(second))
