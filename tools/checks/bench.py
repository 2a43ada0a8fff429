#!/usr/bin/env python3
"""Runs every benchmark program in a folder and prints one table of figures beside their bounds.

A benchmark reports a figure with `bench::atMost` or `bench::atLeast` (bench/Bounds.h). A program that does not run to
its end, or a benchmark that ends with an error, fails the run as a missed bound does; with --bounds-aside only those
fail, and the table still shows every figure that was measured.
"""
import argparse
import json
import os
import signal
import subprocess
import sys
import tempfile
from pathlib import Path


def figures(program, failures):
    with tempfile.NamedTemporaryFile() as report:
        environment = {**os.environ, "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy"}
        status = subprocess.run([program, f"--benchmark_out={report.name}"], env=environment).returncode
        if status != 0:
            why = f"ended by {signal.Signals(-status).name}" if status < 0 else f"exited {status}"
            failures.append(f"{program.name} {why}")
        text = Path(report.name).read_text()
    # A program that stopped part way may have written only the start of its report.
    try:
        runs = json.loads(text)["benchmarks"] if text else []
    except (ValueError, KeyError):
        failures.append(f"{program.name}: its report cannot be read")
        runs = []
    for run in runs:
        if run.get("error_occurred"):
            failures.append(f"{program.name}: {run['name']}: {run.get('error_message', 'failed')}")
        for key, bound in run.items():
            name, _, relation = key.rpartition(" | ")
            if relation in ("at most", "at least"):
                yield name, run[name], relation, bound


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="where the *Bench programs are")
    parser.add_argument("--bounds-aside", action="store_true",
                        help="fail only when a program or a benchmark does not run to its end")
    options = parser.parse_args()

    programs = sorted(options.folder.glob("*Bench"))
    failures = [] if programs else [f"no benchmark programs in {options.folder}"]
    rows = [row for program in programs for row in figures(program, failures)]
    width = max((len(name) for name, *_ in rows), default=0)
    missed = 0
    print()
    for name, value, relation, bound in rows:
        holds = value <= bound if relation == "at most" else value >= bound
        missed += not holds
        print(f"{name:<{width}}  {value:>12,.2f}  {relation:>8} {bound:<12,.10g} {'ok' if holds else 'MISSED'}")
    for failure in failures:
        print(f"Did not run to its end: {failure}")
    return 1 if failures or (missed and not options.bounds_aside) else 0


if __name__ == "__main__":
    sys.exit(main())
