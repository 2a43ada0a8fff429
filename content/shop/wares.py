"""What the three stores sell. Only the local server reads this."""

from content.game import heroes, items
from content.game.units import COMMON, DIAMONDS, EPIC, FINE, GOLD_COINS, LEGENDARY, RARE
from content.kit import *


def ware(id, count, currency, cost, **terms):
    """Terms: `daily` purchases (else no limit), `per_vip_level` more of them, `rise` of the price with each,
    `sale` in percent of the price, `today_only`."""
    return {**items.drop(id, count), "currency": currency, "cost": cost, **terms}


def for_gold(id, cost, count=1, **terms):
    return ware(id, count, GOLD_COINS, cost, **terms)


def for_diamonds(id, cost, count=1, **terms):
    return ware(id, count, DIAMONDS, cost, **terms)


# In the order of the shelves: six to a row, four rows to a page. The refill pop-up sells the first roast and tonic.
SHELVES = [
    for_gold(items.REED_ROD, 500),
    for_diamonds(items.SILVER_ROD, 40),
    for_diamonds(items.ROAST, 30, daily=3, per_vip_level=1, rise=10),
    for_diamonds(items.TONIC, 20, daily=3, per_vip_level=1, rise=10),
    for_diamonds(items.DUEL_WRIT, 60, daily=2, per_vip_level=1),
    for_diamonds(items.GOLD_HOARD, 50, daily=2, per_vip_level=2, rise=10),

    for_gold(items.SWEEP_TICKET, 3000, 5, daily=4, rise=1000),
    for_diamonds(items.POWER_STONE, 40, 10),
    for_diamonds(items.REFRESH_STONE, 15),
    for_diamonds(items.SKILL_ELIXIR, 30, sale=80),
    for_diamonds(items.BOUNTY_SCROLL, 30, daily=3),
    for_diamonds(items.NAME_QUILL, 200),

    *[for_gold(gem, 4000, daily=3) for gem in items.GEMS[COMMON]],
    for_gold(items.CRYSTALS[0], 1500, 3),

    for_gold(items.CHESTS[0], 12000, daily=2),
    for_diamonds(items.CHESTS[1], 150),
    for_diamonds(items.CHESTS[2], 800, daily=1, sale=75, today_only=True),
    for_diamonds(items.FEAST_HAMPER, 120, sale=90),
    for_gold(items.FOODS[0], 800),
    for_diamonds(items.WISP_LANTERN, 480, daily=1),

    for_gold(items.DIAMOND_PURSE, 80000, daily=2, rise=40000, sale=50, today_only=True),
]


def pool(ids, jade, count=1, stock=1):
    return [{**items.drop(id, count), "cost": jade, "stock": stock} for id in ids]


def hero_ids(quality):
    return [hero.id for hero in heroes.of_quality(quality)]


# One offer is drawn from each pool.
MYSTERY_HEROES = [
    pool(hero_ids(EPIC), 900),
    pool(hero_ids(RARE), 150),
    pool(items.HERO_FRAGMENTS[EPIC][::2], 140, 5, stock=2),
    pool(items.HERO_FRAGMENTS[EPIC][1::2], 140, 5, stock=2),
    pool(items.HERO_FRAGMENTS[RARE], 45, 3, stock=3),
    pool(hero_ids(FINE), 30),
    pool([heroes.UNIVERSAL], 600) + pool([items.BLANK_SHARD], 180, 5),
]
MYSTERY_ITEMS = [
    pool(items.GEAR[EPIC], 700),
    pool(items.GEAR[RARE], 120),
    pool(items.GEAR_FRAGMENTS[LEGENDARY], 200, 5, stock=2),
    pool(items.GEAR_FRAGMENTS[EPIC], 110, 5, stock=2),
    pool(items.GEMS[RARE], 90, stock=2) + pool(items.GEMS[FINE], 30, stock=3),
    pool(items.CRYSTALS, 40, 3, stock=3) + pool([items.QUICKSILVER], 100, stock=2),
    pool(items.SIGILS.values(), 25, 2, stock=3),
]

server_data("Stores.json", {
    "normal": sorted(({**ware, "place": place} for place, ware in enumerate(SHELVES)), key=lambda ware: ware["id"]),
    "mystery_heroes": MYSTERY_HEROES,
    "mystery_items": MYSTERY_ITEMS,
    "refresh_stone": items.REFRESH_STONE,
})

common({
    "shop_promotion.png": art.tag("", "red", size=(68, 22)),
    "shop_timeLimit.png": art.tag("", "purple", size=(68, 22)),
    "shop_emptyTag.png": art.tag("SOLD OUT", "night", size=(84, 26)).rotated(12),
})
texts({"shop_promotion": "Sale"})
