"""The player's own progress and running costs: levels, VIP, bag pages, guilds, names."""

from content.kit import *

from . import heroes, items
from .attributes import attribute_set, bonus
from .units import DIAMONDS, EPIC, GOLD_COINS, LEGENDARY, RARE, TOP_LEVEL, tidy

MISSION_STAMINA = 5


def exp_to_leave(level):
    return tidy(40 + 20 * level + 2 * level ** 2)


table("userGrowUpToJson.json", {level: {
    "exp": exp_to_leave(level), "total_exp": sum(map(exp_to_leave, range(1, level))),
    "add_stamina": 10 + level // 5, "total_stamina": 59 + level,
    "propertyID": attribute_set(1000000 + level, bonus(2 * level, "hp", "ad")), "WhacAMoleUI": 400 + 100 * level,
} for level in range(1, TOP_LEVEL + 1)})

table("BaseCostToJson.json", {
    "stamina_resume": 5, "energy_resume": 15,  # minutes a point
    "adv_cost": MISSION_STAMINA, "tavern_cost": 1, "spvp_cost": 2, "fish_cost": 2, "cleanup_cost": 1,
    "quecent_percent": 0, "gold_percent": 6000, "giftstamina": 2, "maxgiftnum": 20,
    "arena_regex": "Spend energy to face a rival of your own strength. Wins raise your grade, and higher grades pay better.",
})

table("equipBagSellingConfig.json", [{"page": page, "currency": GOLD_COINS if page <= 3 else DIAMONDS,
                                      "price": 5000 * page if page <= 3 else 25 * page} for page in range(1, 11)])


# VIP

VIP_DIAMONDS = [0, 60, 300, 1000, 2000, 5000, 10000, 20000, 40000, 70000, 100000]
SPECIAL_REFRESH_VIP, TRIPLE_SPEED_VIP = 3, 2


def vip(level, diamonds):
    sweeps = 3 if level == 0 else 5 if level < 4 else 10
    perks = [f"Stamina limit +{2 * level}"] * (level > 0) + [f"Sweep up to {sweeps} times at once"]
    perks += ["Triple battle speed"] * (level >= TRIPLE_SPEED_VIP) + [f"Daily refills in the store +{level}"] * (level > 0)
    return {"level": level, "needDiamond": diamonds, "extraMaxEnergy": 2 * level, "cleanupTimes": sweeps,
            "unlock3xSpeed": int(level >= TRIPLE_SPEED_VIP), "refreshNormalCurrency": DIAMONDS, "refreshNormalCost": 20,
            "refreshSpecialAble": int(level >= SPECIAL_REFRESH_VIP), "refreshSpecialCurrency": DIAMONDS, "refreshSpecialCost": 100,
            "description": "\n".join(perks), "colorText": "\n".join(perks)}


def vip_gift(level):
    """Number 0 is the gift for the first charge."""
    def award(id, count=1):
        return {"type": int(id in heroes.BY_ID), "ID": id, "num": count}
    gear = items.GEAR[RARE if level < 3 else EPIC if level < 7 else LEGENDARY]
    hero = heroes.of_quality(EPIC)[-1 - level // 2].id if level % 2 == 0 else heroes.UNIVERSAL
    return {"VIPNum": level, "award": [award(hero), award(gear[level % len(gear)]), award(items.POWER_STONE, 10 + 10 * level),
                                       award(items.GOLD_HOARD, 1 + level), award(items.DIAMOND_PURSE, 1 + level // 2)]}


table("VIPConfig.json", [vip(level, diamonds) for level, diamonds in enumerate(VIP_DIAMONDS)], key="level")
table("ChargeFirstConfig.json", [vip_gift(level) for level in range(len(VIP_DIAMONDS))])
table("SoulBoxConfig.json", {"visibleVipLevel": 3, "enableVipLevel": 5})

table("GuildConfig.json", {"createCostType": DIAMONDS, "createCostValue": 200, "arrayLevels": [{
    "level": level, "maxPlayer": 15 + 5 * level, "upgradtNeddCredits": 500 * level ** 2,
    "contributions": [{"type": GOLD_COINS, "value": 10000, "contribution": 10, "guildCredits": 10},
                      {"type": DIAMONDS, "value": 20, "contribution": 40, "guildCredits": 40},
                      {"type": DIAMONDS, "value": 100, "contribution": 250, "guildCredits": 250}],
} for level in range(1, 8)]})


# Words

table("randomToJson.json", {
    "prename": "Ash Briar Cinder Dawn Dusk Elm Fern Flint Frost Gale Gold Hazel Iron Ivy Jade Lark Mist Moon Moss Oak "
               "Rain Raven Reed Rook Rose Rune Sky Star Storm Sun Thorn Wolf".split(),
    "lastname": "bane blade bloom bow brook claw crest dale fall fang fell fire foot hart helm leaf mane mere moor "
                "shade song spur step vale ward wick wing wood".split(),
})
table("StopWordsConfig.json", [{"key": form[0], "word": form} for word in ("idiot", "moron", "stupid", "scammer", "goldseller")
                               for form in (word, word.title(), word.upper())])

table("BattleFailPromptConfig.json", [{"ID": number, "describe": text} for number, text in enumerate([
    "Level up your heroes, then try again.",
    "Evolving a hero raises its level cap.",
    "Fill all five equipment places.",
    "The smith can upgrade your equipment.",
    "An empty skill slot wins no battles.",
    "Skill potion makes skills hit harder.",
    "Gems add strength to any equipment.",
    "Link companions for extra attributes.",
    "Spend your stars on books in the church.",
    "A different line-up order may turn the tide.",
])], key="ID")

# The features that read these tables fill them, each from its own folder.
for _name in ["ActivitieRewardConfig", "BattleWordBarrageConfig", "BeginnerGuideConfig", "CfgVersion",
              "ChargeConfig", "DialogueConfig", "FishConfig", "FunctionUnlockConfig", "HelpInfoConfig",
              "RewardsConfig", "RewardsSubTaskConfig", "StoryConfig", "WhacAmoleConfig"]:
    table(f"{_name}.json", [])
table("PvpTavern.json", {})
texts({}, file="StringDownRes.json")
