/*
 * Numbers the messages exchanged with the game server, one value per kind of message. The numbers
 * are the protocol itself, so changing one here without the server would send a different request.
 * They are grouped by feature and not sorted, and neighbours can stand in different groups: 119
 * belongs to the match board and 120 to the arena. C++ accepts two names with the same value, so a
 * new number has to be compared with every group, or the answers to two commands could not be told
 * apart.
 */
#pragma once

// What the client and the game server say to each other. An answer arrives under the number of its
// request; a name that ends in Push is sent by the server unasked.
enum class Command : int {
    // Connection and account
    AccountLogin = 2,
    Register = 3,
    UserInfo = 4,
    ServerList = 52,
    CreateRole = 53,
    KeyExchange = 76,
    CheckNickName = 101,
    // Close in name to Register but a separate command: its answer arrives under 107, not 3. The
    // same holds for AccountLogin, AccountNameLogin and GameLogin, so they cannot stand in for
    // each other.
    AccountRegister = 107,
    AccountNameLogin = 108,
    Resume = 156,
    GuestAccount = 177,
    RedeemGiftCode = 178,
    GameLogin = 218,
    Rename = 221,
    BindAccount = 222,
    // It shares the enum with real commands, so its value must differ from all of theirs, or a
    // queued request could be mistaken for a connect entry.
    Connect = 245,  // marks a connect entry in the request queue, never sent

    // Player
    FinishGuide = 65,
    FinishedGuides = 66,
    TodoStatus = 100,
    TodoStatusPush = 102,
    BuyStamina = 105,
    BuySword = 106,
    TableData = 239,

    // Avatar
    BuyAvatar = 43,
    OwnedAvatars = 44,
    SaveAvatar = 45,
    WornAvatar = 51,

    // Battle
    BattleData = 5,
    PvpReward = 124,
    // No request leads to this message, so it has to be handled whenever it comes.
    BeingBattledPush = 154,

    // Campaign
    OpenStarChest = 110,
    StarRanking = 126,
    StarsSummary = 150,
    StageBattle = 202,
    // A request of its own and not the answer to StageBattle, which comes back under 202. The
    // arena, match board, friend challenge and fishing battles are paired in the same way.
    StageBattleResult = 203,
    Sweep = 220,

    // Campaign, played on a slot map
    StageLayout = 77,
    ChallengeStageSlot = 78,
    StageSlotItem = 79,
    RefreshStageLayout = 80,
    ActivityDungeons = 103,
    CollectStageSlots = 151,
    QuickChallengeStage = 160,

    // Heroes
    ChangeLineUp = 40,
    HeroList = 42,
    UpgradeHero = 94,
    ConvertHeroToJade = 97,
    DrawCards = 99,
    AltarList = 111,
    EvolveHero = 112,
    FeedHero = 113,
    LinkHeroList = 114,
    SelectLinkHero = 115,
    ChangeChurchHero = 116,
    BreakThrough = 117,
    LearnKnowledge = 118,
    UnevolveHero = 158,
    InverseBreakThrough = 159,
    ResearchExp = 200,
    AlchemyConvert = 201,

    // Skills
    SkillList = 89,
    MoveSkill = 91,
    UpgradeSkill = 92,
    RefreshSkills = 174,
    UpgradeSpecialSkill = 175,

    // Bag, equipment and fragments
    BagItems = 6,
    MoveItem = 7,
    TrimBag = 8,
    PunchHole = 9,
    PowerUpEquipment = 10,
    SetGem = 11,
    RemoveGem = 12,
    CombineGems = 13,
    SellItems = 46,
    HeroAttributes = 47,
    OpenItem = 57,
    UseItem = 58,
    UnlockBagPage = 61,
    UpgradeEquipment = 87,
    FragmentList = 129,
    ExchangeFragment = 130,

    // Chat and mail
    SendChat = 24,
    // Messages from the server come under 25, while the answer to the player's own SendChat comes
    // under 24.
    ChatPush = 25,
    BroadcastVictory = 157,
    SystemMailList = 34,
    ProcessSystemMail = 35,
    BattleMailList = 152,
    ProcessBattleMail = 153,

    // Friends and profiles
    RequestFriend = 17,
    ConfirmFriend = 18,
    DeleteFriend = 19,
    FriendList = 20,
    FriendRequests = 21,
    RecommendedFriends = 22,
    SearchPlayers = 23,
    StaminaGifts = 214,
    ClaimStaminaGift = 215,
    SendStaminaGift = 216,
    PlayerProfile = 64,
    SetSignature = 98,
    ChallengeBattle = 210,
    ChallengeBattleResult = 211,

    // Guilds
    CreateGuild = 134,
    SearchGuilds = 135,
    GuildList = 136,
    DonateToGuild = 137,
    ConfirmGuildApplicant = 140,
    FireGuildMember = 141,
    SetViceChairman = 142,
    SetGuildNotice = 143,
    SetGuildDeclaration = 144,
    UpgradeGuild = 145,
    ApplyToGuild = 146,
    DisbandGuild = 147,
    GuildMembers = 148,
    GuildInfo = 149,
    GuildStatus = 240,
    GuildApplicants = 241,

    // Arena
    ArenaRanking = 120,
    PrestigeAwards = 121,
    ExchangePrestige = 122,
    ArenaOpponents = 204,
    ArenaBattle = 205,
    ArenaBattleResult = 206,
    ArenaState = 207,

    // Match board
    MatchBoard = 119,
    SpinRewardWheel = 123,
    RefreshMatchBoard = 133,
    MatchBattle = 208,
    MatchBattleResult = 209,

    // Tavern and its brawl
    EnterTavern = 36,
    LeaveTavern = 37,
    TavernFloors = 48,
    TavernTaskRanking = 127,
    TavernStreakRanking = 128,
    // Unlike TavernFloors, which answers a request under 48, this comes unasked.
    TavernFloorPush = 172,
    BrawlState = 233,
    JoinBrawl = 234,
    BrawlRobsToday = 235,
    BrawlRobsYesterday = 236,
    BrawlRankingYesterday = 237,
    ExchangeBrawlAward = 238,

    // Bounties
    BountyList = 55,
    ClaimBounty = 56,
    StartBounty = 131,
    // Comes unasked, apart from BountyList, whose answer arrives under 55.
    BountyPush = 155,
    GiveUpBounty = 161,

    // Shops and payment
    ShopItems = 14,
    ReportCharge = 15,
    BuyShopItem = 16,
    RefreshShop = 62,

    // Activities
    OnlineAwardStatus = 163,
    ClaimOnlineAward = 164,
    SignInAwards = 165,
    ClaimSignInAward = 166,
    LevelAwards = 167,
    ClaimLevelAward = 168,
    ChargeActivityState = 169,
    LoginAwards = 170,
    ClaimLoginAward = 171,
    ExchangeChargeAward = 173,
    Gift98Info = 179,
    ClaimGift98 = 180,
    MonthCardInfo = 181,
    ClaimMonthCard = 182,
    FreeStaminaStatus = 183,
    ClaimFreeStamina = 184,
    ScriptActivities = 197,
    ChargeActivityInfo = 227,

    // Fishing
    FisheryState = 81,
    TakeFishingSeat = 82,
    UseFishingRod = 83,
    FishingAward = 84,
    StopFishing = 85,
    FishingRod = 86,
    FisheryList = 176,
    FishingBattle = 212,
    FishingBattleResult = 213,

    // Whack-a-mole
    MoleRanking = 189,
    ClaimMoleAward = 190,
    BeginMoleGame = 192,
    ReportMoleScore = 193,
    MoleStatus = 194,
};
