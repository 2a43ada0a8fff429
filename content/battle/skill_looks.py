"""How each skill looks in battle: the motions of the two cards, the moment of the hit, and its animation."""

import functools

from content.game.skills import NORMAL_ATTACKS, SKILLS
from content.kit import *

from .buffs import BUFF_KINDS
from .skill_effects import *

# Card motions, as in src/features/battle/view/CardAction.h
FLINCH, NORMAL, BOXING, BRUTAL, ICEBOUND, REFLECT, STRONG_WIND, FOCUS, DOUBLE_HIT, INVINCIBLE = 0, 1, 2, 3, 4, 5, 6, 8, 9, 10
ABSORB, THISTLES, THUMP, PARRY, SHIELD, FIREBALL, SOUL, DEBAR, POISONING, PESTILENCE = range(11, 21)
SUCK_BLOOD, WOUND, REBIRTH, WEAKNESS, RIPOSTE, CATCH_HIT, BLOODTHIRSTY, SLOW, DESTROY, FIRE_SHIELD = range(21, 31)
THOUSAND_SWORDS, FENG_ZHAN, BLACK_ARTS, DOUBLE_GUN, GRAVITY_FIST, MOMENT_HIT, GOLDEN_STICK = range(32, 39)
DEAD_ELECTRICITY, EARTH_DARK, JUNGLE_HUNTER, CHAOS_STORM, TIMING_BURST = range(39, 44)
CUT_APART, TIME_STOP, DEITY, FISH = range(81, 85)

MIDDLE = 20  # a place: the middle of the screen for a start, of the stage for an impact
SHAKES_FIRST = {"startAction": 4}


def record(action, hit_action, hit, pause):
    return {"actionID": action, "beAttackActionID": hit_action, "attackTime": hit, "pauseTime": pause}


def impact_phase(name, cues, sound):
    return phase("attack", name, length(cues), *both_ways(cues), sound=sound) | {"attackQuickSound": f"sound_{sound}"}


# Each kind of look is a function of the skill, which gives its record.

def strike(action, hit_action, hit, pause, sound, cues, **more):
    """The whole of it plays on the target, so that the demonstration, which has no other phase, shows it all."""
    return lambda skill: record(action, hit_action, hit, pause) | impact_phase(f"SkillAni_{skill.kind}", cues, sound) | more


def own(action, hit_action, sound, cues, hit=0.35, pause=1.1):
    """It plays on the caster."""
    return lambda skill: record(action, hit_action, hit, pause) | phase("start", f"SkillAni_{skill.kind}", length(cues), *both_ways(cues), sound=sound)


def blessing(action=FOCUS, sound="holy", bit=None, hit_action=FOCUS, pause=1.1):
    return lambda skill: own(action, hit_action, sound, boon(skill.glyph, skill.tone, bit), pause=pause)(skill)


@functools.cache
def cut_in_phase(tone):
    movements = movement("right", CUT_IN_SECONDS, cut_in(tone, 1)), movement("left", CUT_IN_SECONDS, cut_in(tone, -1))
    return phase("start", f"SkillAni_CutIn_{tone}", CUT_IN_SECONDS, *movements, place=MIDDLE, sound="shifa")


def opening(skill):
    title = f"SkillTitle_{skill.kind}"
    lone_picture(f"res/Animation/SkillAnimationText/{title}.png", art.title(broken(skill.name, 280, 54), 56, "gold", fit=290))
    return {"bgAniRes": title} | cut_in_phase(skill.tone)


def great(action, hit, pause, sound, cues, **more):
    """It opens with a cut-in. The cues count from the end of that; `hit` and `pause`, like the motions, from its start."""
    return lambda skill: strike(action, action, hit, pause, sound, cues, **more)(skill) | opening(skill)


def avatar(skill):
    """One file holds the descent for each side, and then the flare of each copied boon, right side first."""
    descent = cue(0, 1.1, fx.pillar("gold", 340, 620)) + branded(0.3, skill.glyph, "gold")
    echo = boon(skill.glyph, "gold", seconds=0.8)
    movements = [movement(name, length(cues), played(shifted(cues, side * APART / 2))) for name, cues, side in
                 (("descendLeft", descent, -1), ("descendRight", descent, 1), ("copyRight", echo, 1), ("copyLeft", echo, -1))]
    return (record(DEITY, DEITY, 1.05, 2) | opening(skill) | {"attackQuickSound": "sound_holy"}
            | phase("attack", "SillAni_DeityDescendingFromHeaven", length(descent), *movements, place=MIDDLE, sound="holy"))


def bolts(start, end, tone, count):
    return sum((cue(start + (end - start) * i / count, start + (end - start) * i / count + 0.35,
                    fx.bolt(tone, 460, i % 2).at((i * 67) % 170 - 85, 50 + i % 3 * 40)) for i in range(count)), [])


def wave(start, tone):
    crest = part(shape("big-wave", tone, 240), key(0, x=-APART, s=0.5, a=0), key(0.15, a=1), key(0.5, x=-30, s=1.35), key(1, x=150, s=1.5, a=0))
    return mid(start, start + 0.8, crest)


ARROW_FLIGHT = phase("move", "SkillAni_Arrow", 0.15, movement("fly", 0.3, fx.projectile("green", 70, missile("green")), loop=True))

LOOKS = {
    # Quick strikes
    2: strike(SOUL, ICEBOUND, 0.4, 1.15, "ice", branded(0.4, "snowflake-2", "ice", "snowflake-2")),
    4: strike(DEBAR, DEBAR, 0.2, 1, "slash", swung(0.28, "plain-dagger", "purple") + cuts(0.25, "purple", [20])),
    11: strike(DOUBLE_HIT, DOUBLE_HIT, 0.26, 0.8, "arrow", impact(0, "green", size=260) + hail(0, 0.15, "green", missile("green").padded(130, 130).rotated(90), (-200, 0), 2),
               startAniPlayTime=0.1, **ARROW_FLIGHT),
    12: strike(BOXING, BOXING, 0.25, 1.3, "slash", cuts(0.25, "red", [-50, 50, -8], 0.25) + mid(0.7, 1.15, fx.pop(shape("triple-scratches", "red", 190), stay=False))),
    13: strike(WOUND, WOUND, 0.1, 0.2, "slash", cue(0, 0.6, (fx.scatter("red", 170, 6, chip_of("drop", "red"), fall=70)
                                                               + fx.pop(shape("claw-slashes", "red", 90), stay=False)).at(60, 250))),
    14: strike(THUMP, THUMP, 0.5, 1.45, "quake", swung(0.5, "warhammer", "orange", "round-star")),
    17: strike(PESTILENCE, PESTILENCE, 0.45, 1.3, "dark", branded(0.45, "cursed-star", "purple", "death-skull")),
    21: strike(SLOW, DEBAR, 0.33, 1.1, "wind", mid(0, 0.7, fx.smoke("#8fd8d0", 330), -APART) + cuts(0.33, "teal", [-15, 15], 0.1)),
    26: strike(PARRY, BLOODTHIRSTY, 0.33, 1.2, "slash", cuts(0.33, "teal", [0], size=480) + drained(0.45, "green", "health-normal")),
    28: strike(TIMING_BURST, TIMING_BURST, 0.9, 1.3, "fire", thrown(0.9, "unlit-bomb", "red", arc=150)),
    34: strike(POISONING, POISONING, 0.3, 1.05, "poison", swung(0.3, "snake-bite", "green", "drop")),
    35: strike(FIREBALL, FIREBALL, 0.95, 1.6, "fire", thrown(0.95, "flame", "orange", "flame", 20, 0.2) + cue(0.95, 1.55, fx.flames("orange", 200, 7).fading())),
    36: strike(DESTROY, DESTROY, 0.37, 1.1, "slash", mid(0, 0.45, fx.scatter("red", 280, 9, chip_of("drop", "red"), fall=60), -APART)
               + cuts(0.37, "red", [-35], size=520) + swung(0.4, "bloody-sword", "red", "drop")),
    39: strike(PESTILENCE, SLOW, 0.4, 1.2, "dark", branded(0.4, "silenced", "pink")),
    41: strike(CATCH_HIT, CATCH_HIT, 0.33, 1.1, "quake", dropped(0.33, "cracked-shield", "brown", "broken-shield")),
    43: strike(DEBAR, PESTILENCE, 0.45, 1.15, "poison", thrown(0.45, "round-bottom-flask", "#b6ff2e", "drop", 120) + cue(0.45, 1.1, fx.rise("green", 230, 12, chip_of("bubbles", "#b6ff2e"), 240).fading())),
    48: strike(WEAKNESS, WEAKNESS, 0.35, 1.15, "dark", branded(0.35, "broken-bone", "grey")),
    49: strike(SOUL, BLOODTHIRSTY, 0.35, 1.25, "dark", branded(0.35, "fangs", "pink") + drained(0.5, "pink", "bat")),
    51: strike(SOUL, SOUL, 0.4, 1.6, "wind", mid(0, 0.8, shade("purple", 0.7)) + mid(0, 0.8, fx.spin(shape("vortex", "purple", 220), 2).repeated(4).fading())
               + mid(0.1, 0.8, fx.scatter("purple", 420)), moveAniType=2, moveAniPlayTime=0.35),

    # Counters, whose times count from the blow that they answer
    8: own(STRONG_WIND, STRONG_WIND, "dark", mid(0, 0.9, fx.pop(shape("mirror-mirror", "pink", 170), stay=False), 80)
           + shifted(impact(0.3, "pink") + drained(0.35, "pink", "hearts"), APART), 0.3, 1.1),
    9: own(RIPOSTE, RIPOSTE, "slash", mid(0, 0.7, shade("red") + fx.pop(shape("crown-of-thorns", "red", 220), stay=False))
           + shifted(hail(0.15, 0.4, "red", blade("red").padded(190, 190).rotated(-90).resized(130), (-APART, 0), 4), APART), 0.35, 0.95),
    10: strike(PARRY, PARRY, 0.42, 0.9, "shield", thrown(0.42, "shield-bash", "blue", "round-star", 0, 0.14)),

    # On the caster
    1: own(REBIRTH, FOCUS, "holy", boon("angel-wings", "gold", "feather", 1.4) + mid(0.1, 0.9, fx.ring("gold", 620)), 0.45, 1.6),
    3: own(SHIELD, SHIELD, "shield", boon("magic-shield", "blue") + dome("blue", 1)),
    5: blessing(sound="heal", bit="drop"),
    6: blessing(ABSORB, "shield", hit_action=ABSORB, pause=1),
    7: blessing(SUCK_BLOOD, "dark", "bat", pause=1),
    16: blessing(BRUTAL, "fire", "flame"),
    38: own(INVINCIBLE, INVINCIBLE, "holy", boon("aura", "gold") + dome("gold", 0.6)),
    40: blessing(SUCK_BLOOD, "dark", "drop"),
    46: own(FOCUS, FOCUS, "heal", boon("healing", "green", "health-normal"), pause=1),
    47: blessing(BRUTAL, "wind", pause=1),
    50: avatar,
    **dict.fromkeys((27, 29, 31, 32, 33), blessing()),  # never cast; seen only in the demonstration

    # Great skills
    15: great(GRAVITY_FIST, 1.17, 2.2, "quake", dropped(0.42, "mailed-fist", "orange", "stone-block", size=250)),
    18: great(MOMENT_HIT, 1, 2.2, "slash", cuts(0.25, "orange", [-60, 30, -15, 65, -40, 10], 0.11)
              + mid(0.75, 1.35, fx.pop(shape("pierced-heart", "red", 200), stay=False))),
    19: great(CUT_APART, 1.15, 2, "dark", swung(0.4, "scythe", "purple", "death-skull") + cuts(0.4, "red", [-25], size=640), **SHAKES_FIRST),
    20: great(BLACK_ARTS, 1.1, 3.2, "dark", branded(0.35, "evil-moon", "purple", "bat") + mid(0.9, 2.2, shade("purple", 0.7))
              + cue(0.4, 2.2, fx.flames("purple", 240, 7).repeated(3).fading())),
    22: great(EARTH_DARK, 1.15, 2.2, "fire", dropped(0.4, "burning-meteor", "orange", "flame", -260, 260) + cue(0.4, 1.3, fx.flames("orange", 220, 7).repeated(2).fading())),
    23: great(CHAOS_STORM, 1, 2.8, "ice", hail(0.1, 1.4, "ice", blade("ice"), (0, 420), 12)
              + cue(0, 1.8, fx.rain("ice", 320, 18, chip_of("snowflake-2", "ice"), 400, 160).at(0, 40))),
    24: great(DEAD_ELECTRICITY, 0.95, 2.9, "thunder", mid(0.1, 1.8, shade("night", 0.75)) + bolts(0.2, 1.6, "gold", 9)),
    25: great(FISH, 1.2, 2.3, "wind", impact(0.45, "blue", "drop", 460) + wave(0.05, "blue") + wave(0.45, "ice")),
    30: great(THOUSAND_SWORDS, 1.2, 3.5, "slash", hail(0.3, 2, "red", blade("red"), (0, 420), 16) + cuts(2.15, "red", [-45, 45], 0.05, 480)),
    37: great(DOUBLE_GUN, 1.05, 3.4, "arrow", hail(0.17, 1.9, "green", missile("green").padded(130, 130).rotated(90), (-480, 0), 18) + impact(2.2, "green", size=460)),
    42: great(GOLDEN_STICK, 1, 2.5, "slash", swung(0.28, "battle-axe", "red") + cuts(0.5, "orange", [80, -70, 75, -85], 0.2) + impact(1.3, "red", size=460)),
    44: great(TIME_STOP, 1.15, 2.7, "dark", branded(0.4, "sands-of-time", "purple", "hourglass") + mid(0.4, 1.5, fx.ring("purple", 700).repeated(2))),
    45: great(FENG_ZHAN, 1.4, 3.5, "slash", cuts(0.65, "pink", [-50, 35, -10, 70, -30, 15, -75, 50, -20], 0.17) + impact(2.15, "pink", "drop", 440)),
}

PLAIN_BLOWS = [
    (NORMAL, "slash", cuts(0.35, "gold", [-50])),
    (NORMAL, "slash", cuts(0.35, "gold", [-50])),
    (FLINCH, "hit", impact(0.35, "gold", size=300)),
    (NORMAL, "slash", cuts(0.35, "orange", [45, -45], 0.07)),
]

table("SkillAniConfig2.json", [{"ID": attack} | record(NORMAL, hit_action, 0.35, 0.85) | impact_phase(f"SkillAni_{attack}", cues, sound)
                               for attack, (hit_action, sound, cues) in zip(NORMAL_ATTACKS, PLAIN_BLOWS)], key="ID")
table("SkillAniConfig2.json", [{"ID": skill.animation, "buffID": skill.id() if kind in BUFF_KINDS else 0} | LOOKS[kind](skill)
                               for kind, skill in SKILLS.items()], key="ID")

for prefix in ("start", "move", "attack"):
    reference("SkillAniConfig2.json", f"{prefix}AniJsonName", FOLDER + "%s")
    reference("SkillAniConfig2.json", f"{prefix}Sound", "sound")


@check
def looks_fit_the_rules(game):
    """The card keeps shields, parries and bombs by these ids, and its health bar drifts if they are wrong."""
    counters = {REFLECT, STRONG_WIND, THISTLES, PARRY, RIPOSTE, FIRE_SHIELD}
    needed = {3: {SHIELD}, 6: {ABSORB}, 8: counters, 9: counters, 10: counters, 28: {TIMING_BURST}, 38: {INVINCIBLE}}
    reserved = {SHIELD, ABSORB, TIMING_BURST, INVINCIBLE}
    looks = {row["ID"]: row for row in game.rows("SkillAniConfig2.json")}
    for kind, skill in SKILLS.items():
        action, hit_action = looks[skill.animation]["actionID"], looks[skill.animation]["beAttackActionID"]
        if hit_action not in needed[kind] if kind in needed else hit_action in reserved:
            yield f"{skill.name} cannot have the hit motion {hit_action}"
        if action != hit_action and {action, hit_action} & {SHIELD, INVINCIBLE}:
            yield f"{skill.name} needs the same motion for its caster and its target"
