"""What the local server's players start with, and what the simulated ones say about themselves."""

from content.kit import *

server_data("Presets.json", {
    "new": {"gold": 5000, "diamond": 100, "sword": 1},
    "veteran": {"gold": 5_000_000, "diamond": 50_000, "prestige": 20_000, "jade": 8000, "sword": 60,
                "skill_potion": 300_000, "exp_potion": 2_000_000},
})

server_data("Signatures.json", [
    "One more stage, then bed.",
    "Looking for an active guild.",
    "I send stamina every day. Do you?",
    "Gone fishing.",
    "The dice owe me a legendary.",
    "Challenge me. I dare you.",
    "Saving up for a ten draw.",
    "Slow and steady.",
    "Meet me in the tavern.",
    "It was lag, I swear.",
    "Three stars or nothing.",
    "",
])
