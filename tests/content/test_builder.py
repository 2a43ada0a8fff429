"""The content builder: what it refuses, where it puts widgets and frames, and what it rewrites."""

import json
import plistlib
import re
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from content.kit import *
from content.game import rules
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
        self.assertEqual(json.loads(files["res/Config/T.json"].encode()), {"1": {"a": 1, "b": 2}, "2": {}})
        self.assertEqual(json.loads(files["server/list.json"].encode()), [1, 2])

    def test_a_merged_value_is_kept_as_json_reads_it_back(self):
        class Words(str):
            pass

        def shape(value):
            """The value with the type of every member and key, so that 1 and "1", or a str and a kind of str, differ."""
            if isinstance(value, dict):
                return dict, [(type(name), name, shape(item)) for name, item in value.items()]
            if isinstance(value, (list, tuple)):
                return type(value), [shape(item) for item in value]
            return type(value), repr(value)

        for value in [{1: (1, 2.5), "a": [True, None, {2: "b"}]}, {1: "one", "1": "last"}, [Words("w"), -0.0, 10**30],
                      {1.5: 1, None: 2, False: 3}, {"inner": {(1, 2): 3}}, {"x": {1, 2}}, [float("nan"), float("inf")]]:
            with self.subTest(value=value):
                CATALOG.clear()
                try:
                    expected = shape(json.loads(json.dumps(value)))
                except TypeError as error:
                    with self.assertRaisesRegex(TypeError, re.escape(str(error))):
                        table("T.json", {"v": value})
                    continue
                table("T.json", {"v": value})
                self.assertEqual(shape(CATALOG.table("T.json")["v"]), expected)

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


class GameRules(BuilderTest):
    """The rules that the code relies on, each broken once in a game small enough to pass them all."""

    FRAMES = ["noIcon.png", "common_heroCardBack1.png", "common_heroCard3S.png", "common_heroCard4S.png", "common_heroCard5S.png",
              *(f"common_heroRating_{rating}.png" for rating in ("sss", "ss", "s", "s-", "aaa", "aa", "a", "a-", "b", "c"))]

    def game(self, **changes):
        rows = {
            "HeroConfig.json": [{"id": 1, "quality": 1, "halfImage": "Head_1.png", "iconImage": "Card_1.png"}],
            "MonsterConfig.json": [{"ID": 5, "headImage": "Head_5.png", "cardImage": "Card_5.png"}],
            "EquipConfig.json": [{"ID": 400030, "type": 3, "abylityType": 23}],
            "ActivitieRewardConfig.json": [{"ID": 1, "type": 1}],
            "FunctionUnlockConfig.json": [{"ID": id} for id in (1, 3, 4, 5, 6, 7, 9, 10, 11, *range(13, 29))],
            "RewardsConfig.json": [{"id": 1}],
            "PvpTavern.json": {"first_award": 1, "second_award": 2, "third_award": 3},
            "server/MatchBoard.json": {"rivals": [{"id": 5}]},
            "server/Bounties.json": {"tasks": {"1": {"conditions": [101, 102]}}},
            "lone": ["res/BossHead/Head_1.png", "res/CardImage/Card/Card_1.png", "res/BossHead/Head_5.png",
                     "res/CardImage/Card/Card_5.png"],
            "frames": self.FRAMES,
        } | changes

        def declare():
            texts({"1": "Sure."})
            for name, value in rows.items():
                if name.startswith("server/"):
                    server_data(name.removeprefix("server/"), value)
                elif name.endswith(".json"):
                    table(name, value)
            for path in rows["lone"]:
                lone_picture(path, DOT)
            sheet(SHEET, {frame: art.solid(10 + i, RED) for i, frame in enumerate(rows["frames"])})
            sheet("res/BossHead/Head_9.plist", {"Head_1.png": DOT, "Head_9.png": SQUARE})
        self.build(declare)
        return [message for check in (rules.the_code_finds_what_it_names, rules.heads_and_cards_are_single_pictures,
                                      rules.servers_lists_fit_the_tables) for message in check(CATALOG)]

    def test_each_broken_rule_names_its_file_and_row(self):
        self.assertEqual(self.game(), [])
        for expected, changes in {
            '"ID" in FunctionUnlockConfig.json lacks 28': {"FunctionUnlockConfig.json": [{"ID": id} for id in range(1, 28)]},
            "EquipConfig.json, ID 400030: the refresh stone": {"EquipConfig.json": [{"ID": 400030, "abylityType": 22}]},
            "ActivitieRewardConfig.json needs the level reward 1": {"ActivitieRewardConfig.json": [{"ID": 1, "type": 3}]},
            "needs the level reward 1, the first": {"ActivitieRewardConfig.json": [{"ID": 1, "type": 1, "requirement": 5},
                                                                                   {"ID": 2, "type": 1, "requirement": 2}]},
            'no sheet has the frame "common_heroRating_s-.png"': {"frames": self.FRAMES[:-7] + self.FRAMES[-6:]},
            'HeroConfig.json: "halfImage" Head_9.png needs res/BossHead/Head_9.png':
                {"HeroConfig.json": [{"id": 1, "quality": 1, "halfImage": "Head_9.png", "iconImage": "Card_1.png"}]},
            'MonsterConfig.json: "headImage" Head_6.png': {"MonsterConfig.json": [{"ID": 5, "headImage": "Head_6.png", "cardImage": "Card_5.png"}]},
            'HeroConfig.json, "id" 1: needs a "iconImage"': {"HeroConfig.json": [{"id": 1, "quality": 1, "halfImage": "Head_1.png"}]},
            "server/MatchBoard.json: the rival 7": {"server/MatchBoard.json": {"rivals": [{"id": 7}]}},
            "server/Bounties.json, task 1: needs a row in RewardsConfig.json and 1 to 4 sub-tasks":
                {"server/Bounties.json": {"tasks": {"1": {"conditions": [1, 2, 3, 4, 5]}}}},
            "server/Bounties.json, task 2": {"server/Bounties.json": {"tasks": {"2": {"conditions": [1]}}}},
            'PvpTavern.json needs the drop list "third_award"': {"PvpTavern.json": {"first_award": 1, "second_award": 2}},
        }.items():
            with self.subTest(expected):
                problems = self.game(**changes)
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(expected, problems[0])
