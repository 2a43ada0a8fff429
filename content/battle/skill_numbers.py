"""The numbers that the server sends with each skill, made from what its description promises.

A row of "SkillNumbers.json" is an entry of a fighter's "skill_attri". Before the battle the server also adds the row's
"grants" to its owner's attributes, and raises them by the percentages in "raises". docs/battle.md explains the fields.
"""

from content.game import skills
from content.kit import *

NEVER_DRAWN, DRAWN, TRIGGERED, COUNTER, FOLLOW_UP = 1, 4, 15, 18, 20  # "active_type"
TIMINGS = {skills.ATTACK: DRAWN, skills.WHEN_HIT: COUNTER, skills.FOLLOW_UP: FOLLOW_UP, skills.AFTER_DODGE: TRIGGERED}

BOON, AILMENT = 1, 2  # "buff_type"
STUN, CURSE, SILENCE = 1, 3, 4  # "buff_status": the word that appears on the card
REPLACES, STACKS, LAYERS = 2, 4, 5  # "buff_overlap": what a second cast does to the icon

WHOLE_BATTLE = 600_000  # milliseconds

# The fields that lie in the entry itself; all others go under its "base_attri".
OUTER_FIELDS = {"skill_id", "spec_skill_type", "active_type", "skill_type", "skill_prob", "spec_arg", "target",
                "num_targets", "level", "max_buff_overlap", "show_limit_times", "hit_effect", "grants", "raises"}


def share(percent):
    return percent * 100


def fine_share(percent):
    """For the fields that the battle divides by ten."""
    return percent * 1000


def of_maximum(percent):
    """For the fields whose last digit tells their kind: 1 is a share of the maximum."""
    return share(percent) * 10 + (1 if percent > 0 else -1)


def strike(percent, **fields):
    return {"ad_prop_ex": share(percent), **fields}


def boon(overlap=REPLACES, **fields):
    return {"buff_type": BOON, "buff_overlap": overlap, **fields}


def ailment(overlap=REPLACES, **fields):
    return {"buff_type": AILMENT, "buff_overlap": overlap, **fields}


def burning(power, ticks):
    return strike(power) | ailment(LAYERS, max_buff_overlap=ticks, buff_fixed_dam=of_maximum(2))


def numbers(skill, power):
    if skill.kind in skills.PASSIVE_ATTRIBUTES:
        return {"raises": {skills.PASSIVE_ATTRIBUTES[skill.kind]: power}}
    return {
        "Second Dawn": {"fixed_dam": of_maximum(-power), "show_limit_times": 1},
        # A freeze that runs out never thaws, so these two must last until a hit breaks them.
        "Ice Prison": ailment(buff_status=STUN, buff_ad_prop_ex=share(power), buff_time=WHOLE_BATTLE),
        "Glacial Spike": strike(power)
        | ailment(STACKS, buff_status=STUN, buff_ad_prop_ex=share(10), buff_time=WHOLE_BATTLE),
        "Bulwark": {"spec_arg": fine_share(power)},
        "Purify": {"ap_prop_ex": share(power)},
        "Parry": {},
        # Each dodge adds a multiple of the life drain that its owner began with.
        "Blood Dance": boon(STACKS, active_type=NEVER_DRAWN, ap_prop_ex=share(10), max_buff_overlap=5,
                            attri_effect_val2=fine_share(power) * 10, buff_time=WHOLE_BATTLE,
                            grants={"suck_prob": share(100), "suck_prop": share(10)}),
        "Volley": strike(power, max_buff_overlap=2, hit_effect=share(600)),
        "Open Wounds": ailment(STACKS, attri_effect_val1=-power * 10, buff_time=WHOLE_BATTLE),
        "Skull Cracker": strike(power, ap_prop_ex=share(20)) | ailment(buff_status=STUN),
        "Earthshaker": strike(power) | ailment(buff_status=STUN),
        "Last Fury": boon(ap_prop_ex=share(power), crit_prop_ex=fine_share(4), buff_time=WHOLE_BATTLE),
        "Withering Hex": strike(power) | ailment(buff_status=CURSE, buff_ad_prop_ex=share(50)),
        "Reaper's Due": {"ap_prop_ex": share(power)},
        "Dark Ward": strike(power) | ailment(STACKS, buff_ad_prop_ex=share(5)),
        "Mist Step": strike(power) | boon(attri_effect_val1=share(25)),
        "Meteor": strike(power, ap_prop_ex=share(6)),
        "Thunder's Answer": strike(power, ap_prop_ex=share(22)) | ailment(buff_status=STUN),  # of full health in one hit
        "Tidal Blow": strike(power, ap_prop_ex=share(40)),
        "Ticking Gift": strike(90, active_type=DRAWN)
        | ailment(STACKS, buff_ad_prop_ex=share(power), buff_ap_prop_ex=share(power)),
        "Viper Kiss": burning(power, skill.seconds),
        "Kindle": burning(power, skill.seconds),
        "Blood Price": {"ap_prop_ex": share(power)},
        "Sanctuary": boon(),
        "Hush": strike(power) | ailment(buff_status=SILENCE),
        "Crimson Thirst": boon(ap_prop_ex=share(power)),
        "Sunder": strike(power) | ailment(attri_effect_val1=fine_share(-50)),
        "Reckless Swing": strike(power, self_hp_cost=of_maximum(4)),
        "Acid Splash": strike(power) | ailment(attri_effect_val1=-600),
        "Stolen Hour": strike(power) | ailment(buff_status=STUN),
        "Rupture": strike(power, ap_prop_ex=share(10)),
        "Mending Light": {"fixed_dam": of_maximum(-power), "show_limit_times": 3},
        "Adrenaline": boon(STACKS, attri_effect_val1=power * 250),  # 25 points of speed are 1% more actions
        "Enfeeble": strike(power) | ailment(attri_effect_val1=of_maximum(-25)),
        "Night Feast": strike(power, suck_prop_ex=fine_share(50)),
        "Avatar": boon(),
        "Unravel": strike(power)
        | ailment(STACKS, max_buff_overlap=3, attri_effect_val1=of_maximum(-20), attri_effect_val2=of_maximum(-15)),
    }.get(skill.name, strike(power))


def row(**fields):
    fields = {"target": 1, "num_targets": 1, **fields}
    return {**{key: value for key, value in fields.items() if key in OUTER_FIELDS},
            "base_attri": {key: value for key, value in fields.items() if key not in OUTER_FIELDS}}


def skill_row(skill, level):
    return row(**{"skill_id": skill.id(level), "spec_skill_type": skill.kind, "skill_type": skill.source, "level": level,
                  "active_type": TIMINGS.get(skill.trigger, NEVER_DRAWN), "skill_prob": share(skill.chance(level)),
                  "buff_time": skill.seconds * 1000, **numbers(skill, skill.power(level))})


ROWS = [row(skill_id=skills.NORMAL_ATTACKS[0], spec_skill_type=0, active_type=NEVER_DRAWN, level=1, **strike(100)),
        *(skill_row(skill, level) for skill in skills.SKILLS.values() for level in skills.LEVELS)]
server_data("SkillNumbers.json", {entry["skill_id"]: entry for entry in ROWS})
