"""The fighting attributes and their numbered sets.

Defence, dodge and critical are ratings: 100 points are 1 %, with less for each point beyond 5000.
"skill_speed" is stored in hundredths of what the screens show.
"""

from content.kit import *

NAMES = {
    "strength": "Strength", "agility": "Agility", "intelligence": "Wits", "stamina": "Vigour", "hp": "Health",
    "hpr": "Recovery", "ad": "Attack", "def": "Defence", "def_pen": "Pierce", "ap": "Magic", "mdef": "Ward",
    "mdef_pen": "Ward pierce", "speed": "Pace", "skill_speed": "Speed", "skill_prob": "Skill chance",
    "dod_prob": "Dodge", "crit_prob": "Critical", "crit_prop": "Crit damage", "suck_prob": "Drain chance",
    "suck_prop": "Life drain", "ref_prob": "Thorn chance", "ref_prop": "Thorns", "stun_res_prob": "Stun resist",
    "blind_res_prob": "Blind resist", "curse_res_prob": "Curse resist", "silent_res_prob": "Hush resist",
    "all_res_prob": "Resistance", "def_pen_prop": "Pierce rate", "mdef_pen_prop": "Ward break",
    "god_pen_prop": "True pierce", "dec_physi_prob": "Block chance", "dec_physi_prop": "Block rate",
    "dec_physi_dam": "Block", "dec_magic_prob": "Absorb chance", "dec_magic_prop": "Absorb rate",
    "dec_magic_dam": "Absorb", "exp_inc_prop": "EXP rate", "exp_inc": "Bonus EXP", "money_inc_prop": "Gold rate",
    "money_inc": "Bonus gold", "drop_inc_prop": "Luck", "threat_point": "Threat", "mcrit_prop": "Spell crit",
    "msuck_prop": "Spell drain", "mref_prop": "Spell thorns", "mdod_prob": "Spell dodge", "hit_target": "Accuracy",
    "tenacity": "Tenacity",
}
NUMBERS = {name: number for number, name in enumerate(NAMES, 1)}
ELEMENTS = {"fire_hurt": "Fire", "ice_hurt": "Frost", "discip_hurt": "Arcane", "light_hurt": "Holy",
            "iron_hurt": "Steel", "blooksuck_hurt": "Blood", "qigong_hurt": "Spirit", "nature_hurt": "Nature"}

# How much of an attribute is worth one point of attack. Every bonus in the game is priced by it.
WORTH = {"ad": 1, "hp": 6, "def": 4, "def_pen": 4, "skill_speed": 25, "dod_prob": 4, "crit_prob": 5, "crit_prop": 10,
         "hit_target": 5, "tenacity": 5}


def bonus(points, *names):
    """The attributes that share this many points between them."""
    amounts = {name: max(1, round(points / len(names) * WORTH[name])) for name in names}
    if "skill_speed" in amounts:
        amounts["skill_speed"] = max(100, round(amounts["skill_speed"], -2))
    return amounts


def describe(amounts):
    return ", ".join(f"{NAMES[name]} +{amount // 100 if name == 'skill_speed' else amount}"
                     for name, amount in amounts.items())


def attribute_set(set_id, amounts):
    table("baseAttr.json", {"data": {set_id: amounts}})
    return set_id


table("baseAttr.json", {"name": {name: {"name": text} for name, text in NAMES.items()}})
texts({f"property{NUMBERS[name]}": text for name, text in NAMES.items()})
texts({name: f"{text} damage +%.0f" for name, text in ELEMENTS.items()})
