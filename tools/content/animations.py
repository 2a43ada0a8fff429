"""Turns movements made of keyed parts into the engine's skeleton files."""

import math
from dataclasses import dataclass
from pathlib import PurePosixPath

from .catalog import CATALOG
from .errors import ContentError, origin
from .picture import Picture, digest, rgb

FRAME_RATE = 60
_REST = {"x": 0, "y": 0, "r": 0, "sx": 1, "sy": 1, "a": 1, "c": "#ffffff", "d": 0, "e": "linear"}
_EASINGS = ("linear", "in", "out", "inout", "hold")


def key(t, **pose):
    """A pose at `t`, from 0 to 1 through the movement. What it leaves out stays as in the key before.

    x, y: place; r: degrees clockwise; s, or sx and sy: scale; a: opacity from 0 to 1; c: tint; d: which of the
    part's pictures, -1 for none; e: the easing toward the next key, which is not carried over.
    """
    if "s" in pose:
        pose = dict.fromkeys(("sx", "sy"), pose.pop("s")) | pose
    if pose.keys() - _REST.keys() or pose.get("e", "linear") not in _EASINGS or not 0 <= t <= 1:
        raise ContentError(f"a key takes t from 0 to 1, s, {', '.join(_REST)} and an easing in {_EASINGS}; not {t}, {pose}")
    return pose | {"t": t}


@dataclass(frozen=True)
class Part:
    pictures: tuple
    keys: tuple
    name: str
    parent: str
    style: dict

    def with_keys(self, keys):
        """The same part with other keys (as `dataclasses.replace` would make it, far quicker: effects make thousands)."""
        return Part(self.pictures, keys, self.name, self.parent, self.style)


class Effect(tuple):
    """Parts that play together. Effects are joined with +, and each method gives a changed copy."""

    def __add__(self, other):
        return Effect((*self, *other))

    def _moved(self, change):
        """Changes the keys of the parts that have no parent; the others follow theirs."""
        return Effect(part if part.parent else part.with_keys(tuple(pose | change(pose) for pose in part.keys))
                      for part in self)

    def at(self, x, y):
        return self._moved(lambda pose: {"x": pose["x"] + x, "y": pose["y"] + y})

    def scaled(self, across, up=None):
        factors = {"x": across, "sx": across, "y": up or across, "sy": up or across}
        return self._moved(lambda pose: {name: pose[name] * factor for name, factor in factors.items()})

    def turned(self, degrees):
        sin, cos = math.sin(math.radians(degrees)), math.cos(math.radians(degrees))
        return self._moved(lambda pose: {"x": pose["x"] * cos + pose["y"] * sin, "y": pose["y"] * cos - pose["x"] * sin,
                                         "r": pose["r"] + degrees})

    def mirrored(self):
        return self._moved(lambda pose: {name: -pose[name] for name in ("x", "r", "sx")})

    def during(self, start, end=1):
        """Played within that share of the movement. Unseen before it, and after it if it ends early."""
        def squeeze(keys):
            before = [keys[0] | {"t": 0, "d": -1, "e": "hold"}] if start > 0 else []
            after = [keys[-1] | {"t": end, "d": -1}] if end < 1 else []
            return (*before, *(pose | {"t": start + pose["t"] * (end - start)} for pose in keys), *after)

        return Effect(part.with_keys(squeeze(part.keys)) for part in self)

    def fading(self):
        """Fades in and out, for a looping recipe that is played once."""
        return self._moved(lambda pose: {"a": pose["a"] * min(1, pose["t"] / 0.15, (1 - pose["t"]) / 0.3)})

    def repeated(self, times):
        return Effect(part.with_keys(tuple(pose | {"t": (i + pose["t"]) / times} for i in range(times) for pose in part.keys))
                      for part in self)


def part(picture, *keys, name="", parent="", z=0, anchor=None, additive=False):
    """One bone and its keys. `picture` is art, a frame name, a list of those, or None for a bone that the code fills.

    Parts of the same `name` in different movements are the same bone.
    """
    poses = []
    for pose in keys or [key(0)]:
        poses.append((poses[-1] if poses else _REST) | {"e": "linear"} | pose)
    pictures = () if picture is None else tuple(picture) if isinstance(picture, (list, tuple)) else (picture,)
    style = {option: value for option, value in dict(z=z, anchor=anchor, additive=additive).items() if value}
    return Effect([Part(pictures, tuple(poses), name, parent, style)])


@dataclass(frozen=True)
class Movement:
    name: str
    frames: int
    parts: Effect
    loop: bool


def _parts(effects):
    for effect in effects:
        if isinstance(effect, (str, Picture)):
            raise ContentError("a movement is made of effects; wrap a picture in part() or a recipe of fx")
        yield from [effect] if isinstance(effect, Part) else _parts(effect)


def movement(name, seconds, *effects, loop=False):
    return Movement(name, max(1, round(seconds * FRAME_RATE)), Effect(_parts(effects)), loop)


def _track(poses, frames, displays):
    """The keys as the engine reads them: whole frames that only rise, and no value that is the default."""
    track = []
    for pose in poses:
        frame = round(pose["t"] * frames)
        if track and frame <= track[-1]["f"]:
            frame = track[-1]["f"] + 1
        if frame > frames:
            frame = track.pop()["f"]
        entry = {"f": frame}
        for name, value in pose.items():
            if name not in _REST or value == _REST[name]:
                continue
            if name == "a":
                value = round(255 * min(1, max(0, value)))
            elif name == "c":
                value = rgb(value)
            elif name == "d":
                value = displays[value] if displays and value >= 0 else value
            elif isinstance(value, float):
                value = round(value, 3)
            entry[name] = value
        if "d" not in entry:  # a default display may stand for another picture of the bone
            entry["d"] = displays[pose["d"]] if displays and pose["d"] >= 0 else pose["d"]
        if entry["d"] == 0:
            del entry["d"]
        track.append(entry)
    return track


@dataclass
class Animation:
    path: str
    name: str
    movements: tuple
    size: tuple
    sheet: str
    origin: str

    def export(self, catalog):
        bones, sheets, movements = {}, {self.sheet: None}, []
        for number, played in enumerate(self.movements):
            tracks = {}
            for index, each in enumerate(played.parts):
                name = each.name or f"part{number}_{index}"
                self._check(each, name in tracks, bones)
                parent = {"parent": each.parent} if each.parent else {}
                shown = bones.setdefault(name, {"name": name, "displays": []} | parent | each.style)["displays"]
                frames = [self._frame(catalog, picture, sheets) for picture in each.pictures]
                if shown[:len(frames)] != frames:
                    shown += [frame for frame in frames if frame not in shown] if shown else frames
                tracks[name] = _track(each.keys, played.frames, [shown.index(frame) for frame in frames])
            movements.append({"name": played.name, "frames": played.frames, "loop": played.loop, "tracks": tracks})
        return {self.path: {"name": self.name, "sheets": list(sheets), "size": self.size,
                            "bones": list(bones.values()), "movements": movements}}

    def _check(self, each, is_repeated, bones):
        if is_repeated:
            raise ContentError(f'a movement has two parts named "{each.name}"', self.origin)
        if each.parent and each.parent not in bones:
            raise ContentError(f'the parent "{each.parent}" must be a named part that comes before its child', self.origin)
        if any(pose["d"] >= max(1, len(each.pictures)) for pose in each.keys):
            raise ContentError(f'a key of the part "{each.name}" shows a picture that it does not have', self.origin)

    def _frame(self, catalog, picture, sheets):
        if isinstance(picture, str):
            catalog.frame(picture, self.origin)
            sheets.setdefault(catalog.look("frame", picture)[1])
            return picture
        # The name is this sheet's alone, so that unloading another sheet never takes the frame with it.
        name = f"{self.name}_{digest(f'{self.sheet}{picture.size}{picture.body}')[:10]}.png"
        catalog.add_sheet(self.sheet, {name: picture}, self.origin)
        return name


def animation(path, *movements, size=(200, 200), name=None, sheet=None, also=()):
    """Declares "X.ExportJson", the skeleton "X", and its sheet "X0.plist".

    `also` names further sheets in the same folder that the game loads with it; they are produced empty.
    """
    file = PurePosixPath(path)
    if not movements or not all(isinstance(each, Movement) for each in movements):
        raise ContentError("an animation is made of one or more movement(name, seconds, effects...)")
    sheets = [str(file.with_name(each)) for each in (sheet or file.stem + "0.plist", *also)]
    for each in sheets:
        CATALOG.add_sheet(each, {}, origin())
    CATALOG.add_animation(Animation(path, name or file.stem, movements, size, sheets[0], origin()))
