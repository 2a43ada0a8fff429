"""What the game says about the player's own things: currencies, awards, heroes and the bag."""

from content.kit import *

texts({
    "common_gold": "Gold",
    "common_diamond": "Diamonds",
    "common_prestige": "Prestige",
    "common_jade": "Jade",
    "common_sword": "Swords",
    "common_skillpotion": "Skill Potions",
    "common_heroExp": "Hero EXP",
    "shop_buyAward": "You received %s",

    "login_sysbusy": "This server is full. Please try again shortly.",
    "info_banned": "This account has been suspended.",
    "userinfo_notsucces": "Your data did not load. Please try again.",

    "hero_alreadyOnStage": "This hero is in your line-up.",
    "hero_alreadyLink": "This hero is linked to another.",
    "hero_evolved": "This hero has evolved.",
    "heroAnalyzeJade_returnExp": "%d Hero EXP returned",

    "getGold": "Gold +",
    "getQuenchingStone": "Power-up Stones +%d",
    "usegift_gold": "Gold +%d",
    "usegift_diamond": "Diamonds +%d",
    "usegift_exp": "EXP +%d",
    "usegift_stamina": "Stamina +%d",
    "usegift_sword": "Swords +%d",
    "usegift_energy": "Energy +%d",
    "usegift_newskillpoint": "Skill Potions +%d",
    "usegift_newreward": "New bounty: %s",
    "uasegit_partner": "%s has joined you!",
})
