"""What the local server's arena offers for prestige, and the prizes that a won battle shows as missed."""

from content.game import items
from content.kit import *

server_data("Arena.json", {
    # "grade" is the lowest arena grade that may take it, from 0; "ilt_type" 1 is daily, 2 once.
    "exchange": [
        {"award_id": 1, "item": items.ROAST, "count": 2, "prestige": 30, "ilt_type": 1, "limit": 5, "grade": 0},
        {"award_id": 2, "item": items.TONIC, "count": 1, "prestige": 40, "ilt_type": 1, "limit": 5, "grade": 0},
        {"award_id": 3, "item": items.POWER_STONE, "count": 1, "prestige": 60, "ilt_type": 1, "limit": 3, "grade": 2},
        {"award_id": 4, "item": items.REFRESH_STONE, "count": 1, "prestige": 80, "ilt_type": 1, "limit": 2, "grade": 5},
        {"award_id": 5, "item": items.SKILL_ELIXIR, "count": 1, "prestige": 150, "ilt_type": 2, "limit": 1, "grade": 10},
        {"award_id": 6, "item": items.GOLD_HOARD, "count": 1, "prestige": 300, "ilt_type": 2, "limit": 1, "grade": 15},
        {"award_id": 7, "item": items.DIAMOND_PURSE, "count": 1, "prestige": 500, "ilt_type": 2, "limit": 1, "grade": 20},
        {"award_id": 8, "item": items.BLANK_SHARD, "count": 1, "prestige": 900, "ilt_type": 2, "limit": 1, "grade": 25},
    ],
    "missed": [items.POWER_STONE, items.TONIC, items.ROAST, items.REFRESH_STONE],
})
