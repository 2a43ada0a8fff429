"""The benchmark runner over small stand-in programs: only a run that every program finished can pass."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# Writes its report as a benchmark program does, then ends as the test says.
PROGRAM = '''#!{python}
import json, os, signal, sys
out = next(a for a in sys.argv if a.startswith("--benchmark_out=")).split("=", 1)[1]
report = {{"benchmarks": [{{"name": "frames", "slowest ms": 3.0, "slowest ms | at most": 10}}]}}
with open(out, "w") as file:
    file.write({written})
{ending}
'''


class BenchRunner(unittest.TestCase):
    def run_on(self, *programs):
        with tempfile.TemporaryDirectory() as folder:
            for name, written, ending in programs:
                path = Path(folder) / name
                path.write_text(PROGRAM.format(python=sys.executable, written=written, ending=ending))
                path.chmod(0o755)
            return subprocess.run([sys.executable, ROOT / "tools/checks/bench.py", "--bounds-aside", folder],
                                  capture_output=True, text=True)

    def test_a_program_that_runs_to_its_end_passes(self):
        result = self.run_on(("FramesBench", "json.dumps(report)", ""))
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn("slowest ms", result.stdout)

    def test_a_program_that_crashes_fails_whatever_its_report_holds(self):
        # Ended by a signal with nothing, with half a report or with a whole one written.
        for written in ('""', "json.dumps(report)[:40]", "json.dumps(report)"):
            with self.subTest(written=written):
                result = self.run_on(("FramesBench", written, "os.kill(os.getpid(), signal.SIGSEGV)"),
                                     ("OtherBench", "json.dumps(report)", ""))
                self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                self.assertIn("Did not run to its end: FramesBench ended by SIGSEGV", result.stdout)
                self.assertNotIn("Traceback", result.stderr)

    def test_a_folder_without_programs_fails(self):
        result = self.run_on()
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        self.assertIn("no benchmark programs", result.stdout)


if __name__ == "__main__":
    unittest.main()
