#!/usr/bin/env python3
"""Runs every benchmark program in a folder and prints one table of figures beside their bounds.

A benchmark reports a figure with `bench::atMost` or `bench::atLeast` (bench/Bounds.h).
"""
import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path


def figures(program):
    with tempfile.NamedTemporaryFile() as report:
        environment = {**os.environ, "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy"}
        subprocess.run([program, f"--benchmark_out={report.name}"], check=True, env=environment)
        for run in json.load(report)["benchmarks"]:
            for key, bound in run.items():
                name, _, relation = key.rpartition(" | ")
                if relation in ("at most", "at least"):
                    yield name, run[name], relation, bound


def main(folder):
    rows = [row for program in sorted(Path(folder).glob("*Bench")) for row in figures(program)]
    width = max(len(name) for name, *_ in rows)
    missed = 0
    print()
    for name, value, relation, bound in rows:
        holds = value <= bound if relation == "at most" else value >= bound
        missed += not holds
        print(f"{name:<{width}}  {value:>12,.2f}  {relation:>8} {bound:<12,.10g} {'ok' if holds else 'MISSED'}")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
