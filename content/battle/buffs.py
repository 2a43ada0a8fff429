"""Buffs as a card shows them: an icon for each, an effect for those that last or tick, and the card's own animations."""

from content.game.skills import LEVELS, SKILLS
from content.kit import *

from .cards import SHEET, status
from .skill_effects import *

ICON = 36
BOONS = {7, 16, 21, 38, 40, 47, 50}
AILMENTS = {2, 13, 14, 15, 17, 20, 23, 24, 28, 34, 35, 39, 41, 43, 44, 48, 51}
BUFF_KINDS = BOONS | AILMENTS

LASTS, TICKS = 1, 3  # "buffAniType"
FROZEN, INVINCIBLE, STUNNED, SLOWED, DEEP_FROZEN, BOMB = 4, 10, 13, 28, 42, 43  # "buffAction": a card shows one of each


def lasting(name, action, seconds, *effects):
    return phase("buff", f"BuffAni_{name}", seconds, movement("idle", seconds, *effects, loop=True), kind=LASTS) | {"buffAction": action}


def ticking(name, cues):
    return phase("buff", f"BuffAni_{name}", length(cues), movement("tick", length(cues), played(cues)), kind=TICKS)


def ice_block():
    corners = [(14, 60), (46, 10), (104, 30), (150, 2), (214, 26), (258, 12), (278, 90), (268, 200), (282, 300), (2, 300), (12, 190)]
    facets = svg.path("M46 10L84 130L12 190M84 130L150 2M84 130L190 170L214 26M190 170L268 200M190 170L150 300M84 130L60 300",
                      stroke=WHITE, stroke_width=2, stroke_opacity=0.55)
    return Picture(284, 304, svg.polygon(corners, svg.linear((0, "#d8f6ff", 0.72), (1, "#3c9be0", 0.6)), stroke=WHITE, stroke_width=3) + facets)


ICE = lasting("Ice", FROZEN, 2, part(ice_block(), key(0, y=56), anchor=(0.5, 0)), fx.sparkle("ice", (240, 260)).at(0, 200))
STARS = lasting("Stars", STUNNED, 1.2, fx.orbit("gold", 210, 5, art.star(52), 0.24).at(0, CARD_HEIGHT - 30))
LOOKS = {
    2: ICE | {"buffText": "Battle_frozenText.png"},
    23: ICE | {"buffAction": DEEP_FROZEN, "buffText": "Battle_frozenText.png"},
    14: STARS, 15: STARS, 24: STARS,
    44: lasting("Hourglass", STUNNED, 2, fx.glow("purple", 260).at(0, 280), fx.spin(shape("hourglass", "purple", 100)).at(0, 280))
        | {"buffText": "Battle_stoppedText.png"},
    28: lasting("Bomb", BOMB, 0.5, fx.pulse(shape("unlit-bomb", "red", 96), 0.14).at(76, 104), fx.sparkle("orange", 30, 4).at(96, 140))
        | {"buffText": "Battle_blastText.png"},
    38: lasting("Sanctuary", INVINCIBLE, 1.4, fx.pulse(bubble("gold"), 0.04).scaled(1.95).at(0, HEART), fx.rise("gold", 240, 8, height=320)),
    48: lasting("Weak", SLOWED, 1.6, fx.rise("grey", 220, 5, art.arrow(48, "up", "purple"), 200).turned(180).at(0, 300)),
    34: ticking("Poison", mid(0, 0.6, shade("green", 0.55)) + cue(0, 0.6, fx.rise("green", 220, 9, chip_of("death-skull", "green"), 220).fading().at(0, 50))),
    35: ticking("Fire", mid(0, 0.6, shade("orange", 0.6)) + cue(0, 0.6, fx.flames("orange", 200, 7).fading())),
}

sheet(SHEET, {
    "Battle_frozenText.png": status("Frozen", "ice"),
    "Battle_stoppedText.png": status("Stopped", "purple"),
    "Battle_blastText.png": status("BOOM", "orange", True),
    "buff_boon.png": art.tile(ICON, "green"),
    "buff_ailment.png": art.tile(ICON, "red"),
    **{f"buff_{kind}.png": art.glyph(SKILLS[kind].glyph, ICON - 6) for kind in sorted(BUFF_KINDS)},
})
table("SkillBuffConfig.json", [
    {"ID": SKILLS[kind].id(level), "iconName": f"buff_{kind}.png", "buffbg": "buff_boon.png" if kind in BOONS else "buff_ailment.png",
     "delayTime": SKILLS[kind].seconds, **LOOKS.get(kind, {})}
    for kind in sorted(BUFF_KINDS) for level in LEVELS], key="ID")


def own_animation(ids, name, cues, sound):
    fields = phase("start", f"SkillAni_{name}", length(cues), *both_ways(cues), sound=sound)
    table("SkillAniConfig2.json", [{"ID": each} | fields for each in ids], key="ID")


def shards(tone):
    shard = Picture(48, 48, svg.polygon([(24, 2), (42, 30), (20, 46), (8, 22)], svg.linear(WHITE, palette.vivid(tone)), stroke=OUTLINE, stroke_width=2))
    return mid(0, 0.65, fx.flash(tone, 420) + fx.scatter(tone, 480, 20, shard, fall=90))


own_animation([410001], "ShieldHolds", dome("blue", 0.55) + mid(0, 0.55, fx.pop(shape("magic-shield", "blue", 130), stay=False), 70), "shield")
own_animation([410002], "ShieldBreaks", dome("blue", 0.2) + shards("blue") + mid(0, 0.6, fx.pop(shape("broken-shield", "blue", 130), stay=False), 70), "ice")
own_animation([410005], "Parried", mid(0, 0.5, fx.burst("gold", 260) + fx.pop(shape("sword-clash", "blue", 150), stay=False), 80)
              + mid(0, 0.3, fx.slash("ice", 300, 70), 100), "shield")
# These two are played under their long ids and unloaded under their short ones.
own_animation([4100030, 410003], "Thaw", shards("ice"), "ice")
own_animation([4100060, 410006], "Blast", mid(0.1, 0.9, fx.smoke("#4a4050", 420)) + impact(0, "orange", "flame", 520), "quake")

UNTIL_REMOVED = 3600  # the mark of a raised parry is a start phase that does not end
table("SkillAniConfig2.json", [{"ID": 410004} | phase("start", "SkillAni_ParryMark", UNTIL_REMOVED, *(
    movement(name, 1.2, fx.glow("blue", 170).at(x, 280), fx.bob(shape("sword-clash", "blue", 84)).at(x, 275), loop=True)
    for name, x in (("right", 96), ("left", -96))))], key="ID")

for field in ("iconName", "buffbg", "buffText"):
    reference("SkillBuffConfig.json", field, "frame")
