"""The bounty tasks: what each asks and pays, and how the local server counts the conditions."""

from content.game import items
from content.kit import *

# A condition's kind. The game shows 3 in minutes, and tells 4 and 6 to 9 only back in the tavern.
CHAT, BEFRIEND, MINUTES, STAGES, GIFT, ARENA, CHALLENGES, DRAWS, UPGRADES, FEEDS = range(1, 11)

# The channel of a chat condition, as the game colours it, and the chat channel that the server counts.
CHANNELS = {1: 4, 2: 6, 3: 3}  # world, tavern, guild

SUB_TASKS = [
    # id, kind, title, description, channel, words, steps
    (101, CHAT, "Spread the word", 'Say "Cheers" in the world chat.', 1, "Cheers", 1),
    (102, CHAT, "Tavern talk", 'Say "Bottoms up" in the tavern chat.', 2, "Bottoms up", 1),
    (103, BEFRIEND, "New faces", "Make a new friend.", 0, "", 1),
    (104, MINUTES, "Stay a while", "Play for ten minutes.", 0, "", 10),
    (105, STAGES, "Road work", "Win three stages of the campaign.", 0, "", 3),
    (106, GIFT, "Good neighbour", "Send stamina to a friend.", 0, "", 1),
    (107, ARENA, "Show of strength", "Fight two battles in the arena.", 0, "", 2),
    (108, CHALLENGES, "Tavern brawler", "Challenge two players in the tavern.", 0, "", 2),
    (109, DRAWS, "Fresh recruits", "Draw a hero card.", 0, "", 1),
    (110, UPGRADES, "Sharpen up", "Upgrade a piece of equipment twice.", 0, "", 2),
    (111, FEEDS, "Full bellies", "Feed a hero.", 0, "", 1),
    (112, MINUTES, "Regular", "Play for twenty minutes.", 0, "", 20),
]

TASKS = [
    # id, name, minutes, number, awards, conditions, comes back when claimed
    (1, "The Thirsty Patron", 60, 101, [(items.GOLD_POUCH, 2), (items.BREAD, 2)], [101, 103, 104], False),
    (2, "Rats in the Cellar", 90, 102, [(items.POWER_STONE, 3)], [105, 108], False),
    (3, "The Bard's Request", 45, 103, [(items.SKILL_ELIXIR, 1), (items.GOLD_POUCH, 1)], [102, 106, 111], False),
    (4, "A Test of Mettle", 120, 104, [(items.DUEL_WRIT, 2), (items.TONIC, 2), (items.POWER_STONE, 1)],
     [107, 108, 110, 104], False),
    (5, "The Regulars", 30, 105, [(items.BREAD, 1)], [104], True),
    (6, "Fresh Blood", 60, 106, [(items.TRAVEL_DIARY, 2), (items.REFRESH_STONE, 1)], [109, 111], False),
    (7, "The Long Night", 180, 107, [(items.GOLD_HOARD, 1)], [112, 105, 108], False),
    (8, "Keeping Watch", 60, 108, [(items.TONIC, 1), (items.GOLD_POUCH, 1)], [103, 106], False),
]


def task_row(id, name, minutes, number, awards):
    row = {"id": id, "name": name, "time": minutes, "number": number}
    for slot, (item, count) in enumerate(awards, 1):
        row[f"awardItemID{slot}"] = item.id if hasattr(item, "id") else item
        row[f"awardNum{slot}"] = count
    return row


table("RewardsConfig.json", [task_row(*task[:5]) for task in TASKS], key="id")
table("RewardsSubTaskConfig.json", [
    {"id": id, "type": kind, "title": title, "description": description, "chatChanel": channel, "speakWords": words}
    for id, kind, title, description, channel, words, _ in SUB_TASKS], key="id")

server_data("Bounties.json", {
    "steps": {str(id): steps for id, *_, steps in SUB_TASKS},
    "tasks": {str(id): {"conditions": conditions, "repeats": repeats} for id, _, _, _, _, conditions, repeats in TASKS},
    "channels": {str(channel): chat for channel, chat in CHANNELS.items()},
    "deal_order": [1, 5, 2, 3, 4, 6, 7, 8],
    "dealt_each_day": 4,
    "most_held": 8,
})

texts({
    "rewards_timeOver": "Time is up",
    "rewards_finish": "Complete!",
    "rewards_startAlert": 'You are on "%s". Drop it and start this one?',
    "rewards_cancelAlert": "Give up this bounty? It will leave the board.",
})
