"""The roster. A hero is one line; its attributes, pictures, fragment, links and recipes follow from it."""

from typing import NamedTuple

from content.kit import *

from . import skills
from .attributes import attribute_set
from .units import COMMON, EPIC, FINE, HEAD_POINT, LEGENDARY, RARE, portrait


class Career(NamedTuple):
    number: int
    name: str
    voice: str
    leaning: dict  # factors on the attributes of AVERAGE


NO_CAREER = Career(0, "Spirit", "Maiden", {})
WARRIOR, MAGE, RANGER, GUARDIAN, HEALER, ROGUE = CAREERS = [
    Career(1, "Warrior", "Knight", {"hp": 1.1, "ad": 1.1, "dod_prob": 0.6, "def_pen": 1.4}),
    Career(2, "Mage", "Mage", {"hp": 0.9, "ad": 1.3, "def": 0.7, "skill_speed": 0.9}),
    Career(3, "Ranger", "Rogue", {"hp": 0.9, "ad": 1.05, "skill_speed": 1.25, "hit_target": 1.8}),
    Career(4, "Guardian", "Knight", {"hp": 1.35, "ad": 0.8, "def": 1.7, "skill_speed": 0.8, "tenacity": 1.8}),
    Career(5, "Healer", "Maiden", {"hp": 1.2, "ad": 0.9, "def": 1.2, "crit_prob": 0.7, "tenacity": 1.4}),
    Career(6, "Rogue", "Rogue", {"hp": 0.85, "skill_speed": 1.2, "dod_prob": 1.9, "crit_prob": 1.8}),
]

# A rare hero of no leaning: its attributes at level 1, and what each level adds.
AVERAGE = {"hp": (600, 60), "ad": (100, 10), "def": (500, 15), "def_pen": (100, 5), "skill_speed": (12000, 60),
           "dod_prob": (400, 4), "crit_prob": (700, 6), "crit_prop": (5000, 0), "hit_target": (150, 3), "tenacity": (200, 4)}
MIGHT = {COMMON: 0.7, FINE: 0.85, RARE: 1, EPIC: 1.3, LEGENDARY: 1.7}
HEXAGON = {"gongjiRatio": "ad", "mingzhongRatio": "hit_target", "suduRatio": "skill_speed", "tizhiRatio": "hp",
           "shanbiRatio": "dod_prob", "baojiRatio": "crit_prob"}


class Hero(NamedTuple):
    id: int
    name: str
    quality: int
    rating: str
    career: Career
    glyph: str
    genius: str
    profession: str
    story: str
    voice: str = ""
    legend: str = ""  # its name after the breakthrough, for an epic hero

    @property
    def fragment(self):
        """The item id of its fragment, which only rare and epic heroes have."""
        return 600000 + self.quality * 1000 + of_quality(self.quality).index(self)


STARTER, UNIVERSAL = 9300040, 9700001
LEGEND_OFFSET = 500  # from an epic hero's id to its legend's

HEROES = [
    Hero(9100001, "Pip", COMMON, "c", WARRIOR, "wooden-helmet", "Keen Edge", "Triple Cleave", "A farmhand with a bucket for a helm."),
    Hero(9100002, "Wick", COMMON, "c", MAGE, "pointy-hat", "Keen Edge", "Meteor", "Has set fire to only two libraries."),
    Hero(9100003, "Tansy", COMMON, "c", RANGER, "robin-hood-hat", "Eagle Eye", "True Shot", "Keeps the crows off the barley.", "Maiden"),
    Hero(9100004, "Old Dob", COMMON, "c", GUARDIAN, "brodie-helmet", "Iron Skin", "Shield Bash", "Has never left his gate, nor slept at it."),
    Hero(9100005, "Novice Fen", COMMON, "c", HEALER, "monk-face", "Stout Heart", "Mending Light", "Knows one prayer, and knows it well.", "Mage"),
    Hero(9100006, "Filch", COMMON, "c", ROGUE, "raccoon-head", "Fleet Foot", "Viper Kiss", "It was like that when he found it."),

    Hero(9200001, "Hrolf", FINE, "b", WARRIOR, "viking-head", "Last Fury", "Reckless Swing", "Rowed south to see what summer is."),
    Hero(9200002, "Nettle", FINE, "b", MAGE, "witch-face", "Keen Edge", "Glacial Spike", "Her soup cures all, or ends it.", "Maiden"),
    Hero(9200003, "Corvin", FINE, "b", RANGER, "kenku-head", "Fleet Foot", "Volley", "Fletches arrows from his own moult."),
    Hero(9200004, "Borin", FINE, "a-", GUARDIAN, "dwarf-face", "Iron Skin", "Bulwark", "Short, wide and hard to get round."),
    Hero(9200005, "Sister Maud", FINE, "a-", HEALER, "nun-face", "Stout Heart", "Mending Light", "Mends bones and manners alike."),
    Hero(9200006, "Russet", FINE, "a-", ROGUE, "fox-head", "Eagle Eye", "Heartseeker", "Welcome in no henhouse of the realm."),

    Hero(9300001, "Gorrak", RARE, "aa", WARRIOR, "orc-head", "Last Fury", "Reckless Swing", "Left the horde over a matter of poetry.", "Beast"),
    Hero(9300002, "Zahir", RARE, "aaa", MAGE, "djinn", "Thunder's Answer", "Meteor", "Out of wishes, but not out of fire."),
    Hero(9300003, "Thessaly", RARE, "aa", RANGER, "centaur", "Fleet Foot", "Volley", "Outruns her own arrows.", "Maiden"),
    Hero(9300004, "Cassius", RARE, "aa", GUARDIAN, "centurion-helmet", "Iron Skin", "Shield Bash", "The last of a legion, still in formation."),
    Hero(9300005, "Marina", RARE, "aaa", HEALER, "mermaid", "Sanctuary", "Mending Light", "Her songs call sailors safely home."),
    Hero(9300006, "Kage", RARE, "aa", ROGUE, "ninja-head", "Adrenaline", "Heartseeker", "You have not met him. He has met you."),
    Hero(9300007, "Redbeard", RARE, "a", WARRIOR, "pirate-captain", "Open Wounds", "Triple Cleave", "A captain between ships."),
    Hero(9300008, "Morwen", RARE, "a", MAGE, "warlock-hood", "Crimson Thirst", "Glacial Spike", "Read the small print, and signed anyway."),
    Hero(9300009, "Ursa", RARE, "a", GUARDIAN, "bear-head", "Stout Heart", "Bulwark", "Woken early, and not pleased.", "Beast"),
    Hero(9300010, "Thistle", RARE, "a", HEALER, "fairy", "Fleet Foot", "Purify", "Small enough to nap in a foxglove."),

    Hero(STARTER, "Sir Aldous", EPIC, "s", WARRIOR, "visored-helm", "Keen Edge", "Triple Cleave", "Sworn to whoever wakes the old road. That is you.", legend="Aldous the Bold"),
    Hero(9900001, "Brenna", EPIC, "s", WARRIOR, "swordwoman", "Last Fury", "Triple Cleave", "A smith's daughter who tests every blade herself.", "Maiden", "Brenna Sunblade"),
    Hero(9901001, "Orrin", EPIC, "s", MAGE, "wizard-face", "Thunder's Answer", "Meteor", "Studies falling stars by calling them down.", legend="Orrin Starcaller"),
    Hero(9902001, "Lyra", EPIC, "s", RANGER, "woman-elf-face", "Eagle Eye", "True Shot", "Missed once, a century ago, and still broods.", "Maiden", "Lyra Moonbow"),
    Hero(9400001, "King Durgan", EPIC, "ss", GUARDIAN, "dwarf-king", "Sanctuary", "Bulwark", "Held up a mountain until his folk got out.", legend="Durgan Unbowed"),
    Hero(9400002, "Seraphine", EPIC, "sss", HEALER, "angel-outfit", "Second Dawn", "Mending Light", "Came down to help and forgot to go back.", legend="Seraphine Risen"),
    Hero(9400003, "Vesper", EPIC, "sss", ROGUE, "hooded-assassin", "Reaper's Due", "Heartseeker", "The last thing that tyrants never see.", legend="Vesper Nightfall"),
    Hero(9400004, "Carmine", EPIC, "ss", ROGUE, "female-vampire", "Blood Dance", "Viper Kiss", "Dances till just before dawn.", "Maiden", "Queen Carmine"),
    Hero(9400005, "Takeshi", EPIC, "s-", WARRIOR, "samurai-helmet", "Open Wounds", "Reckless Swing", "One breath, one cut, one cup of tea.", legend="Takeshi Stormcut"),
    Hero(9400006, "Aeon", EPIC, "ss", MAGE, "egyptian-sphinx", "Stolen Hour", "Glacial Spike", "Knows how this ends, and will not say.", legend="Aeon the Timeless"),
    Hero(9400007, "Elderhart", EPIC, "s-", HEALER, "stag-head", "Avatar", "Mending Light", "Spring follows in his hoofprints.", "Beast", "Elderhart Wildking"),
    Hero(9400008, "Skarn", EPIC, "s-", RANGER, "eagle-head", "Adrenaline", "Volley", "Sees a mouse blink from the clouds.", "Beast", "Skarn Skylord"),

    Hero(UNIVERSAL, "Mimic Wisp", EPIC, "a", NO_CAREER, "spark-spirit", "Stout Heart", "Purify", "Stands in for any hero that an evolution asks for."),
]
HEROES += [hero._replace(id=hero.id + LEGEND_OFFSET, name=hero.legend, quality=LEGENDARY, legend="",
                         rating="sss" if hero.rating in ("ss", "sss") else "ss") for hero in HEROES if hero.legend]
BY_ID = {hero.id: hero for hero in HEROES}


def of_quality(quality):
    """The heroes who fight; the universal one is not among them."""
    return [hero for hero in HEROES if hero.quality == quality and hero.id != UNIVERSAL]


def first_of(quality, career):
    return next(hero for hero in of_quality(quality) if hero.career == career)


def attributes_of(might, leaning):
    """(at level 1, per level). Might counts in full for health and attack, and only a little for the ratings."""
    def factor(name):
        return 1 if name == "crit_prop" else leaning.get(name, 1) * (might if name in ("hp", "ad") else might ** 0.4)
    return ({name: round(base * factor(name)) for name, (base, _) in AVERAGE.items()},
            {name: round(growth * factor(name), 1) for name, (_, growth) in AVERAGE.items() if growth})


def hero_row(number, hero):
    base, growth = attributes_of(MIGHT[hero.quality], hero.career.leaning)
    head = f"Head_{hero.id}.png"
    card = "Card_1000_020.png" if hero.id == STARTER else f"Card_{hero.id}.png"  # the skill preview asks for this one
    portrait(head, card, hero.glyph, hero.quality, stars=hero.quality)
    voice = "sound_voice" + (hero.voice or hero.career.voice)
    return {
        "id": hero.id, "name": hero.name, "quality": hero.quality, "rating": hero.rating, "career": hero.career.number,
        "halfImage": head, "iconImage": card, **HEAD_POINT, "description": hero.story, "viewDescription": hero.story,
        "defaultSkillsId": [skills.BY_NAME[hero.genius].id(), skills.BY_NAME[hero.profession].id(),
                            skills.OPEN_SLOT, skills.OPEN_SLOT, skills.LOCKED_SLOT, skills.LOCKED_SLOT],
        "propertyId": attribute_set(hero.id * 10, base), "lvUpPropertyId": attribute_set(hero.id * 10 + 1, growth),
        **{field: round(min(1, (0.3 + 0.08 * hero.quality) * hero.career.leaning.get(name, 1)), 2)
           for field, name in HEXAGON.items()},
        "lvUpNeedRatio": 1, "expOfferRatio": 0.8, "expOfferBase": 100 * hero.quality ** 2,
        "jadeOffer": [2, 5, 20, 100, 300][hero.quality - 1], "feedID": number,
        "sound0": voice, "sound1": voice, "sound2": voice,
    }


table("HeroConfig.json", [hero_row(number, hero) for number, hero in enumerate(HEROES, 1)], key="id")
