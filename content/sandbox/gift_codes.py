"""The codes that the settings pop-up redeems, each once for a player. They are matched in upper case."""

from content.kit import *

server_data("GiftCodes.json", {
    "WELCOME": {"gold": 20000, "diamond": 100},
    "SWORDS": {"sword": 5, "stamina": 30},
    "PATRON": {"diamond": 500, "charged_diamonds": 500},
})
