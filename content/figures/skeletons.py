"""The two figures, with one display on each bone for each outfit, and the marks that go with them."""

import math

from content.figures import drawings
from content.figures.outfits import OUTFITS
from content.kit import *


def _each(draw):
    return [draw(outfit) for outfit in OUTFITS]


def _bone(name, pictures, pose_at, **options):
    """`pose_at` gives the pose for a swing that runs from -1 to 1 and back."""
    steps = 8
    return part(pictures, *(key(i / steps, **pose_at(math.sin(2 * math.pi * i / steps))) for i in range(steps + 1)), name=name, **options)


def _head(girl, nod):
    def bone(name, pictures, z):
        return _bone(name, pictures, lambda s: dict(x=-6, y=56, r=nod * s), parent="body", anchor=(0.5, 50 / 240), z=z)

    if not girl:
        return [bone("helmet", [drawings.face(outfit, False).over(drawings.hat(outfit)) for outfit in OUTFITS], 6)]
    return [bone("hair", [drawings.long_hair(outfit, i) for i, outfit in enumerate(OUTFITS)], -4),
            bone("head", [drawings.face(outfit, True) for outfit in OUTFITS], 6), bone("helmet", _each(drawings.hat), 7)]


def _limbs(side, x, stride, arm_angle, arm_z):
    return [
        _bone(f"{side}leg", _each(drawings.leg), lambda s: dict(x=x * 0.48, y=72, r=stride * s), parent="root", anchor=(0.5, 0.82), z=-2),
        _bone(f"{side}foot", _each(drawings.foot), lambda s: dict(y=-36), parent=f"{side}leg", anchor=(0.64, 0.88), z=-1),
        _bone(f"{side}arm", _each(drawings.arm), lambda s: dict(x=x, y=44, r=arm_angle(s)), parent="body", anchor=(0.5, 0.76), z=arm_z + 1),
        _bone(f"{side}hand", _each(drawings.hand), lambda s: dict(y=-45), parent=f"{side}arm", z=arm_z),
    ]


def _pose(name, seconds, girl, left_arm, right_arm, stride=0, bounce=0, breath=2, nod=1.5):
    return movement(name, seconds,
        _bone("root", None, lambda s: dict(x=-6, y=bounce * abs(s), s=0.5)),
        _bone("body", _each(drawings.torso), lambda s: dict(y=90 + breath * s), parent="root", anchor=(0.5, 0.45), z=2),
        _bone("Decoration1", _each(drawings.collar), lambda s: {}, parent="body", anchor=(0.5, 0.45), z=3),
        _bone("Decoration2", _each(drawings.cape), lambda s: dict(y=56, r=-stride / 3 + 2 * s), parent="body", anchor=(0.42, 0.94), z=-5),
        _limbs("left", -32, stride, left_arm, 0),
        _limbs("right", 33, -stride, right_arm, 4),
        _bone("HandDecoration", [art.blank(), drawings.rod()], lambda s: dict(r=-62), parent="lefthand", anchor=(0.92, 0.45), z=-1),
        _head(girl, nod), loop=True)


for _name, _girl in (("Avatarboy", False), ("AvatarGirl", True)):
    animation(f"res/Animation/Avatar/{_name}.ExportJson",
        _pose("walk", 0.7, _girl, lambda s: 10 - 26 * s, lambda s: -10 + 26 * s, stride=24, bounce=3, breath=0, nod=2),
        _pose("stand", 2.4, _girl, lambda s: 14 + 3 * s, lambda s: -14 - 3 * s),
        _pose("fish", 3, _girl, lambda s: 62 + 4 * s, lambda s: 38 + 3 * s),
        _pose("summon", 1, _girl, lambda s: 110 + 14 * s, lambda s: -110 - 14 * s, bounce=5))

animation("res/Animation/Avatar/TheSolesOfTheFeetAperture_Texiao.ExportJson",
    movement("Animation1", 1.6, fx.ring("gold", 190, flat=0.3), fx.orbit("gold", 150, 4, flat=0.3), loop=True))
animation("res/Animation/Avatar/BeatingMark_Texiao.ExportJson",
    movement("Animation1", 1, fx.glow("red", 90).at(-58, 205), fx.pulse(art.glyph("crossed-swords", 46, "red"), 0.2).at(-58, 205), loop=True))

common({
    "Tavern_ConKillBG.png": art.words("wins", 18, "gold"),
    "Tavern_Crown.png": art.glyph("crown", 30, "gold"),
    # Over the name's right end, so that it stands beside a win streak rather than on it.
    "tavern_pvpTicker.png": art.blank((210, 26)).over(art.tag("Brawl", "red"), x=68),
})
bitmap_font("res/Module/Tavern/Tarvern_ConKillNum.fnt", 22, "gold")
