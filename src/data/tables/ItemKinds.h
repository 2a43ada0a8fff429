#pragma once

// The unscoped enumerations are known to the scripts by these names.

enum ItemType : int { ITEN_UNDEFINED = 0, ITEM_EQUIP = 1, ITEM_DIAMOND = 2, ITEM_PROPS = 3 };

enum GradeType : int {
    GRADE_NONE = 0,
    GRADE_SSS,
    GRADE_SS,
    GRADE_S,
    GRADE_SM,
    GRADE_AAA,
    GRADE_AA,
    GRADE_A,
    GRADE_AM,
    GRADE_B,
    GRADE_C,
};

/// What a fragment combines into.
enum class PieceType { None = 0, Item = 1, Hero = 2 };

/// What an item does; the comments say what its `abylityArgs` holds, where that is not an amount.
enum class AbilityType {
    None = 0,
    Chest = 1,  ///< drop list
    Gold = 2,
    Diamonds = 3,
    Experience = 4,
    Stamina = 6,
    FishingRod = 7,
    Sword = 8,
    CombinableFirst = 10,
    CombinableSecond = 11,
    CombinableThird = 12,
    Hero = 13,  ///< hero id
    Food = 14,
    SuitPiece = 15,  ///< suit id
    Energy = 17,
    Gift = 18,  ///< drop list
    BountyScroll = 19,
    ItemFragment = 20,
    HeroFragment = 21,
    PowerUpStone = 22,
    RefreshStone = 23,
    SkillPoints = 24,
    SpecialGift = 25,  ///< drop list
    Collectable = 26,  ///< the mission that drops it
    Rename = 28,
    Sweep = 29,
    Evolution = 30,
};
