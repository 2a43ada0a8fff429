"""Recipes for animations. Each returns an Effect that fills its movement; see `Effect` for how to place and time it.

`size` is the effect's diameter in points. `bit` replaces the usual sparks with a glyph's name or a small picture.
Options such as `name`, `parent`, `z` and `anchor` are passed on to `part`.
"""

import math
import random

from tools.content.animations import Effect, key, part
from tools.content.picture import Picture

from . import art, palette, svg

_LIGHT = 128  # soft light is drawn once at this size and stretched
_BIT = 48


def _all(effects):
    return sum(effects, Effect())


def _light(picture, *keys, **options):
    return part(picture, *keys, additive=True, **options)


def _bit(bit, tone, *keys):
    if bit is None:
        return _light(art.spark(_BIT, tone), *keys)
    return part(art.glyph(bit, _BIT, tone, outline=False) if isinstance(bit, str) else bit, *keys)


def _toward(degrees, distance):
    return {"x": distance * math.sin(math.radians(degrees)), "y": distance * math.cos(math.radians(degrees))}


def cycle(pose_at, phase=0, steps=8):
    """Keys for a loop: `pose_at(u)` for u from 0 to 1, started `phase` of the way in."""
    shares = [i / steps for i in range(steps + 1)]
    first = [key(u - phase, **pose_at(u)) for u in [phase] + [u for u in shares if u > phase]]
    second = [key(min(1, u + 1 - phase), **pose_at(u)) for u in [u for u in shares if u < phase] + [phase]] if phase else []
    return first + second


def _wave(u):
    return math.sin(u * math.tau)


def _swell(u):
    return math.sin(u * math.pi)


# Played once

def flash(tone="gold", size=300):
    full = size / _LIGHT
    keys = key(0, s=full * 0.2, e="out"), key(0.25, s=full), key(1, s=full * 1.15, a=0)
    return _light(art.glow(_LIGHT, tone), *keys) + _light(art.glow(_LIGHT, palette.WHITE), *keys).scaled(0.55)


def ring(tone="gold", size=300, flat=1):
    """A spreading wave. `flat` below 1 lays it on the ground."""
    full = size / (2 * _LIGHT)
    return _light(art.ring(2 * _LIGHT, tone, 0.08), key(0, s=full * 0.1, e="out"), key(0.6, s=full * 0.88, a=0.8),
                  key(1, s=full, a=0)).scaled(1, flat)


def scatter(tone="gold", size=300, count=14, bit=None, fall=0, seed=0):
    """Bits thrown outward, which then drop by `fall` points."""
    chance = random.Random(seed)

    def thrown(i):
        far = _toward(360 * (i + chance.random() * 0.7) / count, size / 2 * chance.uniform(0.55, 1))
        scale, spin = chance.uniform(0.5, 1.1), chance.uniform(-150, 150)
        return _bit(bit, tone, key(0, s=scale * 0.4, e="out"), key(0.55, x=far["x"] * 0.88, y=far["y"] * 0.88, s=scale, r=spin),
                    key(1, x=far["x"], y=far["y"] - fall, s=scale * 0.4, r=spin * 1.5, a=0))

    return _all(map(thrown, range(count)))


def burst(tone="gold", size=300, count=14, bit=None, seed=0):
    return flash(tone, size).during(0, 0.7) + ring(tone, size).during(0, 0.8) + scatter(tone, size * 1.1, count, bit, seed=seed)


def gather(tone="gold", size=300, count=14, bit=None, seed=0):
    """Bits drawn into the middle, where a light grows."""
    chance = random.Random(seed)
    starts = [chance.uniform(0, 0.45) for _ in range(count)]
    bits = (_bit(bit, tone, key(0, a=0, **_toward(360 * i / count, size / 2)),
                 key(0.3, a=1, e="in", **_toward(360 * i / count + 14, size * 0.42)),
                 key(1, x=0, y=0, s=0.3, r=120)).during(start, start + 0.5) for i, start in enumerate(starts))
    full = size / _LIGHT * 0.7
    return _light(art.glow(_LIGHT, tone), key(0, s=0, e="in"), key(0.9, s=full), key(1, a=0)) + _all(bits)


def slash(tone="gold", size=360, angle=-50):
    """A cut at `angle` degrees clockwise from level."""
    full = size / 360
    cut = part(art.streak((360, 56), tone), key(0, x=-size * 0.4, sx=full * 0.15, sy=full, e="out"),
               key(0.3, x=0, sx=full, sy=full * 1.2), key(0.55, sy=full), key(1, x=size * 0.08, sy=full * 0.1, a=0))
    return cut.turned(angle) + flash(tone, size * 0.5).during(0.15, 0.8) + scatter(tone, size * 0.6, 7).during(0.2)


def bolt(tone="ice", length=420, seed=0):
    """Lightning that strikes the origin from above."""
    chance, light = random.Random(seed), palette.vivid(tone)

    def fork():
        line = "M" + " ".join(f"{50 + (i < 12) * chance.uniform(-26, 26):.0f} {8 + 25 * i}" for i in range(13))
        return Picture(100, 320, "".join(svg.path(line, stroke=colour, stroke_width=width, stroke_opacity=opacity)
                                         for colour, width, opacity in ((light, 22, 0.18), (light, 11, 0.6), (palette.WHITE, 4, 1))))

    flicker = [key(i / 8, d=i % 3, s=length / 320, a=1 - i % 2 * 0.3) for i in range(6)] + [key(1, a=0)]
    return _light([fork() for _ in range(3)], *flicker, anchor=(0.5, 0.03)) + flash(tone, length * 0.55)


def pillar(tone="gold", size=160, height=480):
    """A column of light that stands on the origin."""
    across, up = size / _LIGHT, height / _LIGHT
    keys = key(0, sx=across * 0.2, sy=up * 0.3, e="out"), key(0.3, sx=across, sy=up), key(0.65), key(1, sx=across * 0.1, a=0)
    shaft = _light(art.glow(_LIGHT, tone), *keys, anchor=(0.5, 0.25))
    return shaft + shaft + _light(art.glow(_LIGHT, palette.WHITE), *keys, anchor=(0.5, 0.25)).scaled(0.35, 0.9) + ring(tone, size * 1.8, 0.35)


def rain(tone="ice", size=260, count=12, bit=None, height=360, slant=0, seed=0):
    """Bits that fall on an area around the origin, one after another."""
    chance = random.Random(seed)

    def drop(i):
        x, y, start = chance.uniform(-size, size) / 2, chance.uniform(-size, size) / 5, 0.55 * i / count
        keys = key(0, x=x - slant, y=y + height, a=0), key(0.15, x=x - slant * 0.9, y=y + height * 0.9, a=1), key(0.8, x=x, y=y)
        return _bit(bit, tone, *keys, key(1, s=1.6, a=0)).during(start, start + 0.45)

    return _all(map(drop, range(count)))


def smoke(colour="#d8d4ea", size=260, count=10, seed=0):
    chance = random.Random(seed)
    puff = Picture(_LIGHT, _LIGHT, svg.circle(64, 64, 64, svg.radial((0, colour, 1), (0.6, colour, 0.85), (1, colour, 0))))

    def billow(i):
        far, full = _toward(360 * i / count, size * chance.uniform(0.1, 0.3)), size / _LIGHT * chance.uniform(0.35, 0.55)
        return part(puff, key(0, s=full * 0.2, e="out"), key(0.35, s=full, **far), key(1, s=full * 1.25, y=far["y"] + size * 0.15, a=0))

    return _all(map(billow, range(count)))


def pop(picture, stay=True, **options):
    """The picture springs into view, and stays or fades away."""
    leave = [] if stay else [key(0.75), key(1, s=1.25, a=0)]
    return part(picture, key(0, s=0.1, a=0, e="out"), key(0.22, s=1.2, a=1, e="inout"), key(0.38, s=1), *leave, **options)


def slam(picture, **options):
    """The picture comes down like a stamp, landing at 0.3."""
    return part(picture, key(0, s=3.5, a=0, e="in"), key(0.3, s=0.92, a=1, e="out"), key(0.42, s=1), **options)


def fly(picture, start, end, arc=0, **options):
    """The picture travels between two points, `arc` points above the straight way at its middle."""
    def pose(u):
        return {"x": start[0] + (end[0] - start[0]) * u, "y": start[1] + (end[1] - start[1]) * u + 4 * arc * u * (1 - u)}

    return part(picture, *cycle(pose), **options)


def shake(picture, degrees=8, times=4, **options):
    return part(picture, *cycle(lambda u: {"r": degrees * (1 - u) * _wave(u * times)}, steps=4 * times), **options)


# Made to loop

def glow(tone="gold", size=240):
    full = size / _LIGHT
    return _light(art.glow(_LIGHT, tone), key(0, s=full * 0.9, a=0.55, e="inout"), key(0.5, s=full * 1.05, a=1, e="inout"),
                  key(1, s=full * 0.9, a=0.55))


def rays(tone="gold", size=420):
    """Spokes of light that turn by one spoke in each loop."""
    return _light(art.rays(2 * _LIGHT, tone, 12), key(0, s=size / (2 * _LIGHT)), key(1, r=30))


def sparkle(tone="gold", size=200, count=8, bit=None, seed=0):
    """Twinkles here and there. `size` may be (width, height)."""
    chance, (width, height) = random.Random(seed), size if isinstance(size, tuple) else (size, size)

    def twinkle(i):
        full = chance.uniform(0.5, 1)
        keys = cycle(lambda u: {"s": full * _swell(min(1, u * 2)), "r": 90 * u}, i / count)
        return _bit(bit, tone, *keys).at(chance.uniform(-width, width) / 2, chance.uniform(-height, height) / 2)

    return _all(map(twinkle, range(count)))


def rise(tone="gold", size=160, count=10, bit=None, height=200, seed=0):
    """Bits that float up from a line through the origin: embers, bubbles, healing."""
    chance = random.Random(seed)

    def drifting(i):
        x, full, sway = chance.uniform(-size, size) / 2, chance.uniform(0.4, 0.85), chance.uniform(-12, 12)
        return _bit(bit, tone, *cycle(lambda u: {"x": x + sway * _wave(u), "y": height * u, "s": full, "a": _swell(u)}, i / count))

    return _all(map(drifting, range(count)))


def flames(tone="orange", size=120, count=12, seed=0):
    """A fire that stands on the origin."""
    chance, full = random.Random(seed), size / _LIGHT
    colours = palette.shades(tone)
    tongue = Picture(64, 96, svg.path("M32 2C36 30 60 44 60 66A28 28 0 0 1 4 66C4 44 28 30 32 2Z",
                                      svg.radial((0, colours[1], 0.9), (0.55, colours[-1], 0.6), (1, colours[-1], 0), y=0.68, radius=0.68)))

    def licking(i):
        x = chance.uniform(-0.3, 0.3) * size
        return _light(tongue, *cycle(lambda u: {"x": x * (1 - 0.7 * u), "y": size * (0.15 + 0.8 * u), "s": full * (1.4 - u),
                                                "a": _swell(u)}, i / count))

    return glow(tone, size * 1.8).at(0, size * 0.3) + _all(map(licking, range(count)))


def orbit(tone="gold", size=200, count=5, bit=None, flat=1):
    """Bits that circle the origin."""
    def pose(u):
        place = _toward(360 * u, size / 2)
        return {"x": place["x"], "y": place["y"] * flat, "s": 0.8}

    return _all(_bit(bit, tone, *cycle(pose, i / count, 16)) for i in range(count))


def border(tone="gold", size=(90, 90), count=2):
    """Lights with tails that run round a rectangle, to draw the eye to a button."""
    corners = [(x * size[0] / 2, y * size[1] / 2) for x, y in ((-1, 1), (1, 1), (1, -1), (-1, -1), (-1, 1), (1, 1))]

    def pose(u, scale):
        side, share = int(u * 4), u * 4 % 1
        x, y = (a + (b - a) * share for a, b in zip(corners[side], corners[side + 1]))
        return {"x": x, "y": y, "s": scale}

    return _all(_bit(None, tone, *cycle(lambda u: pose(u, 0.9 - tail * 0.14), (i / count - tail * 0.025) % 1, 4))
                for i in range(count) for tail in range(5))


def projectile(tone="orange", size=90, picture=None):
    """A missile that points up, with its trail; the game turns it and moves it."""
    trail = rise(tone, size * 0.35, 9, height=size * 1.6).turned(180)
    streak = _light(art.glow(_LIGHT, tone), key(0, y=-size * 0.45, sx=size / _LIGHT * 0.8, sy=size / _LIGHT * 2.2))
    return streak + trail + glow(tone, size * 1.4) + (part(picture) if picture else _light(art.spark(size, tone), key(0), key(1, r=90)))


def spin(picture, turns=1, **options):
    return part(picture, key(0), key(1, r=360 * turns), **options)


def pulse(picture, growth=0.1, **options):
    return part(picture, key(0, e="inout"), key(0.5, s=1 + growth, e="inout"), key(1, s=1), **options)


def blink(picture, **options):
    return part(picture, key(0, e="inout"), key(0.5, a=0.15, e="inout"), key(1, a=1), **options)


def bob(picture, height=10, **options):
    return part(picture, key(0, e="inout"), key(0.5, y=height, e="inout"), key(1, y=0), **options)


def swing(picture, degrees=20, phase=0, at=(0, 0), **options):
    """Rocks about its anchor: a limb, a sign, a bell."""
    return part(picture, *cycle(lambda u: {"x": at[0], "y": at[1], "r": degrees * _wave(u + phase)}), **options)


def idle(picture, **options):
    """A figure that stands on the origin and breathes."""
    keys = key(0, e="inout"), key(0.5, sx=0.985, sy=1.03, e="inout"), key(1, s=1)
    return part(picture, *keys, **{"anchor": (0.5, 0)} | options)


def walk(picture, **options):
    """A figure that takes two steps on the spot."""
    return part(picture, *cycle(lambda u: {"y": 7 * abs(_wave(u)), "r": 4 * _wave(u)}), **{"anchor": (0.5, 0)} | options)


def flipbook(pictures, **options):
    return part(pictures, *(key(i / len(pictures), d=i) for i in range(len(pictures))), **options)
