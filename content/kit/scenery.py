"""Backdrops: layered scenes drawn from a theme and a seed. The same pair always gives the same scene."""

import functools
import math
import random
from dataclasses import dataclass

from tools.content.errors import ContentError
from tools.content.picture import Picture, mix

from . import svg
from .palette import BLACK, OUTLINE, WHITE


@dataclass(frozen=True)
class Theme:
    sky: tuple  # from the zenith to the horizon
    land: str  # the nearest ground; farther layers fade from it into the horizon
    light: str  # of the moon, the windows and the motes
    layers: tuple  # (painter, arguments...), from back to front


class _Canvas:
    """Heights are shares of the picture, from the top. Depth runs from 0, nearest, to 1, the horizon."""

    def __init__(self, theme, seed, size):
        self.theme, self.random = theme, random.Random(seed)
        self.width, self.height = size
        self.unit = math.sqrt(self.width * self.height / (640 * 1136))
        self.parts = []

    def add(self, *markup):
        self.parts += markup

    def between(self, low, high):
        return self.random.uniform(low, high)

    def shade(self, depth):
        return mix(self.theme.land, mix(self.theme.sky[-1], self.theme.sky[-2], 0.55), depth)

    def halo(self, x, y, radius, opacity, squash=1):
        self.add(svg.ellipse(x, y, radius, radius * squash, svg.haze(self.theme.light, opacity)))

    def across(self, spacing):
        """Uneven steps from beyond the left edge to beyond the right one."""
        x = -self.between(0, spacing) * self.unit
        while x < self.width + spacing * self.unit:
            yield x
            x += spacing * self.unit * self.between(0.6, 1.4)
        yield x

    def ground(self, points, depth):
        outline = [(points[0][0], self.height + 2), *points, (points[-1][0], self.height + 2)]
        self.add(svg.polygon(outline, svg.linear((0, self.shade(depth)), (0.5, self.shade(depth * 0.7)))))

    def rolling(self, level, swell):
        waves = [(self.between(0.6, 1.2) * n / 190 / self.unit, self.between(0, math.tau), swell * self.unit / n)
                 for n in (1, 2.3, 5)]
        return lambda x: level * self.height + sum(rise * math.sin(x * rate + phase) for rate, phase, rise in waves)


def _stars(canvas, count, reach):
    for i in range(count):
        x, share = canvas.between(0, canvas.width), canvas.random.random()
        y, radius = share * reach * canvas.height, canvas.between(0.6, 1.7)
        canvas.add(svg.polygon(svg.star_points(x, y, radius * 5, radius * 0.8, 4), WHITE, opacity=0.9 - share * 0.6)
                   if i % 16 == 0 else svg.circle(x, y, radius, WHITE, fill_opacity=0.85 - share * 0.7))


def _moon(canvas, level, radius):
    x, y = canvas.width * canvas.between(0.18, 0.42), canvas.height * level
    radius *= canvas.unit
    canvas.halo(x, y, radius * 5.5, 0.5)
    canvas.add(svg.circle(x, y, radius, svg.linear(mix(canvas.theme.light, WHITE, 0.75), canvas.theme.light)))


def _clouds(canvas, top, bottom, opacity):
    colour = mix(canvas.theme.sky[-1], WHITE, 0.45)
    for _ in range(7):
        x, y = canvas.between(0, canvas.width), canvas.height * canvas.between(top, bottom)
        for _ in range(3):
            length = canvas.between(90, 190) * canvas.unit
            canvas.add(svg.ellipse(x + canvas.between(-70, 70), y + canvas.between(-12, 12), length, length * 0.15,
                                   svg.haze(colour, opacity)))


def _nebula(canvas, *colours):
    for colour in colours * 3:
        radius = canvas.between(180, 380) * canvas.unit
        canvas.add(svg.ellipse(canvas.between(0, canvas.width), canvas.between(0, canvas.height * 0.8), radius * 1.3,
                               radius, svg.haze(colour, 0.26)))


def _mountains(canvas, level, depth, rise, snow=False):
    base = level * canvas.height
    for x in sorted(canvas.across(170), key=lambda _: canvas.random.random()):
        tall = rise * canvas.unit * canvas.between(0.55, 1.1)
        peak, wide = (x, base - tall), tall * canvas.between(1, 1.3)

        def slope(direction):
            return [(x + direction * wide * share + canvas.between(-0.07, 0.07) * tall, base - tall * (1 - share))
                    for share in (0.28, 0.45, 0.72, 1.25)]

        left, right, spine = slope(-1), slope(1), slope(0.15)
        body, foot = [*left[::-1], peak, *right], (1, canvas.shade(min(1, depth * 1.12)))
        canvas.add(svg.polygon(body, svg.linear((0, canvas.shade(depth * 0.86)), foot)),
                   svg.polygon([*left[::-1], peak, *spine], svg.linear(
                       (0, canvas.theme.light, 0.2), (0.8, canvas.theme.light, 0))))
        if snow:
            cap = [left[0], peak, right[0], (x + wide * 0.12, base - tall * 0.77), spine[0], (x - wide * 0.1, base - tall * 0.79)]
            canvas.add(svg.polygon(cap, WHITE, opacity=0.6))
    canvas.add(svg.rect(-2, base, canvas.width + 4, canvas.height, fill=canvas.shade(min(1, depth * 1.09))))


def _hills(canvas, level, depth, swell, *growth):
    """A ridge, with `growth` = (spacing, size, glyph or "pine"...) standing on it."""
    height_at = canvas.rolling(level, swell)
    for x in canvas.across(growth[0]) if growth else ():
        size, kind = growth[1] * canvas.unit * canvas.between(0.65, 1.2), canvas.random.choice(growth[2:])
        canvas.add(_pine(x, height_at(x) + 4, size, canvas.shade(depth)) if kind == "pine"
                   else svg.glyph(kind, x, height_at(x) - size * 0.38, size, canvas.shade(depth)))
    canvas.ground([(x, height_at(x)) for x in range(-8, canvas.width + 16, 8)], depth)


def _pine(x, foot, size, colour):
    side = [(size * reach * (tier + 1.4), foot - size * (0.78 - 0.17 * tier)) for tier in range(5) for reach in (0.05, 0.024)]
    side.append((size * 0.03, foot + size * 0.1))
    return svg.polygon([(x, foot - size), *((x + dx, y) for dx, y in side), *((x - dx, y) for dx, y in side[::-1])], colour)


def _building(canvas, x, foot, wide, tall, roof, depth):
    left, right, eaves = x - wide / 2, x + wide / 2, foot - tall
    canvas.add(svg.rect(left, eaves - 1, wide, tall + 90 * canvas.unit, fill=canvas.shade(depth)),
               svg.polygon([(left - wide * 0.14, eaves), (x, eaves - roof), (right + wide * 0.14, eaves)], canvas.shade(depth * 0.8)))
    step = 26 * canvas.unit
    for floor in range(int(tall / step)):
        if canvas.random.random() < 0.55:
            window_x, window_y = x + canvas.random.choice((-0.2, 0, 0.2)) * wide, eaves + step * (floor + 0.7)
            canvas.halo(window_x, window_y, step * 0.6, 0.35)
            canvas.add(svg.rect(window_x - step * 0.1, window_y - step * 0.2, step * 0.2, step * 0.4, 2, canvas.theme.light))


def _castle(canvas, level, depth):
    middle, foot, unit = canvas.width * canvas.between(0.66, 0.8), level * canvas.height, canvas.unit
    canvas.add(svg.rect(middle - 95 * unit, foot - 62 * unit, 190 * unit, 170 * unit, fill=canvas.shade(depth)),
               *(svg.rect(middle + i * 14 * unit, foot - 70 * unit, 8 * unit, 10 * unit, fill=canvas.shade(depth)) for i in range(-6, 7)))
    for offset, wide, tall in ((-46, 30, 150), (44, 34, 128), (0, 46, 200), (-96, 32, 92), (96, 30, 100)):
        _building(canvas, middle + offset * unit, foot, wide * unit, tall * unit * canvas.between(0.9, 1.1), wide * unit * 1.7, depth)
    canvas.add(svg.path(f"M{middle - 330 * unit} {foot + 120 * unit}Q{middle} {foot - 190 * unit} {middle + 330 * unit} {foot + 120 * unit}Z",
                        canvas.shade(depth)))


def _town(canvas, level, depth, size):
    for x in canvas.across(size):
        wide, is_tower = size * canvas.unit * canvas.between(0.8, 1.2), canvas.random.random() < 0.2
        shape = (wide * 0.55, wide * 2, wide) if is_tower else (wide, wide * canvas.between(0.6, 1.2), wide * 0.55)
        _building(canvas, x, level * canvas.height, *shape, depth)
    canvas.ground([(-2, level * canvas.height), (canvas.width + 2, level * canvas.height)], depth)


def _water(canvas, level):
    top, sky = level * canvas.height, canvas.theme.sky
    canvas.add(svg.rect(-2, top, canvas.width + 4, canvas.height - top + 2, fill=svg.linear(mix(sky[-1], sky[1], 0.35), sky[1], sky[0])))
    for _ in range(70):
        near = canvas.random.random() ** 1.6
        canvas.add(svg.ellipse(canvas.between(0, canvas.width), top + 6 + near * (canvas.height - top), 14 + near * 60,
                               0.8 + near * 1.6, canvas.theme.light, fill_opacity=canvas.between(0.08, 0.34)))


def _mist(canvas, level, opacity):
    for x in canvas.across(260):
        canvas.add(svg.ellipse(x, canvas.height * level + canvas.between(-20, 20), 330 * canvas.unit, 70 * canvas.unit,
                               svg.haze(canvas.theme.sky[-1], opacity)))


def _shafts(canvas, opacity):
    fade = svg.linear((0, canvas.theme.light, opacity), (1, canvas.theme.light, 0))
    for x in canvas.across(190):
        wide, bottom = canvas.between(20, 60), canvas.height * canvas.between(0.6, 0.85)
        canvas.add(svg.polygon([(x - 120, -2), (x - 120 + wide, -2), (x + 90 + wide * 2.6, bottom), (x + 90, bottom)], fade))


def _motes(canvas, count, top):
    for _ in range(count):
        x, y, radius = canvas.between(0, canvas.width), canvas.height * canvas.between(top, 1), canvas.between(1, 2.6)
        canvas.halo(x, y, radius * 5, 0.4)
        canvas.add(svg.circle(x, y, radius, mix(canvas.theme.light, WHITE, 0.4), fill_opacity=0.8))


def _crags(canvas, depth, reach):
    """Rock teeth from the roof and from the floor of a cave; longer toward the walls."""
    for edge, direction in ((-2, 1), (canvas.height + 2, -1)):
        points = []
        for i, x in enumerate(canvas.across(30)):
            length = reach * (0.6 + 2 * (x / canvas.width - 0.5) ** 2) * (canvas.between(0.8, 1.25) if i % 2 else 0.66)
            points.append((x, edge + direction * length * canvas.height))
        canvas.add(svg.polygon([(points[0][0], edge), *points, (points[-1][0], edge)], canvas.shade(depth)))


def _crystals(canvas, level):
    for x in canvas.across(210):
        foot = canvas.height * (level + canvas.between(-0.02, 0.04))
        canvas.halo(x, foot - 30, 130 * canvas.unit, 0.35)
        for lean in (-28, 24, -4):
            tall, half = canvas.between(50, 115) * canvas.unit, 12 * canvas.unit
            shard = [(-half * 0.6, 0), (-half, -tall * 0.78), (0, -tall), (half, -tall * 0.78), (half * 0.6, 0)]
            canvas.add(svg.group(svg.polygon(shard, svg.linear(canvas.theme.light, canvas.shade(0.5))),
                                 svg.polygon([*shard[:3], (0, 0)], WHITE, opacity=0.18),
                                 transform=f"translate({x:.0f} {foot:.0f}) rotate({lean})"))


def _masonry(canvas):
    wide, tall = 92 * canvas.unit, 46 * canvas.unit
    for course in range(int(canvas.height / tall) + 1):
        for i in range(-1, int(canvas.width / wide) + 1):
            canvas.add(svg.rect((i + course % 2 / 2) * wide + 2, course * tall + 2, wide - 4, tall - 4, 5,
                                canvas.random.choice((WHITE, BLACK, WHITE)), fill_opacity=canvas.between(0.012, 0.05)))


def _arches(canvas, top, bottom, glass):
    """Pointed windows between pillars that each carry a torch."""
    bays = max(1, round(canvas.width / canvas.unit / 215))
    bay, top, bottom = canvas.width / bays, top * canvas.height, bottom * canvas.height
    for x in (bay * (i + 0.5) for i in range(bays)):
        half, spring = bay * 0.24, top + bay * 0.45
        outline = (f"M{x - half} {bottom}V{spring}Q{x - half} {top + bay * 0.14} {x} {top}"
                   f"Q{x + half} {top + bay * 0.14} {x + half} {spring}V{bottom}Z")
        leading = f"M{x} {top}V{bottom}" + "".join(f"M{x - half} {spring + (bottom - spring) * i / 3}h{2 * half}" for i in range(3))
        canvas.add(svg.ellipse(x, (top + bottom) / 2, bay * 0.8, bottom - top, svg.haze(glass[-1], 0.2)),
                   svg.path(outline, svg.linear(*glass), stroke=canvas.shade(0.15), stroke_width=9 * canvas.unit),
                   svg.path(leading, stroke=canvas.shade(0.15), stroke_width=4 * canvas.unit))
    stone = svg.linear(canvas.shade(0.1), canvas.shade(0.6), canvas.shade(0.05), across=True)
    for x in (bay * i for i in range(bays + 1)):
        canvas.add(svg.rect(x - bay * 0.11, -2, bay * 0.22, canvas.height, fill=stone),
                   svg.rect(x - bay * 0.15, top, bay * 0.3, bay * 0.08, 3, stone))
        y, flame = bottom - bay * 0.2, bay * 0.06
        canvas.halo(x, y, bay * 0.7, 0.5)
        canvas.add(svg.path(f"M{x} {y - 2.4 * flame}q{flame * 1.9} {flame * 2.9} 0 {flame * 3.2}q{-flame * 1.9} {-flame * 0.3} 0 {-flame * 3.2}",
                            svg.linear(canvas.theme.light, "#fff6d8")),
                   svg.polygon([(x - flame, y + flame * 0.7), (x + flame, y + flame * 0.7), (x, y + flame * 4)], canvas.theme.land))


def _floor(canvas, level):
    top, middle = level * canvas.height, canvas.width / 2
    depth = canvas.height - top
    joints = "".join(f"M{middle + i * 56 * canvas.unit} {top}L{middle + i * 170 * canvas.unit} {canvas.height}" for i in range(-12, 13))
    joints += "".join(f"M0 {top + depth * (i / 7) ** 1.7:.0f}H{canvas.width}" for i in range(7))
    canvas.add(svg.rect(-2, top, canvas.width + 4, depth + 2, fill=svg.linear(canvas.shade(0.62), canvas.shade(0))),
               svg.path(joints, stroke=BLACK, stroke_opacity=0.2, stroke_width=2),
               svg.rect(-2, top - 10, canvas.width + 4, 12, fill=canvas.shade(0.1)))
    canvas.halo(middle, top + depth * 0.3, canvas.width * 0.62, 0.2, 0.35)


def _timbers(canvas, level):
    """The planked wall of an inn, with shelves and hanging lanterns."""
    unit, dark = canvas.unit, canvas.shade(0.12)
    for x in canvas.across(58):
        canvas.add(svg.rect(x, -2, 3, canvas.height, fill=BLACK, fill_opacity=0.2))
    for y in (level * canvas.height * share for share in (0.56, 0.76)):
        for x in canvas.across(74):
            ware = canvas.random.choice(("wine-bottle", "beer-stein", "jug", "brandy-bottle", "round-bottom-flask"))
            canvas.add(svg.glyph(ware, x, y - 25 * unit, 56 * unit, canvas.shade(0.25)))
        canvas.add(svg.rect(-2, y, canvas.width + 4, 13 * unit, fill=dark))
    canvas.add(svg.rect(-2, canvas.height * 0.13, canvas.width + 4, 34 * unit, fill=dark),
               *(svg.rect(x, -2, 36 * unit, canvas.height, fill=dark) for x in (-2, canvas.width - 34 * unit)))
    for share in (0.2, 0.5, 0.8):
        x, y = canvas.width * share, canvas.height * canvas.between(0.22, 0.28)
        canvas.add(svg.path(f"M{x} {canvas.height * 0.14}V{y}", stroke=dark, stroke_width=3))
        canvas.halo(x, y, 190 * unit, 0.5)
        canvas.add(svg.rect(x - 14 * unit, y - 20 * unit, 28 * unit, 42 * unit, 9, svg.radial("#fff8dc", canvas.theme.light),
                            stroke=dark, stroke_width=4))


def _stands(canvas, level):
    """The arcaded tiers of an arena."""
    for tier, depth in ((2, 0.6), (1, 0.45), (0, 0.3)):
        tall = 84 * canvas.unit
        top = level * canvas.height - tall * (tier + 1)
        canvas.add(svg.rect(-2, top, canvas.width + 4, tall + 2, fill=canvas.shade(depth)),
                   svg.rect(-2, top, canvas.width + 4, tall * 0.1, fill=canvas.shade(depth + 0.14)))
        for i in range(-1, int(canvas.width / tall / 0.7) + 1):
            x = (i + tier / 2 % 1) * tall * 0.7
            canvas.add(svg.path(f"M{x} {top + tall}v{-tall * 0.52}a{tall * 0.2} {tall * 0.2} 0 0 1 {tall * 0.4} 0v{tall * 0.52}Z",
                                canvas.shade(depth * 0.35)))
            if tier == 2 and i % 2:
                canvas.add(svg.path(f"M{x} {top}v{-tall * 0.7}l{tall * 0.45} {tall * 0.13}l{-tall * 0.45} {tall * 0.14}",
                                    "#b5343c", stroke=canvas.shade(0.3), stroke_width=2))


def _interior(sky, land, light, glass):
    return Theme(sky, land, light, ((_masonry,), (_arches, 0.17, 0.52, glass), (_floor, 0.66), (_shafts, 0.06), (_motes, 22, 0.2)))


THEMES = {
    "dusk": Theme(("#241c52", "#4f3178", "#93507e", "#f09468"), "#17102c", "#ffd9a0", (
        (_stars, 110, 0.42), (_moon, 0.24, 30), (_clouds, 0.3, 0.5, 0.3), (_mountains, 0.62, 0.72, 190), (_castle, 0.61, 0.36),
        (_hills, 0.63, 0.38, 20), (_mist, 0.68, 0.16), (_hills, 0.74, 0.2, 22, 44, 70, "pine"), (_hills, 0.88, 0.03, 18), (_motes, 14, 0.62))),
    "night": Theme(("#090c26", "#151c48", "#263570", "#4a62a0"), "#080a1c", "#cfe0ff", (
        (_stars, 170, 0.55), (_moon, 0.22, 44), (_clouds, 0.2, 0.45, 0.2), (_mountains, 0.64, 0.66, 210), (_mist, 0.66, 0.3),
        (_hills, 0.72, 0.32, 22, 34, 84, "pine"), (_hills, 0.87, 0.06, 18), (_motes, 12, 0.65))),
    "forest": Theme(("#0b2429", "#124042", "#1f6458", "#4c9a7c"), "#06161a", "#d8f5a0", (
        (_shafts, 0.13), (_hills, 0.52, 0.74, 18, 30, 150, "pine"), (_mist, 0.55, 0.4), (_hills, 0.6, 0.48, 18, 58, 230, "pine"),
        (_mist, 0.63, 0.22), (_hills, 0.7, 0.25, 14, 230, 400, "pine"), (_hills, 0.87, 0.04, 16), (_motes, 30, 0.35))),
    "meadow": Theme(("#27589c", "#4c8cc4", "#86bccb", "#e2e6b4"), "#12381f", "#fff6c8", (
        (_moon, 0.22, 34), (_clouds, 0.12, 0.42, 0.6), (_mountains, 0.56, 0.78, 180, True), (_hills, 0.59, 0.5, 20, 40, 50, "pine"),
        (_hills, 0.69, 0.3, 26, 190, 120, "pine"), (_hills, 0.84, 0.1, 22), (_motes, 14, 0.6))),
    "desert": Theme(("#3c2452", "#94465a", "#dc7c4c", "#ffcc80"), "#341618", "#fff0b8", (
        (_stars, 30, 0.2), (_moon, 0.42, 62), (_clouds, 0.25, 0.45, 0.3), (_mountains, 0.57, 0.76, 110), (_hills, 0.61, 0.58, 24),
        (_hills, 0.71, 0.36, 30, 250, 100, "cactus"), (_hills, 0.86, 0.12, 30))),
    "snow": Theme(("#111d44", "#27487c", "#5c8cb8", "#c4e2f0"), "#1b2c50", "#eaf8ff", (
        (_nebula, "#5af0c0"), (_stars, 90, 0.4), (_mountains, 0.56, 0.74, 270, True), (_mountains, 0.65, 0.52, 170, True), (_mist, 0.66, 0.4),
        (_hills, 0.74, 0.3, 20, 52, 110, "pine"), (_hills, 0.88, 0.1, 18), (_motes, 70, 0))),
    "volcano": Theme(("#160a16", "#3c1020", "#88241c", "#f8782c"), "#12070c", "#ffab4a", (
        (_clouds, 0.15, 0.45, 0.2), (_mountains, 0.6, 0.55, 300), (_mist, 0.63, 0.6), (_mountains, 0.73, 0.26, 140), (_mist, 0.78, 0.4),
        (_hills, 0.86, 0.03, 20), (_motes, 55, 0.15))),
    "swamp": Theme(("#12142a", "#262c44", "#3f5450", "#7c9868"), "#0b0f16", "#c8f58c", (
        (_stars, 50, 0.3), (_moon, 0.28, 54), (_clouds, 0.2, 0.4, 0.25), (_hills, 0.58, 0.6, 12, 110, 130, "dead-wood"), (_mist, 0.6, 0.5),
        (_hills, 0.7, 0.3, 14, 150, 80, "tombstone", "dead-wood"), (_mist, 0.74, 0.25), (_hills, 0.87, 0.04, 14), (_motes, 24, 0.5))),
    "lake": Theme(("#122650", "#1f5480", "#4c94a8", "#f4d0a0"), "#0a1c2c", "#ffeec0", (
        (_stars, 40, 0.16), (_moon, 0.2, 30), (_clouds, 0.12, 0.3, 0.35), (_mountains, 0.36, 0.66, 140), (_hills, 0.38, 0.36, 8, 22, 52, "pine"),
        (_water, 0.4), (_mist, 0.41, 0.25), (_hills, 0.93, 0.02, 14, 120, 110, "reed", "high-grass"))),
    "beach": Theme(("#1c4c94", "#3c8cc4", "#8ccfd8", "#ffe6b8"), "#4a3420", "#fff4d0", (
        (_moon, 0.4, 44), (_clouds, 0.12, 0.45, 0.6), (_mountains, 0.54, 0.8, 80), (_water, 0.54), (_hills, 0.76, 0.5, 14),
        (_hills, 0.84, 0.16, 16, 210, 300, "palm-tree"), (_motes, 8, 0.6))),
    "jungle": Theme(("#14484c", "#2c7c5c", "#74b464", "#e4eca0"), "#082014", "#fff8b0", (
        (_shafts, 0.2), (_mountains, 0.56, 0.8, 220), (_hills, 0.58, 0.62, 16, 46, 130, "palm-tree"), (_mist, 0.6, 0.4),
        (_hills, 0.7, 0.34, 18, 120, 260, "palm-tree"), (_hills, 0.87, 0.06, 16, 80, 130, "fern", "high-grass"), (_motes, 26, 0.3))),
    "lagoon": Theme(("#0c2438", "#14545c", "#2c8c7c", "#b4e4a4"), "#06181c", "#e4ffb8", (
        (_stars, 40, 0.25), (_moon, 0.3, 40), (_hills, 0.52, 0.66, 10, 44, 150, "willow-tree", "pine"), (_mist, 0.54, 0.4),
        (_hills, 0.58, 0.36, 6, 150, 230, "willow-tree"), (_water, 0.6), (_mist, 0.62, 0.3),
        (_hills, 0.9, 0.04, 14, 90, 130, "reed", "high-grass"), (_motes, 34, 0.35))),
    "palace": _interior(("#16305c", "#28548c", "#4880b4", "#80b8dc"), "#122444", "#c8f4ff", ("#4c7cdc", "#8cd8f4", "#f0ffff")),
    "town": Theme(("#191a48", "#3c3274", "#7c4c84", "#e0907c"), "#130f28", "#ffd27c", (
        (_stars, 90, 0.4), (_moon, 0.22, 36), (_clouds, 0.28, 0.45, 0.25), (_castle, 0.54, 0.66), (_town, 0.58, 0.55, 46), (_mist, 0.6, 0.25),
        (_town, 0.7, 0.26, 88), (_floor, 0.72))),
    "arena": Theme(("#2a1c48", "#6c3458", "#bc6048", "#f8b468"), "#22121c", "#ffdc98", (
        (_stars, 30, 0.2), (_clouds, 0.14, 0.34, 0.35), (_stands, 0.6), (_floor, 0.6), (_motes, 18, 0.4))),
    "cave": Theme(("#0e0c24", "#1c1c48", "#263468", "#34588c"), "#08071a", "#7ce4ff", (
        (_crags, 0.62, 0.46), (_mist, 0.55, 0.4), (_crags, 0.36, 0.33), (_crystals, 0.8), (_hills, 0.79, 0.16, 10), (_crags, 0.02, 0.16), (_motes, 26, 0.2))),
    "stars": Theme(("#0a0822", "#181244", "#281a58", "#1a1240"), "#0a0822", "#e0d0ff", (
        (_nebula, "#7c4ce0", "#2c7cd8", "#d84ca8"), (_stars, 260, 1.1), (_motes, 16, 0))),
    "tavern": Theme(("#24130f", "#472616", "#5c341c", "#6c4022"), "#170b0a", "#ffbe5c", ((_timbers, 0.66), (_floor, 0.66), (_motes, 12, 0.2))),
    "hall": _interior(("#17142e", "#272348", "#35305e", "#453e74"), "#0f0d20", "#ffbe63", ("#1c2460", "#5a4a9c", "#c8789c")),
    "chapel": _interior(("#141a38", "#222e58", "#324478", "#485c94"), "#0d1126", "#ffe6a0", ("#4c8cf0", "#c87ce0", "#ffd880")),
    "forge": _interior(("#180d12", "#2e171a", "#4a231c", "#68321e"), "#10080c", "#ff9440", ("#3a0e12", "#b8321a", "#ffc04c")),
    "study": _interior(("#0c1c24", "#14323a", "#1e484c", "#2c6260"), "#081218", "#8cf5dc", ("#10244c", "#1c6c8c", "#7ce8d0")),
}


@functools.cache
def scene(theme="dusk", seed=0, size=(640, 1136), dim=0):
    """A scene of any size. `dim`, up to 1, darkens it to stand behind a busy screen."""
    if theme not in THEMES:
        raise ContentError(f'there is no theme "{theme}" among {", ".join(THEMES)}')
    canvas = _Canvas(THEMES[theme], f"{theme} {seed}", size)

    def cover(fill, **values):
        canvas.add(svg.rect(-2, -2, size[0] + 4, size[1] + 4, fill=fill, **values))

    horizon = next((layer[1] for layer in canvas.theme.layers if layer[0] is _water), 0.6)
    cover(svg.linear(*((horizon * share, colour) for share, colour in zip((0, 0.42, 0.72, 1), canvas.theme.sky))))
    for painter, *arguments in canvas.theme.layers:
        painter(canvas, *arguments)
    cover(svg.radial((0.55, OUTLINE, 0), (1, OUTLINE, 0.5), radius=0.78))
    cover(OUTLINE, fill_opacity=dim)
    return Picture(*size, Picture(*size, "".join(canvas.parts)).clipped_at(0, 0, bleed=1))
