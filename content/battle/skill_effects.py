"""The stuff that skill and buff animations are made of.

A cue is an effect with the seconds at which it starts and ends, and the recipes here give lists of them. The origin is
the foot of a card. Everything is drawn for the left side's turn: an impact has its caster to the left, and a caster
has its foe to the right.
"""

from content.kit import *

FOLDER = "res/Animation/SkillAnimation/"
CARD_HEIGHT = 336
HEART = CARD_HEIGHT / 2
APART = 340
CUT_IN_SECONDS = 0.75


def cue(start, end, effect):
    return [(start, end, effect)]


def mid(start, end, effect, x=0):
    """A cue in the middle of the card."""
    return cue(start, end, effect.at(x, HEART))


def shifted(cues, x):
    return [(start, end, effect.at(x, 0)) for start, end, effect in cues]


def length(cues):
    return round(max(end for _, end, _ in cues) + 0.05, 2)  # ends on an empty frame


def played(cues):
    seconds = length(cues)
    return [effect.during(start / seconds, end / seconds) for start, end, effect in cues]


def both_ways(cues):
    """Two movements: as drawn, and mirrored."""
    return [movement("right", length(cues), played(cues)),
            movement("left", length(cues), [effect.mirrored() for effect in played(cues)])]


def phase(prefix, name, seconds, *movements, kind=1, place=0, sound=""):
    """Declares an animation, and gives the fields that make it one phase of a record."""
    animation(f"{FOLDER}{name}.ExportJson", *movements)
    return {f"{prefix}AniType": kind, f"{prefix}AniName": name, f"{prefix}AniRes": f"{name}0",
            f"{prefix}AniJsonName": f"{name}.ExportJson", f"{prefix}AniPlayTime": seconds,
            f"{prefix}AniPlace": place, f"{prefix}Sound": sound and f"sound_{sound}"}


# Things that are seen

def shape(glyph, tone, size=150):
    """A glyph on a dark halo, so that it stands out from the ivory one on the card."""
    halo = Picture(size * 1.3, size * 1.3, svg.circle(size * 0.65, size * 0.65, size * 0.65, svg.haze(OUTLINE, 0.9)))
    return halo.over(art.glyph(glyph, size, palette.vivid(tone)))


def chip_of(glyph, tone):
    return art.glyph(glyph, 48, palette.vivid(tone))


def shade(tone="night", opacity=0.6):
    """Darkens the card, so that light shows on it. It has no edge, because the card moves under it."""
    dark = palette.tone(tone).dark
    veil = Picture(116, 146, svg.ellipse(58, 73, 58, 73, svg.radial((0, dark, 1), (0.6, dark, 0.95), (1, dark, 0))))
    return part(veil, key(0, s=3, a=0), key(0.12, a=opacity), key(0.6), key(1, a=0))


def missile(tone):
    """An arrow that points up."""
    light = palette.vivid(tone)
    return Picture(36, 130, svg.path("M18 26V118", stroke=OUTLINE, stroke_width=9) + svg.path("M18 26V118", stroke=IVORY, stroke_width=4)
                   + svg.path("M18 3L31 36L18 29L5 36ZM18 98L30 110V127L18 116L6 127V110Z", light, stroke=OUTLINE, stroke_width=2.5))


def blade(tone):
    """A sword that points down."""
    return Picture(48, 190, svg.path("M24 187L14 160V44H34V160Z", svg.linear(WHITE, palette.vivid(tone)), stroke=OUTLINE, stroke_width=3)
                   + svg.path("M20 4H28V34H45V44H3V34H20Z", GOLD, stroke=OUTLINE, stroke_width=3))


def bubble(tone):
    light = palette.vivid(tone)
    fill = svg.radial((0, light, 0.05), (0.72, light, 0.16), (0.95, light, 0.7), (1, WHITE, 0.95))
    return Picture(160, 200, svg.ellipse(80, 100, 78, 98, fill, stroke=light, stroke_width=1.5))


# Blows. Each lands at `hit`.

def impact(hit, tone, bit=None, size=340):
    bits = bit and chip_of(bit, tone)
    return mid(max(0, hit - 0.05), hit + 0.55, shade(tone)) + mid(hit, hit + 0.55, fx.burst(tone, size, 12, bits))


def cuts(hit, tone, angles, every=0.12, size=400):
    last = hit + every * (len(angles) - 1)
    slashes = [mid(hit - 0.08 + every * i, hit + 0.32 + every * i, fx.slash(tone, size, angle)) for i, angle in enumerate(angles)]
    return mid(hit - 0.08, last + 0.35, shade(tone, 0.55)) + sum(slashes, [])


def thrown(hit, glyph, tone, bit=None, arc=70, flight=0.3):
    """It gathers before the caster, then flies."""
    launch, source, thing = max(0.05, hit - flight), (70 - APART, HEART + 20), shape(glyph, tone, 120)
    return (cue(0, launch, (fx.gather(tone, 220, 8) + fx.pop(thing)).at(*source))
            + cue(launch, hit, fx.fly(art.glow(220, tone), source, (0, HEART), arc, additive=True) + fx.fly(thing, source, (0, HEART), arc))
            + impact(hit, tone, bit))


def dropped(hit, glyph, tone, bit=None, slant=0, size=210):
    """It comes down from above, and the ground answers."""
    fall = part(shape(glyph, tone, size), key(0, x=-slant, y=HEART + 420, a=0, e="in"), key(0.4, x=0, y=HEART, a=1),
                key(0.48, sx=1.15, sy=0.88), key(0.7, s=1), key(1, a=0))
    return (impact(hit, tone, bit, 420) + cue(hit, hit + 0.6, fx.ring(tone, 520, 0.25) + fx.smoke("#b9a88c", 200, 7).scaled(2, 0.5).fading().at(0, 20))
            + cue(max(0, hit - 0.3), hit + 0.45, fall))


def swung(hit, glyph, tone, bit=None):
    """A weapon that turns on the card from the caster's side."""
    swing = part(shape(glyph, tone, 190), key(0, x=-220, y=110, r=-70, a=0), key(0.2, a=1, e="in"), key(0.42, x=-20, y=0, r=20),
                 key(0.75, r=12), key(1, a=0))
    return impact(hit, tone, bit) + mid(max(0, hit - 0.28), hit + 0.39, swing)


def branded(hit, glyph, tone, bit=None):
    """A sign that is stamped on the card and lingers."""
    sign = part(shape(glyph, tone, 190), key(0, s=2.6, a=0, e="in"), key(0.22, s=0.95, a=1), key(0.3, s=1.05), key(0.78, s=1), key(1, s=1.3, a=0))
    start = max(0, hit - 0.2)
    return (mid(start, hit + 0.75, shade(tone, 0.72)) + mid(0, hit, fx.gather(tone, 380, 10))
            + mid(hit, hit + 0.7, fx.ring(tone, 460) + fx.scatter(tone, 380, 10, bit and chip_of(bit, tone)))
            + mid(start, hit + 0.7, sign))


def drained(start, tone, bit, toward=-APART):
    """Bits that stream from the card to the other one."""
    return sum((cue(start + 0.05 * i, start + 0.05 * i + 0.4, fx.fly(chip_of(bit, tone), (0, HEART), (toward, HEART), (i % 3 - 1) * 70 + 20))
                for i in range(7)), [])


def hail(start, end, tone, picture, source, count):
    """One picture after another flies from `source` into the card."""
    def strike(i):
        begin, x, y = start + (end - start) * i / count, (i * 53) % 180 - 90, 70 + (i * 97) % 210
        return (cue(begin, begin + 0.14, fx.fly(picture, (source[0] + x, source[1] + y), (x, y)))
                + cue(begin + 0.14, begin + 0.44, (fx.flash(tone, 200) + fx.scatter(tone, 150, 3, seed=i)).at(x, y)))

    return mid(start, end + 0.5, shade(tone, 0.5)) + sum(map(strike, range(count)), [])


# On the caster

def boon(glyph, tone, bit=None, seconds=0.95):
    """Light wells up round the card, and the skill's sign rises from it."""
    sign = part(shape(glyph, tone, 170), key(0, s=0.2, a=0, e="out"), key(0.25, s=1.1, a=1), key(0.7, s=1, y=30), key(1, y=70, a=0))
    return (mid(0, seconds, shade(tone, 0.6)) + cue(0, seconds, fx.pillar(tone, 260, 460).at(0, 20))
            + cue(0, seconds, fx.rise(tone, 250, 12, bit and chip_of(bit, tone), 340).fading()) + mid(0, seconds, sign))


def dome(tone, seconds=0.9):
    return mid(0, seconds, part(bubble(tone), key(0, s=0.6, a=0, e="out"), key(0.25, s=2.1, a=1), key(0.35, s=1.95), key(0.75), key(1, s=2.1, a=0)))


def cut_in(tone, side):
    """A band across the stage, on which the game puts the caster's portrait and the skill's title."""
    _, middle, dark = palette.tone(tone)
    band = Picture(64, 252, svg.rect(-2, 0, 68, 252, fill=GOLD) + svg.rect(-2, 5, 68, 242, fill=svg.linear(dark, middle, dark)))
    line = art.glow((256, 12), tone)

    def sliding(name, start, rest):
        return part(None, key(0, x=start * side, a=0), key(0.08, a=1, e="out"), key(0.28, x=rest * side),
                    key(0.86, x=(rest - start / 40) * side, e="in"), key(1, x=-start * side / 2, a=0), name=name, z=1)

    streaks = [part(line, key(0, x=460 * side, y=y, sx=1.5), key(1, x=-460 * side), additive=True).repeated(2 + i % 2).during(0.1, 0.9)
               for i, y in enumerate((-96, -58, -12, 34, 70, 102))]
    body = [part(band, key(0, sx=11.5, sy=0, e="out"), key(0.12, sy=1), key(0.88), key(1, sy=0)), *streaks,
            sliding("SkillAni_renwu", -520, -160), sliding("SkillAni_ziti", 520, 160)]
    night = part(art.solid(8, OUTLINE), key(0, s=200, a=0), key(0.12, a=0.55), key(0.88), key(1, a=0))
    return [night, *(effect.at(0, 150) for effect in body)]
