#!/usr/bin/env python3
"""Runs tarvel-battle, whose path is the first argument, on the sample battles."""
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOL = sys.argv.pop(1)
SAMPLES = Path(__file__).parent / "samples"
NAMES = ["duel", "hero-change", "stun"]


def run(*arguments):
    result = subprocess.run([TOOL, "--config", SAMPLES, *arguments], capture_output=True, text=True)
    return result.returncode, [json.loads(line) for line in result.stdout.splitlines()]


def battle(name):
    return SAMPLES / f"{name}.json"


def steps(name):
    return json.loads((SAMPLES / f"{name}.steps.jsonl").read_text())


class BattleTool(unittest.TestCase):
    def test_lists_each_battle_the_same_whatever_came_before(self):
        names = NAMES + NAMES[::-1]
        self.assertEqual(run(*map(battle, names)), (0, [steps(name) for name in names]))

    def test_repeat_prints_once(self):
        self.assertEqual(run("--repeat", "3", battle("stun")), (0, [steps("stun")]))

    def test_reports_what_it_cannot_play_and_goes_on(self):
        def changed(change):
            duel = json.loads(battle("duel").read_text())
            change(duel["battle_info"])
            return json.dumps(duel)

        def make_endless(info):
            for fighter in info["att_player_attri"] + info["def_player_attri"]:
                fighter["base_attri"].update(hp=1_000_000, ad=0)

        texts = ["", "{", "[]", changed(lambda info: info.update(ret=7)),
                 changed(lambda info: info.update(def_player_attri=[])), changed(make_endless)]
        with tempfile.TemporaryDirectory() as folder:
            files = [Path(folder, f"{index}.json") for index in range(len(texts))]
            for file, text in zip(files, texts):
                file.write_text(text)
            status, lines = run(*files, Path(folder, "missing.json"), folder, battle("duel"))

        self.assertEqual(status, 1)
        self.assertEqual([list(line) for line in lines[:-1]], [["error"]] * (len(texts) + 2))
        self.assertEqual(lines[-1], steps("duel"))


if __name__ == "__main__":
    unittest.main()
