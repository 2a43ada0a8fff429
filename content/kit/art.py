"""Ready-made pictures. Each function returns a Picture, which can be combined further.

A `tone` is a name in palette.TONES, a quality from 1, or "#rrggbb". A `colour` may also be a metal: "gold",
"silver", "bronze" or "ivory". A `size` is one number for a square, or a tuple (width, height).
"""

import functools
import math

from tools.content.picture import Picture, mix

from . import palette, svg
from .palette import BLACK, IVORY, METALS, OUTLINE, PANEL_BOTTOM, PANEL_TOP, WHITE

_GOLD_EDGE = svg.linear(*METALS["gold"])
_BUTTON_FACES = {
    "amber": ("#ffdc7a", "#f3b143", "#dd8a1e"),
    "blue": ("#6680dc", "#4a60b8", "#34448e"),
    "red": ("#f0675c", "#cf3434", "#992030"),
    "green": ("#7ad874", "#3fa54c", "#26753a"),
    "purple": ("#b47cf0", "#8449cc", "#5a2c9c"),
    "night": ("#47437a", "#353260", "#262446"),
}


def _pair(size):
    return (size, size) if isinstance(size, (int, float)) else size


def _fill(colour):
    return svg.linear(*palette.shades(colour))


def _box(width, height, inset, radius, fill="none", **values):
    return svg.rect(inset, inset, width - 2 * inset, height - 2 * inset, radius, fill, **values)


def _aura(tone, y=0.45):
    light, mid, dark = palette.tone(tone)
    return svg.radial((0, mix(light, mid, 0.15)), (0.52, mid), (1, dark), y=y, radius=0.72)


def _embossed(name, x, y, size, colour):
    return (svg.glyph(name, x, y + max(1, size / 45), size, BLACK, fill_opacity=0.5)
            + svg.glyph(name, x, y, size, _fill(colour)))


def _stretchable(picture, border):
    return picture.nine_patch(min(border, (min(picture.size) - 2) // 2))


# Plain shapes and light

def blank(size=4):
    return Picture(*_pair(size))


def solid(size, colour, opacity=1):
    """A flat colour that keeps hard edges however far it is stretched."""
    width, height = _pair(size)
    return Picture(width, height, _box(width, height, -2, 0, colour, fill_opacity=opacity))


def rounded(size, colour, radius=12, opacity=1, edge=None):
    width, height = _pair(size)
    body = _box(width, height, 1, radius, colour, fill_opacity=opacity, stroke=edge, stroke_width=2)
    return _stretchable(Picture(width, height, body), radius + 2)


@functools.cache
def glow(size, tone="gold", opacity=1):
    width, height = _pair(size)
    colour = tone if tone == WHITE else palette.vivid(tone)
    return Picture(width, height, svg.ellipse(width / 2, height / 2, width / 2, height / 2, svg.haze(colour, opacity)))


def shadow(size=(160, 44)):
    width, height = _pair(size)
    fill = svg.radial((0, BLACK, 0.55), (0.6, BLACK, 0.35), (1, BLACK, 0))
    return Picture(width, height, svg.ellipse(width / 2, height / 2, width / 2, height / 2, fill))


def rays(size, tone="gold", count=12):
    """Spokes of light, to stand or turn behind a prize."""
    half, light = size / 2, palette.vivid(tone)

    def tip(turn):
        return f"{half + half * math.sin(turn * math.tau / count):.1f} {half - half * math.cos(turn * math.tau / count):.1f}"
    spokes = svg.path("".join(f"M{half} {half}L{tip(i - 0.22)} {tip(i + 0.22)}Z" for i in range(count)), WHITE)
    fade = svg.radial((0, WHITE, 0.9), (0.3, light, 0.6), (1, light, 0))
    return Picture(size, size, svg.clipped(spokes, svg.circle(half, half, half, fade))).over(glow(size * 0.7, tone))


def ring(size, tone="gold", thickness=0.12):
    """A soft ring of light; `thickness` is a share of its radius."""
    width, height = _pair(size)
    light, crest = palette.vivid(tone), 1 - thickness
    fill = svg.radial((max(0, crest - 3 * thickness), light, 0), (crest - thickness / 2, light, 0.65),
                      (crest, mix(light, WHITE, 0.5)), (crest + thickness / 3, light, 0.6), (1, light, 0))
    return Picture(width, height, svg.ellipse(width / 2, height / 2, width / 2, height / 2, fill))


@functools.cache
def spark(size=48, tone="gold"):
    half = size / 2
    points = svg.star_points(half, half, half, half * 0.16, 4)
    return glow(size, tone).over(Picture(size, size, svg.polygon(points, mix(palette.tone(tone).light, WHITE, 0.45))))


def streak(size=(360, 44), tone="gold"):
    """The bright, slightly curved cut of a blade."""
    width, height = size
    def blade(inset, belly, fill):
        return svg.path(f"M{inset} {height * 0.72}Q{width / 2} {height * (0.2 - belly)} {width - inset} {height * 0.72}"
                        f"Q{width / 2} {height * (0.2 + belly)} {inset} {height * 0.72}Z", fill)
    return glow(size, tone, 0.6).over(Picture(width, height, blade(0, 0.6, palette.tone(tone).light)
                                              + blade(width * 0.06, 0.3, WHITE)))


def star(size=32, colour="gold"):
    points = svg.star_points(size / 2, size * 0.54, size * 0.48, size * 0.23, 5)
    return Picture(size, size, svg.polygon(points, _fill(colour), stroke=OUTLINE, stroke_width=max(2, size / 12),
                                           paint_order="stroke"))


def arrow(size=48, direction="right", colour="gold"):
    corners = [(0.12, 0.36), (0.48, 0.36), (0.48, 0.14), (0.9, 0.5), (0.48, 0.86), (0.48, 0.64), (0.12, 0.64)]
    return _pointer(size, direction, colour, corners)


def triangle(size=32, direction="right", colour="gold"):
    return _pointer(size, direction, colour, [(0.24, 0.13), (0.84, 0.5), (0.24, 0.87)])


def _pointer(size, direction, colour, corners):
    turn = {"right": lambda x, y: (x, y), "left": lambda x, y: (1 - x, y),
            "down": lambda x, y: (y, x), "up": lambda x, y: (y, 1 - x)}[direction]
    points = [[size * value for value in turn(*corner)] for corner in corners]
    return Picture(size, size, svg.polygon(points, _fill(colour), stroke=OUTLINE, stroke_width=max(3, size / 10),
                                           paint_order="stroke"))


def _stroked(size, data, colour):
    line = svg.path(data, stroke=OUTLINE, stroke_width=24, stroke_opacity=0.7) + svg.path(data, stroke=colour, stroke_width=15)
    return Picture(100, 100, line).resized(size)


def tick(size=40, colour=palette.GREEN):
    return _stroked(size, "M16 54L40 78L85 22", colour)


def cross(size=40, colour=WHITE):
    return _stroked(size, "M20 20L80 80M80 20L20 80", colour)


def plus(size=40, colour=WHITE):
    return _stroked(size, "M50 16V84M16 50H84", colour)


def minus(size=40, colour=WHITE):
    return _stroked(size, "M16 50H84", colour)


def divider(width=520, colour=palette.GOLD):
    fade = svg.linear((0, colour, 0), (0.25, colour, 0.7), (0.75, colour, 0.7), (1, colour, 0), across=True)
    return Picture(width, 12, svg.rect(0, 5, width, 2, fill=fade) + svg.polygon(svg.star_points(width / 2, 6, 5, 7, 2), colour))


# Glyphs and words

@functools.cache
def glyph(name, size=48, colour="ivory", outline=True):
    """A bare glyph. Search for names with `tools/content/build.py --find WORD`."""
    inner = size * 0.9
    edge = svg.glyph(name, size / 2, size / 2, inner, OUTLINE, stroke=OUTLINE, stroke_width=min(50, 2000 / size))
    return Picture(size, size, (edge if outline else "") + svg.glyph(name, size / 2, size / 2, inner, _fill(colour)))


def words(text, size=28, colour="ivory", face="bold", outline=OUTLINE, fit=None):
    """Lettering on a canvas that just holds it. Faces: "plain", "bold", "heavy", "title"."""
    lines, leading = text.split("\n"), size * 1.2
    widest = max(svg.text_width(line, size, face) for line in lines)
    if fit and widest + size / 2 > fit + 1:
        return words(text, size * fit / (widest + size / 2), colour, face, outline)
    fill = svg.linear(*palette.lettering(colour))
    width, height = widest + size / 2, leading * len(lines) + size / 4
    return Picture(width, height, "".join(
        svg.text(line, width / 2, size / 10 + leading * (i + 0.5), size, fill, face, outline)
        for i, line in enumerate(lines)))


def title(text, size=36, colour="gold", fit=None):
    return words(text, size, colour, "title", fit=fit)


def beside(*pictures, gap=4):
    """The pictures in a row."""
    result = Picture(sum(each.width + gap for each in pictures) - gap, max(each.height for each in pictures))
    left = -result.width / 2
    for each in pictures:
        result, left = result.over(each, left + each.width / 2), left + each.width + gap
    return result


def stars(count, size=24, colour="gold"):
    return beside(*[star(size, colour)] * count, gap=-size // 8)


# Surfaces. All are nine-patches.

@functools.cache
def panel(size=(160, 240)):
    """The body of a window: night violet inside a gold edge."""
    width, height = _pair(size)
    body = (_box(width, height, 2, 22, stroke=BLACK, stroke_opacity=0.45, stroke_width=4)
            + _box(width, height, 3.5, 20, svg.linear(PANEL_TOP, PANEL_BOTTOM), stroke=_GOLD_EDGE, stroke_width=3.5)
            + _box(width, height, 9.5, 15, stroke=palette.GOLD, stroke_opacity=0.14))
    return _stretchable(Picture(width, height, body), 28)


@functools.cache
def plate(size=(120, 100), tone=None):
    """A raised block inside a window, such as a row of a list."""
    width, height = _pair(size)
    top, bottom, edge = "#443f74", "#322f58", "#625c9e"
    if tone:
        light, mid, dark = palette.tone(tone)
        top, bottom, edge = mid, mix(mid, dark, 0.6), mix(light, mid, 0.3)
    body = (svg.rect(1, 4, width - 2, height - 4, 16, BLACK, fill_opacity=0.25)
            + svg.rect(1, 1, width - 2, height - 4, 15, svg.linear(top, bottom), stroke=edge, stroke_width=1.5))
    return _stretchable(Picture(width, height, body), 20)


@functools.cache
def well(size=(64, 64), radius=14):
    """A dark hollow that holds a list, a number or typed text."""
    width, height = _pair(size)
    body = _box(width, height, 1, radius, "#110f20", fill_opacity=0.86, stroke="#4a4670", stroke_width=1.5)
    return _stretchable(Picture(width, height, body), radius + 2)


def parchment(size=(120, 120), tone=None):
    """The surface for dark text."""
    width, height = _pair(size)
    body = (_box(width, height, 1.5, 14, svg.linear("#fbf0d2", "#ecd8a8"), stroke="#a87a3a", stroke_width=2.5)
            + _box(width, height, 6.5, 9, stroke="#a87a3a", stroke_opacity=0.3))
    result = _stretchable(Picture(width, height, body), 18)
    return result.tinted(palette.tone(tone).light, 0.3) if tone else result


def frame(size=(96, 96), colour="gold", radius=14, thickness=3):
    """An edge with nothing inside."""
    width, height = _pair(size)
    body = _box(width, height, thickness / 2 + 0.5, radius, stroke=_fill(colour), stroke_width=thickness)
    return _stretchable(Picture(width, height, body), radius + thickness)


def highlight(size=(96, 96), tone="gold", radius=16):
    """A glowing edge that marks the chosen thing."""
    width, height = _pair(size)
    light = palette.tone(tone).light
    body = "".join(_box(width, height, 7, radius, stroke=colour, stroke_width=thickness, stroke_opacity=opacity)
                   for colour, thickness, opacity in ((light, 14, 0.12), (light, 10, 0.2), (light, 6, 0.6), (WHITE, 2, 1)))
    return _stretchable(Picture(width, height, body), radius + 8)


def bubble(size=(160, 90), tail="left"):
    """A speech bubble of parchment, with its tail at the bottom "left" or "right"."""
    width, height = _pair(size)
    right, bottom = width - 2, height - 14
    outline = (f"M16 2H{right - 14}Q{right} 2 {right} 16V{bottom - 14}Q{right} {bottom} {right - 14} {bottom}H38"
               f"L16 {height - 2}L20 {bottom}H16Q2 {bottom} 2 {bottom - 14}V16Q2 2 16 2Z")
    body = svg.path(outline, svg.linear("#fffaea", "#f0dfb4"), stroke="#a87a3a", stroke_width=2.5)
    result = Picture(width, height, body)
    return result.nine_patch(40, 18, 18, 30) if tail == "left" else result.flipped().nine_patch(18, 18, 40, 30)


def band(size=(640, 64), colour=OUTLINE, opacity=0.75):
    """A strip that fades out at both ends, to set text off from a scene."""
    width, height = size
    fade = svg.linear((0, colour, 0), (0.22, colour, opacity), (0.78, colour, opacity), (1, colour, 0), across=True)
    return Picture(width, height, svg.rect(0, 0, width, height, fill=fade))


# Headings and marks

def title_plate(text="", width=None):
    """The plate on the top edge of a window."""
    width = width or min(480, max(240, svg.text_width(text, 32, "title") + 110))
    studs = "".join(svg.polygon(svg.star_points(x, 31, 7, 5, 2), _GOLD_EDGE) for x in (22, width - 22))
    body = (svg.rect(2, 6, width - 4, 58, 22, BLACK, fill_opacity=0.35)
            + svg.rect(2, 3, width - 4, 56, 21, svg.linear("#4a4580", "#2c2952"), stroke=_GOLD_EDGE, stroke_width=3)
            + studs + svg.text(text, width / 2, 30, 32, svg.linear("#fff2b8", "#f6c24c"), "title", OUTLINE, fit=width - 70))
    return Picture(width, 64, body)


def ribbon(text="", size=(420, 76), tone="red"):
    """A banner with folded ends, for a victory or a prize."""
    width, height = size
    light, mid, dark = palette.tone(tone)
    end, drop = height * 0.62, height * 0.2
    tail = svg.polygon([(2, drop + 2), (end * 1.4, drop + 2), (end * 1.4, height - 2), (2, height - 2),
                        (end * 0.45, (height + drop) / 2)], mix(mid, dark, 0.35), stroke=_GOLD_EDGE, stroke_width=2)
    body = (tail + Picture(width, height, tail).flipped().body
            + svg.rect(end, 2, width - 2 * end, height - drop - 2, 5, svg.linear(mix(mid, light, 0.35), mid),
                       stroke=_GOLD_EDGE, stroke_width=2.5)
            + svg.text(text, width / 2, (height - drop) / 2, height * 0.46, svg.linear("#fffbe2", "#ffd35e"), "title",
                       OUTLINE, fit=width - 2 * end - 24))
    return Picture(width, height, body)


def tag(text, tone="red", size=None):
    """A small coloured label: "NEW", "VIP 3"."""
    width, height = size or (svg.text_width(text, 16, "heavy") + 20, 26)
    light, mid, _ = palette.tone(tone)
    body = (_box(width, height, 1, height * 0.36, svg.linear(mix(mid, light, 0.45), mid), stroke=light, stroke_width=1.5)
            + svg.text(text, width / 2, height / 2, height * 0.62, WHITE, "heavy", OUTLINE, 1.2, fit=width - 10))
    return Picture(width, height, body)


def stamp(text, tone="green", size=(150, 84)):
    """A slanted seal: "Claimed", "Sold out"."""
    width, height = size[0] * 0.9, size[1] * 0.56
    light, _, dark = palette.tone(tone)
    body = (_box(width, height, 2, 8, dark, fill_opacity=0.85, stroke=light, stroke_width=3)
            + _box(width, height, 6.5, 4, stroke=light, stroke_opacity=0.6)
            + svg.text(text, width / 2, height / 2, height * 0.5, light, "heavy", fit=width - 24))
    return blank(size).over(Picture(width, height, body), rotate=-12)


def badge(size=28, colour="#ee3b3b", text=""):
    """The dot that says something is waiting."""
    half = size / 2
    body = svg.circle(half, half, half - 1.5, svg.linear(mix(colour, WHITE, 0.15), mix(colour, BLACK, 0.12)),
                      stroke=WHITE, stroke_width=2)
    return Picture(size, size, body + (text and svg.text(text, half, half, size * 0.6, WHITE, "heavy", fit=size - 8)))


# Controls

@functools.cache
def button(caption="", size=(190, 64), colour="blue", icon=None):
    """The face of a button. Colours: "amber" for the main action, "blue", "red", "green", "purple", "night"."""
    width, height = size
    radius = min(24, height * 0.34)
    face = _BUTTON_FACES.get(colour) or palette.shades(colour)
    edge = "#6f69ac" if colour == "night" else svg.linear("#fff6cf", "#ecd596")
    gloss = svg.linear((0, WHITE, 0.22), (1, WHITE, 0.02))
    result = Picture(width, height, svg.rect(1, 4, width - 2, height - 4, radius + 1, BLACK, fill_opacity=0.35)
                     + svg.rect(2, 2, width - 4, height - 7, radius, svg.linear(*face), stroke=edge, stroke_width=2)
                     + svg.rect(6, 5, width - 12, height * 0.4, radius - 4, gloss))
    parts = [glyph(icon, height * 0.58) if isinstance(icon, str) else icon] if icon else []
    if caption:
        room = width - 14 - sum(part.width for part in parts)
        parts.append(words(caption, min(38, max(18, height * 0.39)), IVORY, fit=room))
    return result.over(beside(*parts, gap=0), y=2) if parts else _stretchable(result, math.ceil(radius) + 4)


def disc(size=88, tone="night", edge="gold"):
    """A round plate with a metal edge."""
    half, (light, mid, dark) = size / 2, palette.tone(tone)
    thickness = max(2, size / 28)
    body = (svg.circle(half, half + 1, half - 1, BLACK, fill_opacity=0.35)
            + svg.circle(half, half, half - thickness / 2 - 1.5, svg.linear(mix(mid, light, 0.12), mix(mid, dark, 0.7)),
                         stroke=_fill(edge), stroke_width=thickness))
    return Picture(size, size, body)


@functools.cache
def medal(name, caption="", size=84, tone="night", colour="gold"):
    """A glyph on a disc, with its caption beneath. The disc is always in the middle of the canvas."""
    result = disc(size, tone).over(Picture(size, size, _embossed(name, size / 2, size / 2, size * 0.62, colour)))
    if not caption:
        return result
    lettering = words(caption, max(17, min(24, size * 0.24)), IVORY, fit=size * 1.4)
    drop = size / 2 + lettering.height * 0.25
    return result.padded(max(size, lettering.width), 2 * drop + lettering.height).over(lettering, y=-drop)


def round_button(symbol, size=60, colour="blue"):
    """A round button that bears a picture, such as art.plus(), or a glyph."""
    half = size / 2
    body = (svg.circle(half, half + 1, half - 1, BLACK, fill_opacity=0.35)
            + svg.circle(half, half, half - 3, svg.linear(*_BUTTON_FACES[colour]), stroke=_GOLD_EDGE, stroke_width=3))
    return Picture(size, size, body).over(glyph(symbol, size * 0.62) if isinstance(symbol, str) else symbol)


def close(size=60):
    return round_button(cross(size * 0.52), size, "red")


def back(size=68):
    return round_button(arrow(size * 0.62, "left", "ivory"), size)


def check_box(size=44):
    return Picture(size, size, _box(size, size, 3, size * 0.22, "#110f20", fill_opacity=0.9, stroke=_GOLD_EDGE, stroke_width=2.5))


def bar(size=(240, 20), colour="amber"):
    """The filling of a progress bar; its track is art.track() four points larger."""
    width, height = size
    face = {"green": ("#9df08a", "#35ad48"), "red": ("#ff8a7a", "#cf2c2c"), "blue": ("#8fd4ff", "#3478dc")}.get(colour)
    body = (_box(width, height, 0, height / 2, svg.linear(*(face or _BUTTON_FACES.get(colour) or palette.shades(colour))))
            + svg.rect(height / 3, height * 0.12, width - height / 1.5, height * 0.3, height, WHITE, fill_opacity=0.25))
    return Picture(width, height, body)


def track(size=(244, 24)):
    return well(size, size[1] // 2)


# Things of the game

@functools.cache
def tile(size=80, tone="blue", edge=True):
    """The glowing ground of an item, in its quality's colour."""
    width, height = _pair(size)
    thickness = max(2, min(width, height) / 32)
    return Picture(width, height, _box(width, height, thickness / 2 + 0.5, min(width, height) * 0.14, _aura(tone),
                                       stroke=palette.tone(tone).light if edge else None, stroke_width=thickness))


def slot(size=84, name=None):
    """An empty place for an item, with the ghost of a glyph if one is named."""
    width, height = _pair(size)
    ghost = svg.glyph(name, width / 2, height / 2, min(width, height) * 0.6, "#4d4880") if name else ""
    return Picture(width, height, _box(width, height, 2, min(width, height) * 0.15, svg.linear("#131124", "#221f3e"),
                                       stroke="#5d5794", stroke_width=2) + ghost)


def emblem(name, size=80, colour="ivory"):
    """A glyph with a shadow and no ground, for a picture that the game lays over a tile of its own."""
    width, height = _pair(size)
    return Picture(width, height, _embossed(name, width / 2, height / 2, min(width, height) * 0.76, colour))


def icon(name, tone="blue", size=80, colour="ivory"):
    """An item, a skill or a head: a glyph on a glowing tile."""
    return tile(size, tone).over(emblem(name, size, colour))


def card(name, tone="blue", caption="", size=(300, 400)):
    """A hero's or a monster's card."""
    width, height = size
    light, unit = palette.tone(tone).light, width / 300
    middle = height * (0.43 if caption else 0.48)
    inner = _box(width, height, 7 * unit, 16 * unit, WHITE)
    body = (_box(width, height, 2 * unit, 22 * unit, stroke=BLACK, stroke_opacity=0.4, stroke_width=4 * unit)
            + _box(width, height, 5 * unit, 19 * unit, _aura(tone, middle / height))
            + svg.clipped(inner, blank(size).over(rays(height * 1.1, tone, 16).faded(0.22), y=height / 2 - middle).body)
            + _box(width, height, 5 * unit, 19 * unit, stroke=_GOLD_EDGE, stroke_width=6 * unit)
            + _box(width, height, 15 * unit, 11 * unit, stroke=light, stroke_opacity=0.55, stroke_width=1.5 * unit)
            + _embossed(name, width / 2, middle, min(width * 0.76, height * 0.62), "ivory"))
    if caption:
        body += (svg.rect(16 * unit, height - 72 * unit, width - 32 * unit, 56 * unit, 10 * unit, OUTLINE, fill_opacity=0.72)
                 + svg.text(caption, width / 2, height - 45 * unit, 31 * unit, light, "title", OUTLINE, fit=width - 52 * unit))
    return Picture(width, height, body)


CURRENCIES = {
    "gold": ("two-coins", "gold"), "diamond": ("cut-diamond", "#8fe0ff"), "stamina": ("meat", "#ffab8a"),
    "energy": ("power-lightning", "#c2f06a"), "jade": ("emerald", "teal"), "prestige": ("laurels-trophy", "orange"),
    "exp": ("round-bottom-flask", "green"), "skill": ("spell-book", "purple"), "sword": ("shattered-sword", "silver"),
}


def currency(kind, size=36):
    """The sign of one of CURRENCIES."""
    name, colour = CURRENCIES[kind]
    return glyph(name, size, colour)
