"""How heroes grow: levels, research, evolution, links, love, the church, alchemy; and the album of them all."""

from content.kit import *

from . import items
from .attributes import NUMBERS, attribute_set, bonus, describe
from .heroes import CAREERS, HEROES, LEGEND_OFFSET, MIGHT, NO_CAREER, UNIVERSAL, first_of, of_quality
from .units import COMMON, DIAMONDS, EPIC, FINE, GOLD_COINS, LEGENDARY, QUALITIES, RARE, TOP_LEVEL, tidy

BAG_ITEM, WHOLE_HERO, HERO_FRAGMENT = 1, 2, 3  # "itemType"


def need(kind, id, count):
    return {"itemType": kind, "itemID": id, "itemNum": count}


# Levels and research

def hero_exp_to_leave(level):
    return tidy(30 + 20 * level + 5 * level ** 2) if level < TOP_LEVEL else 0


table("HeroLevelConfig.json", [{"level": level, "needExp": hero_exp_to_leave(level), "expOffer": 20 * level,
                                "haveTotalExp": sum(map(hero_exp_to_leave, range(1, level)))}
                               for level in range(1, TOP_LEVEL + 1)])


def research(number):
    gain, newest = tidy(300 * number ** 2.2), (number - 1) // 2
    notes = items.RESEARCH_NOTES[max(0, newest - 2):newest + 1]
    return {"ID": number, "gainEXP": gain, "costGold": tidy(gain * 0.6),
            "costItems": [{"itemID": note, "itemNum": 2 - number % 2} for note in notes]}


table("HeroResearchExpConfig.json", [research(number) for number in range(1, 9)])


# Evolution

LEVEL_CAPS = [10, 18, 26, 34, 42, 50, 60, 70, 80, 90, TOP_LEVEL]  # before the first step, and after each
SKILL_SLOT_OPENED = {5: 5, 10: 6}  # step: slot


def evolution_needs(step, quality, career):
    needs = [need(BAG_ITEM, items.CRYSTALS[(step - 1) // 4], 1 + (step - 1) % 4 + quality // 2)]
    if career == NO_CAREER:
        return needs
    if step >= 2:
        needs.append(need(BAG_ITEM, items.SIGILS[career.number], step - 1))
    if step >= 3 and quality >= RARE:
        needs.append(need(WHOLE_HERO, first_of(COMMON if step < 7 else FINE, career).id, 1 + step // 9))
    if step >= 6 and quality >= EPIC:
        needs.append(need(HERO_FRAGMENT, first_of(RARE, career).fragment, step - 3))
    return needs


def evolution_step(step, quality, career):
    points = (40 + 12 * step) * MIGHT[quality]
    gains = {**bonus(points * 0.8, "hp", "ad"), **bonus(points * 0.2, "def", "skill_speed")}
    return {"level": step, "needLevel": LEVEL_CAPS[step - 1], "topLevel": LEVEL_CAPS[step],
            "propertyId": attribute_set(1400000 + quality * 100 + step, gains),
            "currencyType": GOLD_COINS, "cost": tidy(500 * quality * step ** 1.8),
            "unevoCurrencyType": DIAMONDS, "unevoCost": 10 * step,
            "unlockSkillPos": SKILL_SLOT_OPENED.get(step, 0), "needItems": evolution_needs(step, quality, career)}


table("HeroEvolutionConfig.json", [{"quality": quality, "career": career.number,
                                    "evolutionLevels": [evolution_step(step, quality, career) for step in range(1, 11)]}
                                   for quality in QUALITIES for career in [NO_CAREER, *CAREERS]])


# Links: a bonus for each of two companions, and a third for both.

LINK_TITLES = ["Road Companions", "Old Debts", "Shield and Song", "Campfire Oath", "Unlikely Friends", "Rivals at Heart"]
# The game shows a link's title as a picture.
TITLE_FRAMES = [f"common_linkTitle{number}.png" for number in range(len(LINK_TITLES))]
common({frame: art.words(title, 20, "gold", fit=150) for frame, title in zip(TITLE_FRAMES, LINK_TITLES)})


def link(hero):
    if hero.quality < RARE or hero.id == UNIVERSAL:
        return {"id": hero.id, "title": "", "requireLinkHeroes": [], "linkAdditionals": []}
    number, pool = of_quality(hero.quality).index(hero), of_quality(FINE if hero.quality == RARE else RARE)
    first, second = pool[number % len(pool)], pool[(number + 3) % len(pool)]
    points = 30 * MIGHT[hero.quality]
    bonuses = [(first.name, bonus(points, "hp")), (second.name, bonus(points, "ad")), ("Both", bonus(points * 2, "crit_prob"))]
    return {"id": hero.id, "title": TITLE_FRAMES[number % len(LINK_TITLES)], "requireLinkHeroes": [first.id, second.id],
            "linkAdditionals": [{"description": f"{who}: {describe(gains)}", "linkSkillId": 0,
                                 "linkPropertyId": attribute_set(hero.id * 10 + place, gains)}
                                for place, (who, gains) in enumerate(bonuses, 2)]}


table("HeroLinkConfig.json", [link(hero) for hero in HEROES])


# Love. A row's need is the span that leads up to its level, so no row is zero and the last row is the cap.

TOP_LOVE = 100
LOVE_ROUND = ["hp", "ad", "def", "hp", "skill_speed", "ad", "def", "hp", "crit_prob", "ad"]


def love_to_reach(level):
    return 10 * level


table("HeroLoveLevelConfig.json", [{"level": level, "LoveNeedExp": love_to_reach(level),
                                    "LoveHaveTotalExp": sum(map(love_to_reach, range(2, level + 1)))}
                                   for level in range(1, TOP_LOVE + 1)])
table("FeedHeroConfig.json", [{"heroID": hero.id, "quality": hero.quality, "canFeed": 1, "expCoefficient": 1,
                               "addAbility": [{"level": level, "addAbilityID": NUMBERS[name]} for level, name in enumerate(LOVE_ROUND, 1)]}
                              for hero in HEROES if hero.quality >= RARE])
for _quality, _first_set in {RARE: 1100000, EPIC: 1100100, LEGENDARY: 1100200}.items():
    for _round in range(TOP_LOVE // len(LOVE_ROUND)):
        attribute_set(_first_set + _round, {name: bonus((4 + _round) * MIGHT[_quality], name)[name] for name in LOVE_ROUND})


def milestone(level):
    """"propertyId" is for the server, which gives the bonus to every hero."""
    gains = bonus(10 * level, ["hp", "ad", "def"][(level - 1) % 3])
    text, amount = describe(gains).split()
    return {"level": level, "needLoveNum": 5 * level * (level + 3), "addAbilityText": text, "addAbilityNum": amount,
            "propertyId": attribute_set(1500000 + level, gains)}


table("FeedAchievementConfig.json", [milestone(level) for level in range(1, 13)], key="level")


# The church: books bought with campaign stars, and the breakthrough of epic heroes.

BOOKS = [("Vigour", ["hp"]), ("Valour", ["ad"]), ("Patience", ["def"]), ("Haste", ["skill_speed", "hp"]),
         ("Resolve", ["ad", "def"]), ("Grace", ["hp", "ad"])]
VOLUMES = "I II III IV V VI VII VIII IX X".split()


def book(index):
    volume, (title, attributes) = (index - 1) // len(BOOKS), BOOKS[(index - 1) % len(BOOKS)]
    return {"index": index, "descrip": f"{title} {VOLUMES[volume]}", "costStar": 3 + volume, "costType": GOLD_COINS,
            "costValue": tidy(400 * index ** 1.3), "attrID": attribute_set(1200000 + index, bonus(8 + 3 * volume, *attributes))}


table("ChurchToJson.json", [book(index) for index in range(1, len(BOOKS) * len(VOLUMES) + 1)])
table("ChurchBreakToJson.json", [{"id": hero.id, "name": hero.name, "newid": hero.id + LEGEND_OFFSET,
                                  "breaklevel": 12,  # books read
                                  "costtype": DIAMONDS, "costnum": 300, "incnum": 100, "maxnum": 1000,  # dearer each time
                                  "reversecosttype": DIAMONDS, "reversecostnum": 200} for hero in HEROES if hero.legend])


# Alchemy turns a fine or rare hero into one of four better ones, and an epic hero into another.

def alchemy(number, hero):
    pool = [other.id for other in of_quality(min(hero.quality + 1, EPIC)) if other != hero]
    currency, price = {FINE: (GOLD_COINS, 10000), RARE: (DIAMONDS, 200), EPIC: (DIAMONDS, 100)}[hero.quality]
    needs = [need(BAG_ITEM, items.QUICKSILVER, 2 * hero.quality - 3)]
    if hero.quality == RARE:
        needs.append(need(WHOLE_HERO, first_of(FINE, hero.career).id, 1))
    return {"ID": hero.id, "costCurrency": currency, "costValue": price, "costItems": needs,
            "toHeroes": [pool[(number + step) % len(pool)] for step in range(4)]}


table("HeroAlchemyConfig.json", [alchemy(number, hero) for quality in (FINE, RARE, EPIC)
                                 for number, hero in enumerate(of_quality(quality))])


def cards(ids):
    return [{"cardID": id} for id in ids]


def hero_cards(*qualities):
    return cards(hero.id for quality in qualities for hero in of_quality(quality))


table("CardHandBookConfig.json", [{
    "lowCard": hero_cards(COMMON, FINE), "middleCard": hero_cards(RARE), "highCard": hero_cards(LEGENDARY, EPIC, RARE),  # all that the legendary altar gives
    "lowProps": cards(items.GEAR[COMMON] + items.GEAR[FINE]),
    "middleProps": cards(items.GEAR[LEGENDARY] + items.GEAR[EPIC] + items.GEAR[RARE]),
    "highProps": cards(items.GEMS[LEGENDARY]),
}])
