"""The rewards for levels, signing in, time online and the first days."""

from content.game import heroes, items
from content.game.items import DIAMOND_SIGN as DIAMONDS, GOLD_SIGN as GOLD_COINS, JADE_SIGN as JADE
from content.game.units import EPIC, FINE, LEGENDARY, RARE
from content.kit import *

LEVEL, SIGN_IN, ONLINE, LOGIN = 1, 2, 3, 4
MINUTE = 60

# By requirement: up to four rewards, each with its count.
REWARDS = {
    LEVEL: {
        2: {9300003: 1, GOLD_COINS: 3000, items.BREAD: 2},  # the line-up guide needs this hero
        5: {DIAMONDS: 50, items.GEAR[FINE][2]: 1, items.SKILL_ELIXIR: 1},
        10: {9300005: 1, DIAMONDS: 100, JADE: 100, items.SWEEP_TICKET: 10},
        15: {DIAMONDS: 120, items.POWER_STONE: 20, items.CHESTS[1]: 1},
        20: {DIAMONDS: 150, JADE: 200, items.REFRESH_STONE: 5, items.GEAR[RARE][2]: 1},
        30: {9902001: 1, DIAMONDS: 200, GOLD_COINS: 30000},
        40: {DIAMONDS: 300, items.CHESTS[2]: 1, items.GEMS[RARE][0]: 1},
        50: {heroes.UNIVERSAL: 1, DIAMONDS: 400, JADE: 600, items.POWER_STONE: 60},
        70: {DIAMONDS: 600, items.GEMS[EPIC][0]: 1, items.GOLD_HOARD: 10},
        90: {DIAMONDS: 1000, items.GEAR[LEGENDARY][0]: 1, items.GEMS[LEGENDARY][2]: 1},
    },
    SIGN_IN: {
        1: {GOLD_COINS: 5000, items.BREAD: 2},
        2: {DIAMONDS: 20, items.SWEEP_TICKET: 5},
        3: {JADE: 50, items.REFRESH_STONE: 2, items.FOODS[1]: 2},
        4: {GOLD_COINS: 10000, items.POWER_STONE: 5},
        5: {DIAMONDS: 40, items.TONIC: 1, items.SKILL_ELIXIR: 1},
        6: {JADE: 100, items.ROAST: 1, items.GEMS[FINE][1]: 1},
        7: {DIAMONDS: 100, items.CHESTS[1]: 1, items.BLANK_SHARD: 3},
    },
    ONLINE: {  # the wait since the one before
        2 * MINUTE: {GOLD_COINS: 2000, items.BREAD: 1},
        5 * MINUTE: {DIAMONDS: 10, items.SWEEP_TICKET: 2},
        10 * MINUTE: {GOLD_COINS: 6000, JADE: 20, items.FOODS[0]: 3},
        20 * MINUTE: {DIAMONDS: 30, items.POWER_STONE: 3, items.REFRESH_STONE: 1},
    },
    LOGIN: {
        1: {DIAMONDS: 100, GOLD_COINS: 10000, items.WELCOME_GIFT: 1},
        2: {9300002: 1, DIAMONDS: 100, items.ROAST: 1},
        3: {DIAMONDS: 150, items.CHESTS[1]: 1, items.SWEEP_TICKET: 10},
        4: {DIAMONDS: 150, JADE: 200, items.REFRESH_STONE: 3},
        5: {DIAMONDS: 200, items.POWER_STONE: 20, items.SILVER_ROD: 1},
        6: {DIAMONDS: 200, items.FEAST_HAMPER: 1, items.GEMS[RARE][2]: 1},
        7: {9901001: 1, DIAMONDS: 300, items.GEAR[EPIC][2]: 1, items.GOLD_HOARD: 2},
    },
}

table("ActivitieRewardConfig.json", [
    {"type": kind, "ID": id, "requirement": requirement,
     "rewards": [{"ID": reward, "num": count, "isHero": int(reward in heroes.BY_ID)} for reward, count in rewards.items()]}
    for kind, records in REWARDS.items() for id, (requirement, rewards) in enumerate(records.items(), 1)])

server_data("CurrencySigns.json", {GOLD_COINS: 1, DIAMONDS: 2, JADE: 4})

# Any source may add a scripted activity: {"campaign_id", "lua_path", "icon_path", "enable"}.
server_data("ScriptActivities.json", [])

texts({"ActivitieCharge_timeOver": "This event is over."})
