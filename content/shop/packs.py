"""What money buys: the diamond packs, the month card, and a place in the charge ranking."""

from typing import NamedTuple

from content.game import heroes, items
from content.game.units import EPIC, LEGENDARY
from content.kit import *

DIAMONDS_PER_COIN, FIRST_TIME_FACTOR = 10, 3
MONTH_CARD_PRICE, MONTH_CARD_DAYS, MONTH_CARD_DIAMONDS = 25, 30, 100


class Pack(NamedTuple):
    name: str
    price: int
    bonus: int  # diamonds on top, from the second purchase on
    glyph: str
    tone: str


# By id, which is also the row's number in the table. The month card is 1.
PACKS = dict(enumerate([
    Pack("Handful", 6, 5, "cut-diamond", "green"),
    Pack("Pouch", 30, 30, "shiny-purse", "teal"),
    Pack("Casket", 68, 80, "gems", "blue"),
    Pack("Chest", 128, 180, "open-treasure-chest", "purple"),
    Pack("Wagon", 328, 600, "mine-wagon", "pink"),
    Pack("Hoard", 648, 1500, "crystal-cluster", "orange"),
], 2))

table("ChargeConfig.json", [
    {"ID": 1, "name": "Month Card", "price": MONTH_CARD_PRICE, "diamond": MONTH_CARD_PRICE * DIAMONDS_PER_COIN,
     "iconImage": "chargeCell_icon1.png", "iapID": "tarvel.month", "monthCard": 1},
    *[{"ID": id, "name": pack.name, "price": pack.price, "diamond": pack.price * DIAMONDS_PER_COIN * FIRST_TIME_FACTOR,
       "iconImage": f"chargeCell_icon{id}.png", "iapID": f"tarvel.{pack.name.lower()}", "monthCard": 0}
      for id, pack in PACKS.items()],
])
server_data("Charge.json", {"bonus": {id: pack.bonus for id, pack in PACKS.items()},
                            "month_card_days": MONTH_CARD_DAYS, "month_card_diamonds": MONTH_CARD_DIAMONDS})


def tier(first, last, hero_ids, goods, shards):
    def stacks(counts):
        return [{"id": id, "overlap_count": count} for id, count in counts.items()]
    return {"level_lower_bound": first, "level_upper_bound": last,
            "award": {"hero": [{"pro_id": id} for id in hero_ids], "item": stacks(goods), "chip": stacks(shards)}}


server_data("ChargeRanking.json", {
    "title_res": "NewServerCharge_title.png",
    "top_title": "Every diamond that you buy is a credit. Prizes come by mail.",
    "bottom_title": "Spend your credits: your rank stays the same.",
    "cr_info": [
        tier(1, 1, [9400002, heroes.UNIVERSAL], {items.GEAR[LEGENDARY][0]: 1, items.POWER_STONE: 100}, {}),
        tier(2, 3, [9400001], {items.GEAR[EPIC][5]: 1, items.POWER_STONE: 50}, {items.GEAR_FRAGMENTS[LEGENDARY][0]: 20}),
        tier(4, 10, [], {items.CHESTS[1]: 1, items.GOLD_HOARD: 3, items.POWER_STONE: 20}, {items.HERO_FRAGMENTS[EPIC][4]: 10}),
    ],
    "exchange_pack": [{"item_id": chest, "credit_required": credits} for chest, credits in zip(items.CHESTS, (60, 300, 1000))],
})
