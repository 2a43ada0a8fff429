#pragma once

// What the server remembers as finished for a player. Mission ids, story ids and the marks of unlock
// effects share these numbers; they come from the tables and have no name here.
enum class Guide : int {
    None = 0,

    // Guides with steps, in BeginnerGuideConfig.json
    Opening = 21,
    Skills = 22,
    HeroResearch = 24,
    HeroLevelUp = 25,
    HeroEvolution = 26,
    Bounty = 27,
    Fishing = 28,
    FishingContest = 29,
    RelicTreasure = 43,
    StarChest = 44,
    NextDungeon = 45,
    Bag = 50,
    WhacAMole = 55,
    FreeDraw = 59,
    LineUp = 60,
    BountyFinished = 62,

    // Markers: only ever finished, never shown
    ChurchUnlocked = 1,
    GemWorkshopUnlocked = 2,
    SkillsFollowUp = 39,
    ChatHint = 46,
    TavernUnlocked = 53,
    FirstTenDraw = 58,
    TavernIntro = 61,
};
