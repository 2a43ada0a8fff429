#pragma once

// The features that open as the player progresses: the "ID" of a rule in FunctionUnlockConfig.json.
enum class Feature : int {
    Skills = 1,
    HeroResearch = 3,
    HeroEvolution = 4,
    EquipmentGrowth = 5,
    Tavern = 6,
    Arena = 7,
    MysteryShop = 9,  // the "shop_mystery" tab
    JadeAnalysis = 10,
    Fishing = 11,
    HeroFeeding = 13,
    HeroLink = 14,
    Church = 15,
    GemWorkshop = 16,
    EquipmentPowerUp = 17,
    VersusDungeon = 18,  // activity dungeon 1
    SkillRefresh = 19,
    RushDungeon = 20,  // activity dungeon 3
    ThirdLineUpSlot = 21,
    HeroAlchemy = 22,
    MysteryItemShop = 23,  // the "mysteryItemBtn" tab
    SecondLineUpSlot = 24,
    BattleSpeed2 = 25,
    BattleSpeed3 = 26,
    Guild = 27,
    CreateGuild = 28,
};
