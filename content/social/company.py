"""What the local server says and sends: mail, the simulated players' small talk, their guilds, and challenge prizes."""

from content.game import heroes, items
from content.kit import *

# Newest first.
server_data("Mail.json", {
    "new": [
        {"title": "Welcome gift", "gold": 500,
         "content": "A little something for the road ahead.\nEvery legend starts with a full purse. Spend it well, "
                    "and look in here now and then: prizes and parcels arrive by mail."},
    ],
    "veteran": [
        {"title": "Arena season reward", "hours_ago": 5, "diamond": 80, "prestige": 300,
         "items": [{"id": items.POWER_STONE, "count": 5}], "heroes": [heroes.of_quality(3)[0].id],
         "content": "You finished the season in style.\nThe judges send these with their compliments."},
        {"title": "You held off a raid", "hours_ago": 9, "battle": True,
         "content": "Your heroes stood their ground.\nThe challenger left the tavern with empty pockets."},
        {"title": "From the quartermaster", "hours_ago": 26, "read": True, "jade": 50, "sword": 2,
         "exp_potion": 5000, "skill_potion": 2000,
         "content": "Found these at the back of the stores.\nSign for them, would you? The ledger hates a loose end."},
        {"title": "A night to forget", "hours_ago": 31, "battle": True, "read": True,
         "content": "You lost a brawl in your sleep.\nA stronger line-up defends you while you are away."},
        {"title": "Maintenance is over", "hours_ago": 50, "read": True,
         "content": "Thank you for waiting.\nThe ale is restocked and the fish are biting again."},
    ],
})

server_data("Challenges.json", {
    # The first also stands in for an item that does not fit the bag.
    "prizes": [{"gold": 800}, {"gold": 800}, {"gold": 2000}, {"diamond": 5}, {"sword": 1},
               {"items": [items.POWER_STONE]}, {"items": [items.BOUNTY_SCROLL]}],
    "missed": [items.POWER_STONE, items.BOUNTY_SCROLL, items.REED_ROD],
})

server_data("Company.json", {
    "welcome": "Welcome to Tarvel, %s!",
    "small_talk": [
        "Anyone else stuck on that last boss?",
        "Ten draws and not one epic. Of course.",
        "Just pulled a legendary!!",
        "Add me, I send stamina every day.",
        "Who keeps taking my fishing seat?",
        "Tip: upgrade all five pieces evenly.",
        "Free stamina at mealtimes, don't forget.",
        "Three stars at last. That took all week.",
        "My guild has room. Come and say hello!",
        "Good fight in the arena, whoever that was.",
        "Never sell gems. Combine them.",
        "Feed your heroes, people. It adds up.",
        "Tavern, top floor. Bring your best.",
        "One more stage, then bed. Honest.",
        "Swapping heroes mid-battle saved me.",
        "The moles are faster today, I swear.",
    ],
    "guild_talk": [
        "Evening, all!",
        "Donated for today. Who's next?",
        "We're close to the next guild level.",
        "Anyone need stamina?",
        "Nice climb in the rankings, everyone.",
    ],
    "replies": ["Ha, same here!", "Good luck out there!", "Couldn't agree more.", "Hello! How's the adventure going?",
                "Tell me about it.", "See you in the tavern!"],
    "greetings": ["Thanks for the add!", "Hi! I'll send stamina every day.", "Well met, friend."],
    "first_friend_note": "Glad to have you on my list.\nFriends can send each other stamina once a day, and it costs "
                         "the giver nothing. Don't be shy!",
})

# Names take 7 characters, declarations and notices 25.
server_data("Guilds.json", [{"name": name, "declaration": declaration, "notice": notice} for name, declaration, notice in [
    ("Aurora", "First light, first place.", "Donate daily, please!"),
    ("Ironoak", "Deep roots, hard knocks.", "Welcome, newcomers."),
    ("Embers", "Keep the fire burning.", "Brawl night is coming!"),
    ("Wayfare", "All travellers welcome.", "Be kind. Have fun."),
    ("Ravens", "We never forget a raid.", "Revenge is a duty."),
    ("Tankard", "First round is on us.", "Meet on the top floor."),
    ("Anglers", "Fish more, fight less.", "Mind each other's seats."),
    ("Moonlit", "For those who play late.", "Sleep is optional."),
    ("Thistle", "Small, but prickly.", "Growing every day."),
    ("Lantern", "We help beginners.", "Ask us anything."),
    ("Moles", "Dig deep, hit hard.", "Hammers ready!"),
    ("Acorns", "Big things start small.", "Hello, world."),
]])
