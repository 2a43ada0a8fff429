"""The soak's summary of a failed run: the line that repeats it, and what a sanitizer reported."""

import importlib.util
import tempfile
import unittest
from types import SimpleNamespace
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SPEC = importlib.util.spec_from_file_location("soak", ROOT / "tools/checks/soak.py")
soak = importlib.util.module_from_spec(SPEC)
SPEC.loader.exec_module(soak)

UNDEFINED = """1400 steps so far
../../src/features/pvp/model/MSBattleModule.cpp:106:57: runtime error: signed integer overflow: 321647 - -2147483648 \
cannot be represented in type 'int'
    #0 0x7f5177 in MSBattleModule::callbackWheel(engine::Object*) ../../src/features/pvp/model/MSBattleModule.cpp:106
    #1 0x7f51775b11be in operator()<engine::Object> ../../src/features/pvp/model/MSBattleModule.cpp:45
    #2 0x7f51775b4553 in __invoke_impl /usr/include/c++/12/bits/invoke.h:61
    #3 0x7f51775b3926 in __invoke_r /usr/include/c++/12/bits/invoke.h:111
    #4 0x7f51775b3123 in _M_invoke /usr/include/c++/12/bits/std_function.h:290

To repeat: tarvel-drive --size 640x1136 --account veteran --seed 138667062 --monkey 1500 --hostile
"""

LEAK = """==5==ERROR: LeakSanitizer: detected memory leaks

Direct leak of 24 byte(s) in 1 object(s) allocated from:
    #0 0x7f in operator new(unsigned long) ../../src/libsanitizer/asan/asan_new_delete.cpp:95
    #1 0x55 in PropMes::create() ../../src/data/items/PropMes.cpp:12
"""


class FailureSummary(unittest.TestCase):
    def summary(self, log_text):
        with tempfile.TemporaryDirectory() as folder:
            log = Path(folder) / "asan-hostile-138667062.log"
            log.write_text(log_text)
            run = soak.Run("asan", "hostile", ["--seed", "138667062", "--hostile"], log=log)
            return soak.failure_summary(run, "exited 1").splitlines()

    def test_shows_the_reports_first_line_and_frames_after_the_repeat_line(self):
        lines = self.summary(UNDEFINED)
        self.assertEqual(lines[0], "  exited 1: build/asan/bin/tarvel-drive --seed 138667062 --hostile")
        self.assertTrue(lines[1].startswith("    log: "))
        self.assertIn("runtime error: signed integer overflow", lines[2])
        self.assertEqual(lines[3], "    #0 MSBattleModule::callbackWheel(engine::Object*) "
                                   "../../src/features/pvp/model/MSBattleModule.cpp:106")
        self.assertEqual(len(lines), 3 + soak.FIRST_FRAMES)

    def test_a_leak_shows_where_it_was_made(self):
        lines = self.summary(LEAK)
        self.assertIn("ERROR: LeakSanitizer: detected memory leaks", lines[2])
        self.assertEqual(lines[4], "    #1 PropMes::create() ../../src/data/items/PropMes.cpp:12")

    def test_a_run_without_a_report_shows_only_how_to_repeat_it(self):
        self.assertEqual(len(self.summary("Waited 60 s for the requests to end\n")), 2)


if __name__ == "__main__":
    unittest.main()


class LastLine(unittest.TestCase):
    """What the soak reads from a monkey's last line, as the driver writes it."""

    def test_counts_the_comparisons_and_those_put_off_by_why(self):
        totals = soak.Totals()
        for line in ("800 steps, 0 spoiled answers, 20 modules entered, 5 files damaged (2 refused, 1 fallen back, "
                     "2 harmless), 9 totals compared, 2 of them put off (a request is open 1, the net's alert is up 1)",
                     "700 steps, 0 spoiled answers, 19 modules entered, 4 lost answers, 6 totals compared, "
                     "1 of them put off (the net's alert is up 1)",
                     "600 steps, 0 spoiled answers, 18 modules entered, 3 clock skips, 5 totals compared, "
                     "0 of them put off"):
            soak.count_comparisons(line, totals)
            soak.count_damage(line, totals)
        self.assertEqual(totals.compared, 20)
        self.assertEqual(totals.put_off, {"a request is open": 1, "the net's alert is up": 2})
        self.assertEqual(totals.damage["harmless"], 2)
        self.assertEqual(soak.comparisons_summary(totals),
                         "20 totals compared, 3 of them put off (a request is open 1, the net's alert is up 2)")

    def test_a_run_whose_last_line_counts_no_comparisons_fails(self):
        for last, failed in (("800 steps, 0 spoiled answers, 20 modules entered, 9 totals compared, 0 of them put off",
                              []),
                             ("800 steps, 0 spoiled answers, 20 modules entered",
                              ["passed without counting its comparisons of the totals"])):
            with self.subTest(last=last), tempfile.TemporaryDirectory() as folder:
                log = Path(folder) / "asan-sound-1.log"
                log.write_text(f"a line before\n{last}\n")
                run = soak.Run("asan", "sound", ["--seed", "1"], process=SimpleNamespace(returncode=0), log=log)
                totals = soak.Totals()
                soak.finish(run, totals, overdue=False)
                self.assertEqual([why for _, why in totals.failures], failed)
                self.assertEqual(totals.compared, 0 if failed else 9)
