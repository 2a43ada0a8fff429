"""The pieces of a figure, which faces left. They are drawn at twice its size, since most screens enlarge it."""

from content.kit import *
from content.kit import svg
from tools.content.picture import mix

LINE = "#2a1a2e"
STEEL = "#c3cadb"


def _shaded(colour):
    return svg.linear(mix(colour, WHITE, 0.18), colour, mix(colour, LINE, 0.22))


def _shape(data, colour, line=4):
    return svg.path(data, _shaded(colour), stroke=LINE, stroke_width=line)


def _ball(x, y, radius, colour, line=4):
    return svg.circle(x, y, radius, _shaded(colour), stroke=LINE, stroke_width=line)


def _head_sheet(*markup):
    """The face is centred on (100, 138) and the neck is at y 190."""
    return Picture(200, 240, "".join(markup))


def face(outfit, girl):
    def eye(x):
        lash = svg.path(f"M{x - 10} 135Q{x} 126 {x + 12} 133", stroke=LINE, stroke_width=4) if girl else ""
        return (svg.ellipse(x, 146, 8.5, 13, svg.linear(LINE, mix(outfit.cloth, LINE, 0.35))) + lash
                + svg.circle(x - 3, 141, 3.6, WHITE) + svg.circle(x + 3, 152, 1.8, WHITE, opacity=0.7))

    fringe = ("M38 146C26 92 62 70 102 70S178 92 163 150C154 136 150 122 146 110C130 122 108 122 96 104C86 120 64 124 52 116C46 124 42 134 38 146Z"
              if girl else
              "M38 138C24 100 48 74 78 70L84 58L98 68L116 58L120 71C160 74 178 104 162 148L148 136L142 112L124 124L114 106L94 124L84 106L64 124L56 110Z")
    return _head_sheet(
        svg.ellipse(100, 138, 62, 54, svg.linear(outfit.skin, outfit.skin, mix(outfit.skin, "#c8603c", 0.2)), stroke=LINE, stroke_width=4),
        eye(68), eye(114),
        *(svg.ellipse(x, 165, 10, 5.5, "#ff6e6e", opacity=0.35) for x in (57, 128)),
        svg.path("M82 169Q91 177 101 168", stroke=LINE, stroke_width=3.5),
        _shape(fringe, outfit.hair),
        svg.path("M66 90Q84 79 104 81", stroke=WHITE, stroke_width=5, opacity=0.3))


def long_hair(outfit, index):
    styles = [
        "M150 96C200 84 200 150 190 186C186 204 174 214 160 220C172 190 160 160 140 140Z",  # a pony tail
        "M40 120C28 160 24 200 38 218C70 228 140 228 168 216C180 196 174 156 162 120Z",  # loose
        "M50 130C10 140 8 196 26 216C44 200 54 170 60 150ZM150 130C190 140 192 196 174 216C156 200 146 170 140 150Z",  # two tails
    ]
    return _head_sheet(_shape(styles[index % len(styles)], outfit.hair))


def hat(outfit):
    cloth, trim = outfit.cloth, outfit.trim
    dome = "M36 112C34 66 66 50 100 50S168 66 166 114Q100 92 36 112Z"
    rim = "M34 104Q100 82 168 106L168 120Q100 98 34 118Z"
    return _head_sheet(*{
        "band": [_shape("M160 108L190 104L180 122L192 142L160 124Z", "#d9485a"),
                 _shape("M37 104Q100 80 166 108L165 122Q100 95 36 118Z", "#d9485a")],
        "cap": [_shape("M134 76C146 44 170 30 190 28C186 54 170 74 144 86Z", "#e0503c"),
                _shape("M16 110C50 92 70 50 112 50C146 52 166 80 170 116Q96 88 16 110Z", cloth),
                _shape("M16 110Q110 70 174 96L170 118Q96 92 16 110Z", mix(cloth, LINE, 0.35))],
        "straw": [_shape("M6 110C30 78 170 78 194 112C150 100 50 98 6 110Z", "#e8c878"),
                  _shape("M54 92C56 44 146 44 148 92Q100 82 54 92Z", "#e8c878"),
                  _shape("M55 80Q100 68 147 80L148 93Q100 82 54 93Z", outfit.trousers, 3)],
        "hood": [_shape("M42 176C14 130 30 60 96 54C130 52 156 52 184 44C176 64 186 130 160 178C164 130 146 98 96 92C54 98 38 132 42 176Z", cloth),
                 svg.path("M40 160C38 120 56 94 96 87C144 94 164 124 162 162", stroke=trim, stroke_width=4)],
        "tricorn": [_shape("M10 100C40 96 52 44 100 44S160 96 192 102C170 122 140 100 100 102S30 120 10 100Z", "#34304a"),
                    svg.path("M22 101C46 94 56 53 100 53S156 94 180 103", stroke=trim, stroke_width=4),
                    svg.glyph("skull-crossed-bones", 98, 78, 34, WHITE)],
        "cone": [_shape("M8 112C30 80 170 80 194 114C150 102 50 100 8 112Z", cloth),
                 _shape("M54 94C70 60 84 22 116 16C136 14 152 24 162 38C146 34 136 36 132 44L148 94Q100 84 54 94Z", cloth),
                 _shape("M60 80Q100 70 144 80L148 95Q100 85 54 95Z", trim, 3),
                 svg.polygon(svg.star_points(104, 52, 12, 5, 5), trim)],
        "horns": [_shape("M46 96C14 92 6 62 16 36C24 58 38 66 58 68Z", "#f6ead0"),
                  _shape("M154 96C186 92 194 62 184 36C176 58 162 66 142 68Z", "#f6ead0"),
                  _shape(dome, "#8f9ab4"), _shape(rim, "#a8743c")],
        "plume": [_shape("M96 54C96 22 140 12 172 40C182 52 184 70 180 84C166 58 140 46 116 56Z", "#e0404c"),
                  _shape("M146 104L170 104L166 162L146 150Z", STEEL), _shape(dome, STEEL), _shape(rim, "#f0b840"),
                  svg.path("M60 80Q72 62 94 60", stroke=WHITE, stroke_width=5, opacity=0.6)],
        "halo": [svg.ellipse(100, 46, 44, 11, stroke="#fff2b8", stroke_width=14, opacity=0.35),
                 svg.ellipse(100, 46, 44, 11, stroke="#ffd35e", stroke_width=6),
                 svg.path("M40 108Q100 88 164 112", stroke="#ffd35e", stroke_width=5), _ball(92, 99, 8, trim, 3)],
        "crown": [_shape("M56 90L46 44L76 62L100 32L124 62L154 44L146 90Q100 78 56 90Z", "#f6c444"),
                  _ball(100, 66, 8, "#e0305c", 3), _ball(70, 76, 5, "#58b8ff", 2), _ball(131, 76, 5, "#58b8ff", 2)],
    }[outfit.hat])


def torso(outfit):
    """The waist is at y 66."""
    hem = 112 if outfit.robe else 88
    flare = 12 if outfit.robe else 18
    return Picture(120, 120, "".join([
        _shape(f"M38 6H82Q94 10 94 28L{120 - flare} {hem}Q60 {hem + 10} {flare} {hem}L26 28Q26 10 38 6Z", outfit.cloth),
        svg.path(f"M{flare + 5} {hem - 5}Q60 {hem + 4} {115 - flare} {hem - 5}", stroke=outfit.trim, stroke_width=5),
        _shape("M23 60Q60 67 97 60L98 72Q60 79 22 72Z", outfit.leather, 3),
        svg.rect(46, 61, 16, 16, 3, _shaded("#f0b840"), stroke=LINE, stroke_width=3)]))


def collar(outfit):
    emblem = svg.glyph(outfit.emblem, 55, 44, 26, outfit.trim) if outfit.emblem else ""
    return Picture(120, 120, _shape("M32 8Q60 16 88 8L80 24L55 30L36 22Z", outfit.trim, 3) + emblem)


def cape(outfit):
    return Picture(120, 130, _shape("M24 6H76C96 40 112 84 116 112Q92 128 70 118Q40 128 8 114Z", outfit.cape) if outfit.cape else "")


def arm(outfit):
    return Picture(36, 56, _shape("M5 16A13 13 0 0 1 31 16L32 48H4Z", outfit.cloth) + svg.rect(3, 42, 30, 10, 4, outfit.trim, stroke=LINE, stroke_width=3))


def hand(outfit):
    gloved = outfit.hat in ("plume", "hood", "horns")
    return Picture(32, 32, _ball(16, 16, 12, outfit.leather if gloved else outfit.skin))


def leg(outfit):
    return Picture(38, 60, _shape("M4 14A15 12 0 0 1 34 14L32 56H6Z", outfit.trousers))


def foot(outfit):
    return Picture(56, 42, _shape("M22 6H50L51 38H8Q2 36 4 29Q8 20 22 19Z", outfit.leather)
                   + svg.rect(19, 3, 34, 10, 4, outfit.trim, stroke=LINE, stroke_width=3))


def rod():
    """Held at its lower right end."""
    return Picture(220, 260, "".join([
        svg.path("M14 16Q8 130 16 236", stroke="#e8f4ff", stroke_width=2),
        svg.path("M210 152Q130 50 14 16", stroke=LINE, stroke_width=9), svg.path("M210 152Q130 50 14 16", stroke="#c08848", stroke_width=4),
        _ball(16, 242, 8, "#ee4b4b", 3)]))
