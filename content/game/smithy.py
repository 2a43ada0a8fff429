"""What it costs and brings to upgrade, power up, socket, combine and sell."""

from content.kit import *

from .attributes import NAMES as ATTRIBUTE_NAMES, NUMBERS, WORTH
from .items import GEMS, NAMES, ORES, POWER_STONE, QUALITY_OF, TOP_UP_LEVEL
from .units import DIAMONDS, GOLD_COINS, QUALITIES, tidy

TOP_POWER_UP = 10
STONES = 3  # the currency of a power-up
CERTAIN = 10000  # chances and shares are in hundredths of a percent


def upgrade_exp(level, quality):
    return tidy((20 + 6 * level + 0.3 * level ** 2) * (1 + quality) / 2)


def upgrade_cost(level, quality):
    total = sum(upgrade_exp(earlier, quality) for earlier in range(1, level))
    return {"need": upgrade_exp(level, quality), "total": total, "offer": 30 * quality ** 2 + total * 4 // 5,
            "costtype": GOLD_COINS, "costvalue": tidy(upgrade_exp(level, quality) * 4)}


table("EquipGrowUpCostToJson.json", {level: {quality: upgrade_cost(level, quality) for quality in QUALITIES}
                                     for level in range(1, max(TOP_UP_LEVEL.values()) + 1)})

# Each upgrade adds a tenth of the base value; "growup" is in hundred-thousandths, "orig" in tenths.
table("EquipGrowUpToJson.json", {kind: {
    NUMBERS[name]: {"descrip": ATTRIBUTE_NAMES[name],
                    **{quality: {"growup": 10000, "weight": 1, "orig": worth * quality * 50} for quality in QUALITIES}}
    for name, worth in WORTH.items()} for kind in (1, 2)})

# Element damages use attribute numbers 1 to 8, and the smithy previews one level past the top.
table("PowerUpEquip.json", {quality: {number: {level: 2000 * level + 100 * level ** 2 for level in range(TOP_POWER_UP + 2)}
                                      for number in sorted({*range(1, 9), *(NUMBERS[name] for name in WORTH)})}
                            for quality in QUALITIES})

table("PowerUpCost.json", {quality: {level: {
    "cost": (level * (quality + 1) + 1) // 2, "type": STONES,
    "success": min(CERTAIN, CERTAIN - 600 * (level - 3)), "killdown": max(0, 400 * (level - 7)),
} for level in range(1, TOP_POWER_UP + 1)} for quality in QUALITIES})

table("equipDropRandomTable.json", [{"valueType": quality, "powerLevel": level, "sellPrice": 100 * quality ** 3 + 200 * quality * level}
                                    for quality in QUALITIES for level in range(TOP_POWER_UP + 1)])

table("addholecost.json", {quality: {1: {"costType": GOLD_COINS, "costValue": 1000 * quality},
                                     2: {"costType": GOLD_COINS, "costValue": 5000 * quality},
                                     3: {"costType": DIAMONDS, "costValue": 20 * quality}} for quality in QUALITIES})
table("removeDiamondCost.json", {quality: {"costType": GOLD_COINS, "costValue": 500 * quality} for quality in QUALITIES})


def recipe(number, source, target):
    """Two more of the same quality make it certain."""
    return {"idx": number, "sourceid": source, "sourcedes": NAMES[source], "targetid": target, "targetdes": NAMES[target],
            "costtype": GOLD_COINS, "costval": 500 * QUALITY_OF[source] ** 2, "baseper": 3000,
            "-3": 200, "-2": 600, "-1": 1500, "0": 3500, "1": 5000, "2": 6000, "3": 7000}


CHAINS = [*zip(*GEMS.values()), [*ORES, POWER_STONE]]
table("combineToJson.json", [recipe(number, *step) for number, step in
                             enumerate((step for chain in CHAINS for step in zip(chain, chain[1:])), 1)])
