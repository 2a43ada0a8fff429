"""The codes that the settings pop-up redeems, each once for a player. They are matched in upper case."""

from content.kit import *

server_data("GiftCodes.json", {
    "WELCOME": {"gold": 20000, "diamond": 100},
    "SWORDS": {"sword": 5, "stamina": 30},
    "PATRON": {"diamond": 500, "charged_diamonds": 500},
    # Three levels from the first, bread onto a stack, a cap, a hero and the Oracle's robe of either sex.
    "TREASURE": {"exp": 300, "gold": 100, "items": [{"id": 400014, "count": 2}, 100102], "heroes": [9100002],
                 "avatar_parts": [700209, 710209]},
    "SHARDS": {"items": [{"id": 603000, "count": 3}], "avatar_parts": [700210, 710210]},
})
