#!/usr/bin/env python3
"""Fails on an include that points to a higher floor. docs/architecture.md explains the floors."""
import re
import sys
from pathlib import Path

TOP = Path(__file__).resolve().parents[2]

# Lowest first. A file belongs to the first floor whose pattern matches the start of its path.
FLOORS = [
    ("engine", r"engine/"),
    ("base", r"src/base/"),
    ("net", r"src/net/"),
    ("resources", r"src/resources/"),
    ("data", r"src/data/"),
    ("toolkit", r"src/toolkit/"),
    ("scene", r"src/scene/"),
    ("models", r"src/features/\w+/(model|sim)/"),
    ("screens", r"src/features/"),
    ("script", r"src/script/"),
    ("app", r"src/app/"),
    ("outside the game", r""),
]
ENGINE_FREE = re.compile(r"src/(net/(wire|socket|thread)|features/battle/sim/rules)/")
SCREEN = re.compile(r"src/features/(\w+)/(ui|view)/")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def floor_of(path):
    return next(index for index, (_, pattern) in enumerate(FLOORS) if re.match(pattern, path))


def objection(source, included):
    """Why `source` may not include `included`, or None. Both are paths from the top."""
    if floor_of(included) > floor_of(source):
        return f"{FLOORS[floor_of(source)][0]} may not include {FLOORS[floor_of(included)][0]}; call up through a hook"
    if ENGINE_FREE.match(source) and included.startswith("engine/"):
        return "the wire, socket and thread code and the battle rules use no engine"
    own, other = SCREEN.match(source), SCREEN.match(included)
    if source.endswith(".h") and own and other and other[1] not in (own[1], "common"):
        return "include another feature's screen only in a .cpp"
    return None


def faults():
    for file in sorted(path for top in ("engine", "src") for path in (TOP / top).rglob("*.[hc]*")):
        source = file.relative_to(TOP).as_posix()
        for number, line in enumerate(file.read_text().splitlines(), 1):
            if not (match := INCLUDE.match(line)):
                continue
            included = f"src/{match[1]}" if (TOP / "src" / match[1]).exists() else match[1]
            if not (TOP / included).exists() or ".." in included:
                yield f'{source}:{number}: "{match[1]}": write the path from the top or from src/'
            elif reason := objection(source, included):
                yield f'{source}:{number}: "{match[1]}": {reason}'


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or 0)
