"""What the code relies on in the tables. A table that its feature has left empty passes."""

import re
from collections import Counter

from content.kit import *

from .attributes import ELEMENTS, NUMBERS
from .skills import BACKPACK, LOCKED_SLOT, NORMAL_ATTACKS, OPEN_SLOT

for _table, _field, _target, _key in [
    ("HeroConfig.json", "halfImage", "res/BossHead/%s", None), ("HeroConfig.json", "iconImage", "res/CardImage/Card/%s", None),
    ("MonsterConfig.json", "headImage", "res/BossHead/%s", None), ("MonsterConfig.json", "cardImage", "res/CardImage/Card/%s", None),
    ("HeroConfig.json", "sound0", "sound", None), ("EquipConfig.json", "icon", "frame", None),
    ("SkillConfig.json", "iconImage", "frame", None), ("SkillConfig.json", "aniID", "SkillAniConfig2.json", "ID"),
    ("SkillConfig.json", "nextSkillID", "SkillConfig.json", "ID"), ("SkillAniConfig2.json", "buffID", "SkillBuffConfig.json", "ID"),
    ("HeroLinkConfig.json", "requireLinkHeroes", "HeroConfig.json", "id"), ("HeroAlchemyConfig.json", "toHeroes", "HeroConfig.json", "id"),
    ("ChurchBreakToJson.json", "newid", "HeroConfig.json", "id"), ("combineToJson.json", "targetid", "EquipConfig.json", "ID"),
]:
    reference(_table, _field, _target, _key)


def column(game, name, field):
    return [row.get(field, 0) for row in game.rows(name)]


def lacking(what, wanted, present):
    if missing := sorted(set(wanted) - set(present)):
        yield f"{what} lacks {', '.join(map(str, missing[:8]))}"


def each(table, rows, name, rule, holds):
    """A message for each row of `table` that breaks the rule, which it names by its field `name`."""
    return (f'{table}, "{name}" {row.get(name)}: {rule}' for row in rows if not holds(row))


@check
def fixed_ids_exist(game):
    for name, field, ids in [
        ("HeroConfig.json", "id", [9300040, 9900001, 9901001, 9902001, 9700001]),
        ("ChurchBreakToJson.json", "id", [9300040, 9900001, 9901001, 9902001]),
        ("EquipConfig.json", "ID", [400030, 400102, 400103, 400104, 400105]),
        ("EquipConfig.json", "abylityType", [1, 6, 7, 14, 17, 20, 21, 22, 23, 29, 30]),
        ("SkillConfig.json", "ID", NORMAL_ATTACKS), ("SkillBuffConfig.json", "ID", [0]),
        ("BattleFailPromptConfig.json", "ID", range(10)), ("BeginnerGuideConfig.json", "ID", [21]),
        ("WhacAmoleConfig.json", "ID", range(1, 7)), ("FishConfig.json", "ID", [2]),
    ]:
        if game.rows(name):
            yield from lacking(f'"{field}" in {name}', ids, column(game, name, field))
    love_sets = [str(first + step) for first in (1100000, 1100100, 1100200) for step in range(10)]
    yield from lacking("baseAttr.json", love_sets, game.table("baseAttr.json")["data"])
    if not game.table("DropList.json").get("1000024"):
        yield "DropList.json: the drop list 1000024 is empty"


@check
def element_texts_take_one_real(game):
    for name in ELEMENTS:
        if not re.fullmatch(r"[^%]*%[.\d]*f[^%]*", game.table("StringCN.json")[name].replace("%%", "")):
            yield f'StringCN.json: the text "{name}" must hold exactly one %f'


@check
def ladders_have_no_gaps(game):
    for name, field, first in [("HeroLevelConfig.json", "level", 1), ("HeroLoveLevelConfig.json", "level", 1),
                               ("HeroResearchExpConfig.json", "ID", 1), ("FeedAchievementConfig.json", "level", 1),
                               ("ChurchToJson.json", "index", 1), ("VIPConfig.json", "level", 0),
                               ("ChargeFirstConfig.json", "VIPNum", 0)]:
        numbers = column(game, name, field)
        yield from lacking(f'"{field}" in {name}', range(first, first + len(numbers)), numbers)

    levels, total = game.table("userGrowUpToJson.json"), 0
    for level in range(1, len(levels) + 1):
        row = levels.get(str(level), {})
        if row.get("total_exp") != total or not row.get("WhacAMoleUI"):
            yield f'userGrowUpToJson.json, level {level}: needs "total_exp" {total} and a "WhacAMoleUI"'
        total += row.get("exp", 0)
    *below_cap, cap = game.rows("HeroLevelConfig.json")
    if cap["needExp"] or not all(row["needExp"] for row in below_cap) or cap["haveTotalExp"] >= 2 ** 31:
        yield "HeroLevelConfig.json: only the last level may have no \"needExp\", and its \"haveTotalExp\" must fit 31 bits"
    total = 0
    for row in sorted(game.rows("HeroLoveLevelConfig.json"), key=lambda row: row["level"]):
        # A hero starts at love level 1; each later row spans the experience from the level before it.
        total += row["LoveNeedExp"] if row["level"] > 1 else 0
        if row["LoveHaveTotalExp"] != total:
            yield f'HeroLoveLevelConfig.json, "level" {row["level"]}: "LoveHaveTotalExp" must be {total}'
    diamonds = column(game, "VIPConfig.json", "needDiamond")
    if diamonds != sorted(set(diamonds)):
        yield "VIPConfig.json: each level's \"needDiamond\" must be more than the one before"


@check
def skills_have_nine_chained_levels(game):
    rows = [row for row in game.rows("SkillConfig.json") if row["ID"] not in NORMAL_ATTACKS]
    yield from (f"SkillConfig.json: the skill family {family} has {count} levels, not 9"
                for family, count in Counter(row["ID"] // 100 for row in rows).items() if count != 9)
    yield from each("SkillConfig.json", game.rows("SkillConfig.json"), "ID", 'needs an "aniID"', lambda row: row.get("aniID"))
    yield from each("SkillConfig.json", rows, "ID", "its next level must be in its family, and level 9 the last",
                    lambda row: row["nextSkillID"] // 100 == (row["ID"] // 100 if row["level"] < 9 else 0))
    if sum(row["skillType"] == BACKPACK and row["level"] == 1 for row in rows) > 30:
        yield "SkillConfig.json: the skill backpack holds at most 30 skills"


@check
def heroes_are_complete(game):
    heroes, sets = game.rows("HeroConfig.json"), game.table("baseAttr.json")["data"]
    paths = {(row["quality"], row["career"]): row["evolutionLevels"] for row in game.rows("HeroEvolutionConfig.json")}
    skills = {OPEN_SLOT, LOCKED_SLOT, *column(game, "SkillConfig.json", "ID")}
    linked, fed = column(game, "HeroLinkConfig.json", "id"), column(game, "FeedHeroConfig.json", "heroID")
    legends, feed_ids = column(game, "ChurchBreakToJson.json", "newid"), Counter(hero["feedID"] for hero in heroes)
    for rule, holds in [
        ("needs its attribute sets", lambda hero: {str(hero["propertyId"]), str(hero["lvUpPropertyId"])} <= sets.keys()),
        ("names an unknown skill", lambda hero: set(hero["defaultSkillsId"]) <= skills),
        ("needs an evolution path", lambda hero: paths.get((hero["quality"], hero["career"]))),
        ("needs a link row", lambda hero: hero["id"] in linked),
        ("needs a feed id of its own", lambda hero: feed_ids[hero["feedID"]] == 1),
        ("needs a feed row", lambda hero: hero["quality"] < 3 or hero["id"] in fed),
        ("must come from a breakthrough", lambda hero: hero["quality"] < 5 or hero["id"] in legends),
    ]:
        yield from each("HeroConfig.json", heroes, "id", "this hero " + rule, holds)

    careers, qualities = {hero["career"] for hero in heroes}, {hero["quality"] for hero in heroes}
    yield from (f"HeroEvolutionConfig.json lacks the path of quality {quality} and career {career}"
                for quality in sorted(qualities) for career in sorted(careers) if not paths.get((quality, career)))
    steps = [step for path in paths.values() for step in path]
    yield from each("HeroEvolutionConfig.json", steps, "level", "skill slots open at evolution steps 5 and 10",
                    lambda step: bool(step["unlockSkillPos"]) == (step["level"] in (5, 10)))
    yield from each("HeroEvolutionConfig.json", steps, "level", "an evolution step names each need once",
                    lambda step: len({need["itemID"] for need in step["needItems"]}) == len(step["needItems"]))


@check
def lists_fit_their_screens(game):
    for name, id, field, sizes in [
        ("HeroLinkConfig.json", "id", "requireLinkHeroes", (0, 2)), ("HeroLinkConfig.json", "id", "linkAdditionals", range(4)),
        ("HeroResearchExpConfig.json", "ID", "costItems", range(5)), ("HeroAlchemyConfig.json", "ID", "toHeroes", (4,)),
        ("ChargeFirstConfig.json", "VIPNum", "award", range(6)), ("ActivitieRewardConfig.json", "ID", "rewards", range(5)),
    ]:
        yield from each(name, game.rows(name), id, f'"{field}" in {name} must hold {" or ".join(map(str, sizes))} entries',
                        lambda row: len(row.get(field, [])) in sizes)
    yield from each("HeroAlchemyConfig.json", game.rows("HeroAlchemyConfig.json"), "ID", "alchemy costs gold or diamonds",
                    lambda row: row["costCurrency"] in (1, 2))
    yield from each("RewardsConfig.json", game.rows("RewardsConfig.json"), "id", "a task needs an award",
                    lambda row: any(row.get(f"awardItemID{k}") for k in (1, 2, 3)))
    products = game.rows("ChargeConfig.json")
    if products and sum(bool(product.get("monthCard")) for product in products) != 1:
        yield "ChargeConfig.json needs exactly one month card"
    if sum(not product.get("monthCard") for product in products) > 6:
        yield "ChargeConfig.json holds at most six packs besides the month card, since its list does not scroll"


@check
def items_are_complete(game):
    items, sets = game.rows("EquipConfig.json"), game.table("baseAttr.json")["data"]
    percents, costs = game.table("PowerUpEquip.json"), game.table("EquipGrowUpCostToJson.json")
    levels = {"0", *game.table("PowerUpCost.json")["1"]}
    equipment, gems = ([row for row in items if row["type"] == kind] for kind in (1, 2))

    def has_power_up_rows(row):
        names = [*sets[str(row["propertyId"])], *sets[str(row["extraproperty"])]]
        numbers = {*range(1, 9), *(NUMBERS[name] for name in names if name in NUMBERS)}
        # Two screens pass an item type, 1 to 3, as the quality.
        return all(levels <= percents.get(str(quality), {}).get(str(number), {}).keys()
                   for quality in {1, 2, 3, row["quality"]} for number in numbers)

    yield from each("EquipConfig.json", equipment, "ID", "PowerUpEquip.json must cover its attributes", has_power_up_rows)
    yield from each("EquipConfig.json", equipment, "ID", "equipment has at most three base attributes",
                    lambda row: len(sets[str(row["propertyId"])]) <= 3)
    yield from each("EquipConfig.json", equipment + gems, "ID", "needs an upgrade cost for each level, and a gem for level 1",
                    lambda row: all(str(row["quality"]) in costs.get(str(level), {})
                                    for level in range(1, max(row["maxLevel"], row["type"] == 2) + 1)))
    yield from each("EquipConfig.json", gems, "ID", "gems must not stack", lambda row: not row.get("overlap"))
    fragments, pieces = [row["ID"] for row in items if row.get("abylityType") in (20, 21)], column(game, "PieceCollectionConfig.json", "ID")
    yield from lacking("PieceCollectionConfig.json", fragments, pieces)
    yield from lacking("EquipConfig.json", pieces, fragments)


@check
def drops_and_missions_resolve(game):
    items, heroes = set(column(game, "EquipConfig.json", "ID")), set(column(game, "HeroConfig.json", "id"))
    monsters, lists, world = column(game, "MonsterConfig.json", "ID"), game.table("DropList.json"), game.table("worldMapToJson.json")
    yield from each("DropList.json", [drop for drops in lists.values() for drop in drops], "id", "a drop list names something unknown",
                    lambda drop: drop["id"] in (heroes if drop.get("type") else items))
    yield from each("worldMapToJson.json", world["mission"], "id", "a mission's picture must be a monster, and its drops known",
                    lambda row: row["picName"] in monsters and set(row["droplist"]) <= items and set(row["dropMonsterList"]) <= heroes)
    places = Counter((row["parent"], row["index"], row["degree"]) for row in world["mission"])
    wanted = Counter((stage["id"], index + 1, degree) for stage in world["stage"] for index in range(stage["missionnum"]) for degree in (1, 2, 3))
    yield from (f"worldMapToJson.json: dungeon {dungeon} must have mission {index} at difficulty {degree} exactly once, or not count it"
                for dungeon, index, degree in (places - wanted) + (wanted - places))
    prizes = [id for name, id in game.table("PvpTavern.json").items() if name.endswith("_award")]
    chests = [stage[f"box{box}"] for stage in world["stage"] for box in (1, 2, 3)]
    yield from lacking("DropList.json", map(str, prizes + chests), lists)
    yield from each("EquipConfig.json", [row for row in game.rows("EquipConfig.json") if row.get("abylityType") == 26], "ID",
                    "no mission drops this material", lambda row: row.get("abylityArgs"))


@check
def the_code_finds_what_it_names(game):
    if not game.has_text("1"):
        yield 'StringCN.json lacks the text "1"'
    features = [1, 3, 4, 5, 6, 7, 9, 10, 11, *range(13, 29)]
    yield from lacking('"ID" in FunctionUnlockConfig.json', features, column(game, "FunctionUnlockConfig.json", "ID"))
    refresh = [row for row in game.rows("EquipConfig.json") if row["ID"] == 400030]
    if refresh and refresh[0].get("abylityType") != 23:
        yield "EquipConfig.json, ID 400030: the refresh stone needs \"abylityType\" 23"
    # The lesson that claims level reward 1 shows the level list at its first row.
    level_rewards = sorted((row for row in game.rows("ActivitieRewardConfig.json") if row["type"] == 1),
                           key=lambda row: (row.get("requirement", 0), row["ID"]))
    if [row["ID"] for row in level_rewards[:1]] != [1]:
        yield "ActivitieRewardConfig.json needs the level reward 1, the first of the level rewards, which the lesson hands out"
    ratings = ["sss", "ss", "s", "s-", "aaa", "aa", "a", "a-", "b", "c"]
    qualities = {row["quality"] for row in game.rows("HeroConfig.json")}
    frames = [*(f"common_heroRating_{rating}.png" for rating in ratings), "noIcon.png",
              *(f"common_heroCardBack{quality}.png" for quality in sorted(qualities)),
              "common_heroCard3S.png", "common_heroCard4S.png", "common_heroCard5S.png"]
    yield from (f'no sheet has the frame "{frame}"' for frame in frames if not game.has_frame(frame))


@check
def heads_and_cards_are_single_pictures(game):
    """A lone picture is found by its sheet, whose only frame must be named like the picture."""
    for name, field, folder in [("HeroConfig.json", "halfImage", "res/BossHead/"), ("HeroConfig.json", "iconImage", "res/CardImage/Card/"),
                                ("MonsterConfig.json", "headImage", "res/BossHead/"), ("MonsterConfig.json", "cardImage", "res/CardImage/Card/")]:
        yield from each(name, game.rows(name), "id" if name == "HeroConfig.json" else "ID", f'needs a "{field}"',
                        lambda row: row.get(field))
        for picture in sorted({row[field] for row in game.rows(name) if row.get(field)}):
            sheet = game.sheets.get(folder + re.sub(r"\.png$", "", picture) + ".plist")
            if not picture.endswith(".png") or not sheet or list(sheet.frames) != [picture]:
                yield f'{name}: "{field}" {picture} needs {folder}{picture} with a sheet holding just the frame {picture}'


@check
def servers_lists_fit_the_tables(game):
    server = {path: document.value for path, document in game.documents.items() if path.startswith("server/")}
    monsters = {row["ID"]: row for row in game.rows("MonsterConfig.json")}
    for rival in server.get("server/MatchBoard.json", {}).get("rivals", []):
        card = monsters.get(rival["id"], {}).get("cardImage", "")
        if not game.sheets.get("res/CardImage/Card/" + re.sub(r"\.png$", ".plist", card)):
            yield f"server/MatchBoard.json: the rival {rival['id']} must be a monster of MonsterConfig.json with a card sheet"
    tasks = {str(row["id"]) for row in game.rows("RewardsConfig.json")}
    for id, task in server.get("server/Bounties.json", {}).get("tasks", {}).items():
        if id not in tasks or not 1 <= len(task["conditions"]) <= 4:
            yield f"server/Bounties.json, task {id}: needs a row in RewardsConfig.json and 1 to 4 sub-tasks"
    tavern = game.table("PvpTavern.json")
    yield from (f'PvpTavern.json needs the drop list "{prize}"' for prize in ("first_award", "second_award", "third_award")
                if tavern and not tavern.get(prize))
