#!/usr/bin/env python3
"""Plays monkeys on fresh random seeds until the time is up, and prints one summary.

Hostile monkeys, barrages (hostile monkeys that now and then send every command and have every answer spoilt, and push
answers that nobody asked for), sound monkeys, kill runs, damage runs (which damage stored files between restarts),
lost-answer runs and clock runs, over both accounts and both sizes, on the release and the ASan builds by turns, several
at once. A run that fails, or that outlasts its bound, is counted with the command line that repeats it, and its log is
kept; the logs of the runs that pass are not. Runs are started until the time is up, and those still playing then are
waited for. Ctrl-C, SIGTERM or SIGHUP stops every run with its server, and the soak exits non-zero with its summary so
far.
"""
import argparse
import os
import random
import re
import signal
import subprocess
import sys
import time
from dataclasses import dataclass, field
from pathlib import Path

BUILDS = ("release", "asan")
# Well past what the slowest of these runs takes on a busy machine; a run that hangs is stopped by the driver's own
# watchdog much sooner, so this only catches what that cannot see.
LONGEST_RUN = {"release": 15 * 60, "asan": 30 * 60}
KINDS = ("hostile", "barrage", "sound", "kills", "damage", "lost", "clock")
# The steps, and the answers to spoil, of a barrage, as ranges. Every tenth step sends every command and spoils each
# answer, some 170 of them, which is slow under ASan: 300 steps there take some 6 minutes on a busy machine, and 1,000
# steps of the release build some 3.
BARRAGE = {"release": ((1000, 2001, 100), (1000, 3001, 100)), "asan": ((200, 401, 50), (100, 201, 50))}


@dataclass
class Run:
    build: str
    kind: str
    arguments: list
    started: float = 0
    process: subprocess.Popen = None
    log: Path = None

    def command(self):
        return [f"build/{self.build}/bin/tarvel-drive", *self.arguments]

    def repeat_line(self):
        return " ".join(self.command())


@dataclass
class Totals:
    runs: dict = field(default_factory=lambda: {kind: 0 for kind in KINDS})
    steps: int = 0
    damage: dict = field(default_factory=lambda: {outcome: 0 for outcome in DAMAGE_OUTCOMES})
    spoilt: int = 0
    kills: int = 0
    checked: int = 0
    restarts: int = 0
    lost: int = 0
    skips: int = 0
    compared: int = 0
    put_off: dict = field(default_factory=dict)
    failures: list = field(default_factory=list)


# Sound monkeys that lose answers, or move the clocks and start the game again, now and then.
LOST_AND_SKIPS = {"lost": ("--lost", (3, 9)), "clock": ("--skips", (3, 7))}
LOST = re.compile(r", (\d+) lost answers")
SKIPS = re.compile(r", (\d+) clock skips")


def lost_or_skips_arguments(chooser, kind):
    option, (fewest, most) = LOST_AND_SKIPS[kind]
    return ["--monkey", str(chooser.randrange(600, 1201, 100)), option, str(chooser.randrange(fewest, most + 1))]


def count_lost_and_skips(last, totals):
    for pattern, name in ((LOST, "lost"), (SKIPS, "skips")):
        if found := pattern.search(last):
            setattr(totals, name, getattr(totals, name) + int(found.group(1)))


# How many comparisons of the totals with the server's a run made, and how many of them it had to put off, by why;
# a run fails when one it put off is never made.
COMPARED = re.compile(r", (\d+) totals compared, (\d+) of them put off(?: \((.*)\))?$")
PUT_OFF = re.compile(r"(.*?) (\d+)(?:, |$)")


def count_comparisons(last, totals):
    found = COMPARED.search(last)
    totals.compared += int(found.group(1))
    for why, times in PUT_OFF.findall(found.group(3) or ""):
        totals.put_off[why] = totals.put_off.get(why, 0) + int(times)


def comparisons_summary(totals):
    put_off = sum(totals.put_off.values())
    whys = ", ".join(f"{why} {times}" for why, times in sorted(totals.put_off.items()))
    return f"{totals.compared} totals compared, {put_off} of them put off" + (f" ({whys})" if whys else "")


def choose_run(chooser, number, kinds=KINDS):
    """The runs take turns at the builds and the kinds; the seed, the account, the size and the length are random."""
    build = BUILDS[number % len(BUILDS)]
    kind = kinds[number // len(BUILDS) % len(kinds)]
    seed = chooser.randrange(10_000, 2**31 - 1)
    arguments = ["--size", chooser.choice(("640x960", "640x1136")), "--account", chooser.choice(("new", "veteran")),
                 "--seed", str(seed)]
    if kind == "hostile":
        arguments += ["--monkey", str(chooser.randrange(1000, 2001, 100)), "--hostile"]
    elif kind == "damage":
        arguments += damage_arguments(chooser)
    elif kind == "barrage":
        steps, answers = BARRAGE[build]
        arguments += ["--monkey", str(chooser.randrange(*steps)), "--hostile",
                      "--answers", str(chooser.randrange(*answers))]
    elif kind == "sound":
        arguments += ["--monkey", str(chooser.randrange(2000, 4001, 500))]
    elif kind in LOST_AND_SKIPS:
        arguments += lost_or_skips_arguments(chooser, kind)
    else:
        arguments += ["--monkey", str(chooser.randrange(400, 801, 100)), "--kills", str(chooser.randrange(4, 9))]
    return Run(build, kind, arguments)


def start(run, folder):
    run.log = folder / f"{run.build}-{run.kind}-{run.arguments[run.arguments.index('--seed') + 1]}.log"
    run.started = time.monotonic()
    with open(run.log, "wb") as log:
        # A group of its own, so that a run that outlasts its bound is stopped with the server that it started.
        run.process = subprocess.Popen(run.command(), stdout=log, stderr=subprocess.STDOUT, start_new_session=True,
                                       env={**os.environ, "LP_NUM_THREADS": "1"})


def stop(run):
    try:
        os.killpg(run.process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    run.process.wait()


# The driver's last line when a monkey has played to its end.
SUMMARY = re.compile(r"^(\d+) steps, (\d+) spoiled answers, \d+ modules entered"
                     r"(?:, (\d+) kills, (\d+) checked)?(?:, (\d+) started again)?")


def damage_arguments(chooser):
    """A sound monkey that damages a stored file between some of its restarts."""
    return ["--monkey", str(chooser.randrange(400, 801, 100)), "--damage", str(chooser.randrange(2, 6))]


# What became of the files that a damage run damaged, at the end of its last line.
DAMAGE = re.compile(r", (\d+) files damaged \((\d+) refused, (\d+) fallen back, (\d+) harmless\)")
DAMAGE_OUTCOMES = ("damaged", "refused", "fallen back", "harmless")


def count_damage(line, totals):
    found = DAMAGE.search(line)
    for outcome, number in zip(DAMAGE_OUTCOMES, found.groups() if found else ()):
        totals.damage[outcome] += int(number)


def damage_summary(totals):
    damaged, *outcomes = totals.damage.items()
    return f"{damaged[1]} files damaged ({', '.join(f'{count} {outcome}' for outcome, count in outcomes)})"


def finish(run, totals, overdue):
    totals.runs[run.kind] += 1
    text = run.log.read_text(errors="replace")
    last = text.rstrip().rsplit("\n", 1)[-1]
    found = SUMMARY.match(last)
    # A run that no longer says how often it compared the totals has stopped checking them, as far as the soak knows.
    counted = COMPARED.search(last)
    if run.process.returncode == 0 and found and counted and not overdue:
        steps, spoilt, kills, checked, restarts = (int(number or 0) for number in found.groups())
        count_damage(last, totals)
        totals.steps += steps
        totals.spoilt += spoilt
        totals.kills += kills
        totals.checked += checked
        totals.restarts += restarts
        count_lost_and_skips(last, totals)
        count_comparisons(last, totals)
        run.log.unlink()
        return
    if overdue:
        why = f"still playing after {LONGEST_RUN[run.build] // 60} minutes"
    elif run.process.returncode < 0:
        why = f"ended by {signal.Signals(-run.process.returncode).name}"
    elif run.process.returncode == 0 and found:
        why = "passed without counting its comparisons of the totals"
    else:
        why = f"exited {run.process.returncode}"
    totals.failures.append((run, why))
    print(f"Failed ({why}): {run.repeat_line()}\n  log: {run.log}", flush=True)


# The first line of a sanitizer's report, and the frames of its stack, in a failed run's log.
SANITIZER_REPORT = re.compile(r"runtime error: |ERROR: \w+Sanitizer|WARNING: ThreadSanitizer")
FRAME = re.compile(r"^\s+(#\d+) (?:0x[0-9a-f]+ in )?(.*)")
FIRST_FRAMES = 4


def sanitizer_report(log):
    """The first report's first line and its first frames, from a failed run's log; nothing when it has none."""
    try:
        lines = log.read_text(errors="replace").splitlines()
    except OSError:
        return []
    start = next((index for index, line in enumerate(lines) if SANITIZER_REPORT.search(line)), None)
    if start is None:
        return []
    frames = [f"{found[1]} {found[2]}" for line in lines[start + 1:] if (found := FRAME.match(line))]
    return [lines[start].strip(), *frames[:FIRST_FRAMES]]


def failure_summary(run, why):
    """How a failed run shows in the summary: why, the line that repeats it, its log and what a sanitizer said."""
    return "\n".join([f"  {why}: {run.repeat_line()}", f"    log: {run.log}",
                      *(f"    {line}" for line in sanitizer_report(run.log))])


class Stop:
    """Ctrl-C, SIGTERM and SIGHUP only mark the soak stopped; the loop stops its runs, so that none is left playing
    half started."""
    signal = None

    @classmethod
    def catch(cls):
        for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            signal.signal(number, cls.mark)

    @classmethod
    def mark(cls, number, _frame):
        cls.signal = cls.signal or signal.Signals(number)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("minutes", nargs="?", type=float, default=10, help="how long to start runs for (default 10)")
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2),
                        help="runs at once (default: half the cores)")
    parser.add_argument("--logs", type=Path, default=Path("build/soak"), help="where failing logs stay")
    parser.add_argument("--kinds", nargs="+", choices=KINDS, default=KINDS, metavar="KIND",
                        help=f"play only runs of these kinds, by turns ({', '.join(KINDS)}; default: all)")
    options = parser.parse_args()

    folder = options.logs / time.strftime("%Y%m%d-%H%M%S")
    folder.mkdir(parents=True, exist_ok=True)
    chooser = random.SystemRandom()
    deadline = time.monotonic() + options.minutes * 60
    totals = Totals()
    running = []
    number = 0
    print(f"Soaking for {options.minutes:g} minutes, {options.jobs} runs at once; failing logs stay in {folder}",
          flush=True)
    Stop.catch()
    try:
        while not Stop.signal and (running or time.monotonic() < deadline):
            while not Stop.signal and len(running) < options.jobs and time.monotonic() < deadline:
                run = choose_run(chooser, number, tuple(options.kinds))
                number += 1
                start(run, folder)
                running.append(run)
            time.sleep(0.5)
            for run in list(running):
                overdue = time.monotonic() - run.started > LONGEST_RUN[run.build]
                if overdue:
                    stop(run)
                elif run.process.poll() is None:
                    continue
                running.remove(run)
                finish(run, totals, overdue)
    finally:
        # A run that ended since the last look is counted, so that a failure keeps its log.
        for run in list(running):
            if run.process.poll() is not None:
                running.remove(run)
                finish(run, totals, False)
        # Each run is a session of its own, which no signal to the soak reaches: whatever ends the soak ends them too.
        for run in running:
            stop(run)
    if Stop.signal:
        for run in running:
            run.log.unlink(missing_ok=True)
        print(f"\nStopped by {Stop.signal.name}: the {len(running)} runs still playing are not counted", flush=True)

    runs = sum(totals.runs.values())
    kinds = ", ".join(f"{count} {kind}" for kind, count in totals.runs.items())
    print(f"\nSoak: {runs} runs ({kinds}), {totals.steps:,} steps, {totals.spoilt:,} spoilt answers, "
          f"{totals.kills} kills ({totals.checked} checked), {damage_summary(totals)}, {totals.lost} lost answers, "
          f"{totals.skips} clock skips, {comparisons_summary(totals)}, "
          f"{totals.restarts} started again, "
          f"{len(totals.failures)} failed{', stopped' if Stop.signal else ''}")
    for run, why in totals.failures:
        print(failure_summary(run, why))
    if not any(folder.iterdir()):
        folder.rmdir()
    if Stop.signal:
        return 128 + Stop.signal
    return 1 if totals.failures else 0


if __name__ == "__main__":
    sys.exit(main())
