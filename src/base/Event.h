#pragma once

// Notifications that stay inside the client. They travel under their decimal value, which is how scripts
// and the guide table name them. A comment gives the payload.
enum class Event : int {
    // Login and account
    ServerListLoaded = 10002,
    AccountChanged = 10003,
    RoleCreationFailed = 10005,
    NickNameAccepted = 10006,
    CloseRoleCreation = 10007,
    RequestChannelLogin = 10008,
    RegisterAccount = 10009,  // dictionary of "account" and "password"
    AccountRegisterAnswered = 10010,
    ChannelLoginResult = 10011,  // JSON text, or none on failure
    AccountLoginAnswered = 10012,
    InitialDataLoaded = 10013,
    ChannelLoginHandled = 10021,
    EnterChannelPlatform = 10024,
    BackToLogin = 10025,
    RequestChannelLogout = 10026,
    BattleSceneDestroyed = 10027,
    BattleSceneCreated = 10028,
    DirectoryCreated = 10029,

    // The home scene's frame, and tips
    HideTabBar = 10100,
    ShowTabBar = 10101,
    SlideBottomBarOut = 10102,
    HideBottomBar = 10103,
    SlideBottomBarIn = 10104,
    HideHeader = 10105,
    ShowHeader = 10106,
    SlideHeaderIn = 10107,
    ErrorTip = 10108,          // integer: a RetCode
    TextTip = 10109,           // string
    ItemTip = 10110,           // PropMes
    ShowAnnouncement = 10111,  // string: the page's address, or none
    ChargeButtonPressed = 10112,
    PlayVideo = 10114,
    VideoFinished = 10115,

    // Bag
    BagChanged = 10200,
    BagRequestFailed = 10201,  // string: the result code
    ItemMoved = 10202,
    HeroAttributesChanged = 10203,
    EquipmentMoved = 10204,
    LineUpSlotChanged = 10206,  // integer: on-stage position
    BagCurrencyChanged = 10207,
    BagPageUnlocked = 10208,
    MarkNewItem = 10209,       // integer: place
    ClearNewItemMark = 10210,  // integer: place
    ClearNewItemMarks = 10211,
    RequestHeroAttributes = 10212,

    // Battle
    NextBattleWave = 10300,
    BattleWaveReady = 10301,
    BattleRewardsReady = 10305,
    BattleDataReady = 10306,
    SkillStarted = 10308,
    BeingBattled = 10309,
    BattleComment = 10311,  // integer: its kind
    BattleAborted = 10313,
    StartBattle = 10500,
    PvpRewardLoaded = 21000,

    // Campaign
    ShowMissionScreen = 10504,
    StageLayoutLoaded = 10505,
    StartStageBattle = 10507,
    TodoStatusArrived = 10508,  // integer: waiting friend requests
    ActivityDungeonsLoaded = 10511,
    RequestStarChest = 10513,  // integer: chest index
    StageSlotsCollected = 10514,
    CloseStarChest = 10516,
    LevelUpPanelClosed = 10519,
    RefreshDungeons = 10520,
    StageSlotTaken = 10521,        // integer: slot id
    StageMonsterDefeated = 10522,  // integer: slot id
    StageMonsterVanished = 10523,
    ShowMissionAward = 10526,
    StarRankingLoaded = 10527,
    OpenDungeon = 10528,              // integer: dungeon number
    SelectMission = 10530,            // integer: mission index
    ScrollToMonsterPage = 10531,      // integer: mission index
    ScrollDungeonBackground = 10532,  // integer: mission index
    StageBattleLoaded = 10533,
    JumpToMonsterPage = 10534,  // integer: mission index
    DropsCollected = 10536,
    ShowMissionDetail = 10537,
    DropCardTaken = 10538,  // the card
    StarChestOpened = 10539,
    StageBattleResult = 10540,
    StageStarFlags = 10541,  // integer
    FlyStar = 10542,         // integer: difficulty
    StarFlightFinished = 10543,
    MissionUnlockFinished = 10544,
    HideMonsterDetail = 10545,
    ShowMonsterDetail = 10546,
    DifficultyUnlockFinished = 10547,
    StartOnHook = 10548,
    ExplodeMonsterPage = 10549,  // the page
    ExplodeMonster = 10550,
    MonsterPagesTurned = 10551,
    SweepFinished = 10552,  // array of CleanStruct

    // Skills
    SkillListLoaded = 10553,
    SkillMoved = 10602,
    SkillUpgraded = 10603,         // integer: bp_pos
    SpecialSkillUpgraded = 10604,  // SkillSpecialUpgradeCall
    SkillsUnlocked = 10605,
    SetNewSkillExp = 10606,  // boolean
    MarkNewSkill = 10607,    // integer: bp_pos
    ClearNewSkillMarks = 10608,
    ClearNewSkillMark = 10609,  // integer: bp_pos
    NewSkillExpChanged = 10610,
    CloseSkillScreen = 10611,
    SkillsRefreshed = 10612,
    SkillUpgradePopupOpened = 10613,
    SkillUpgradePopupClosed = 10614,

    // Friends
    FriendListsLoaded = 10800,
    FriendRequestsChanged = 10801,
    FriendRecommendationsChanged = 10803,
    FriendRequestFailed = 10805,   // string: the result code
    FriendRequestHandled = 10806,  // string: user id
    PlayerSearchFinished = 10807,
    FriendBadgeChanged = 10808,
    StaminaGiftSent = 10809,  // string: user id
    StaminaGiftsLoaded = 10810,
    StaminaGiftClaimed = 10811,  // integer: list position, or -1

    // Keyboard and device
    KeyboardShown = 10900,  // float: its height
    KeyboardHidden = 10901,
    HideKeyboard = 10902,
    UpdateClient = 23000,  // string: the required version
    BackKeyPressed = 27000,

    // Shops and payment
    ShopItemsLoaded = 11100,
    ShopItemBought = 11101,
    NotEnoughJade = 11102,
    ChargeCompleted = 11103,
    ChargeFailed = 11104,
    RefreshCurrentShop = 11105,
    HideShopTopBar = 11106,
    ShowShopTopBar = 11107,
    ChargeAttemptStarted = 11108,
    ChargeAttemptEnded = 11109,
    StartPayment = 22000,      // integer: charge id
    PaymentSucceeded = 22001,  // string: order id
    PaymentAbandoned = 22002,  // string: order id

    // Chat
    ChatMessageAdded = 11200,  // Message
    StartPrivateChat = 11201,  // dictionary of "id" and "name"
    FigureSpeaks = 11602,      // Message

    // Heroes
    HeroListChanged = 11301,
    LineUpChanged = 11302,  // integer: on-stage slot
    HeroSold = 11304,
    HeroConvertedToExp = 11305,
    HeroConvertedToJade = 11307,
    HeroJadeConversionFailed = 11308,
    HeroUpgraded = 11309,
    HeroUpgradeFailed = 11310,
    MarkNewHero = 11311,       // integer: bp_pos
    ClearNewHeroMark = 11312,  // integer: bp_pos
    ClearNewHeroMarks = 11313,
    HeroEvolved = 11314,
    HeroUnevolved = 11315,
    LinkHeroSelected = 11317,  // boolean: the slot is now empty
    ExpResearched = 11318,
    AlchemyFinished = 11319,
    AlchemyFailed = 11320,
    ClosePopups = 11321,

    // Bounties
    BountiesLoaded = 11400,
    BountyStarted = 11401,
    BountyClaimed = 11402,
    BountyGivenUp = 11403,
    BountyUpdated = 11404,
    StartBountyFinishedGuide = 11405,

    // Mail
    MailListLoaded = 11500,
    MailRead = 11501,
    MailAttachmentsReceived = 11502,
    MailDeleted = 11503,
    MailBoxCleared = 11504,

    // Avatar
    AvatarBought = 11600,
    AvatarSaved = 11601,

    // Equipment workshop and item detail
    RefreshEquipmentWorkshop = 11700,
    WorkshopPowerUpEffect = 11701,
    WorkshopGemCombined = 11702,  // PropMes
    WorkshopHolePunched = 11703,
    WorkshopGemRemoved = 11704,
    WorkshopGemSet = 11705,
    HeroAttributesLoaded = 11706,
    ItemConsumed = 11800,  // none after a sale or an opening, true after a use

    // Arena and match board
    MatchStateChanged = 11900,
    PrestigeChanged = 11902,
    ProfileClosing = 11904,
    ProfileClosed = 11906,
    PrestigeExchanged = 11909,  // integer: award id
    RewardWheelResult = 11910,  // integer: skill potions gained
    ArenaRankingLoaded = 11911,
    ArenaOpponentsChanged = 11912,
    PrestigeAwardsLoaded = 11913,
    ArenaGradeDown = 11914,  // GradeDownStruc
    ArenaSearchAgain = 11915,

    // Profile, tavern and brawl
    ProfileReady = 12000,
    ShowProfile = 12100,  // an object named by the user id
    ShowTavernFloors = 12103,
    CloseTavernFloors = 12104,
    EnterTavernFloor = 12105,  // an object tagged with the floor, or none
    TavernFloorEntered = 12106,
    RebuildOwnFigure = 12107,
    FigureTapped = 12108,  // its button, named by the user id
    CloseActionBubble = 12109,
    RemoveActionBubble = 12110,
    TavernTaskRankingLoaded = 12111,
    TavernStreakRankingLoaded = 12112,
    EnergyChanged = 12113,
    HideBeingBattledNotice = 12114,
    ClearRevengeMark = 12115,  // string: user id
    TavernFloorUpdated = 12116,
    ChallengeFiguresChanged = 12117,  // dictionary of "myself" and "enemy"
    CheckBountyBadge = 12118,
    TavernIntroClosed = 12119,
    ReloadBrawl = 12120,
    BrawlLoaded = 12121,
    OpenRobRecords = 12122,
    RobRecordsLoaded = 12123,
    CloseRobRecords = 12124,
    CloseRobRecordsLater = 12125,
    BrawlJoined = 12126,
    RequestBrawlState = 12127,
    ChallengeWon = 12128,
    BrawlAwardExchanged = 12129,
    BrawlNotOpen = 12130,

    // Header bar
    HeaderValuesChanged = 12200,
    CloseHeaderMenu = 12201,
    LockHeader = 12202,
    UnlockHeader = 12203,
    NewItemCount = 12204,     // integer, or none
    NewHeroCount = 12205,     // integer
    HasNewHeroExp = 12207,    // boolean
    HasNewSkillExp = 12208,   // boolean
    NewSkillCount = 12209,    // integer
    AskToBuyStamina = 12210,  // string
    StaminaUsedUp = 12211,    // string
    ChargeNeeded = 12212,     // string

    // Network
    Reconnect = 12400,
    RestartConnection = 12401,
    ConnectionFailed = 12402,
    ClientTooOld = 12403,
    ClientTooNew = 12404,
    SessionInvalid = 12405,
    Kicked = 12406,
    ShowCover = 12407,
    HideCover = 12408,
    HoldCover = 12409,
    ReleaseCover = 12410,
    SendNextRequest = 12411,
    CoverMayDrop = 12412,  // the queue ran empty: the cover drops unless a request sent since asked for it
    VipUpgraded = 12500,   // integer: the new level
    StartCountingErrors = 12501,
    RequestQueueDrained = 12502,
    AnswerReceived = 12503,   // string: the answer's text
    ValueAnswerLost = 12504,  // string: the number of a command that gives or takes value, answered after a loss

    // Fishing
    FisheryLoaded = 12900,
    FishingRodLoaded = 12901,
    FishingRodEquipped = 12902,
    FishingSeatChanged = 12903,
    FishingStopped = 12904,
    FishingAwardArrived = 12905,  // string: the answer's text
    ContestFishingSeat = 12906,   // the figure's button

    // Loading
    ResourceLoadProgress = 13000,    // integer: percent
    ResourceUnloadProgress = 13001,  // integer: percent
    ResourcesLoaded = 13002,
    LoadNextResource = 13003,
    ResourcesUnloaded = 13004,
    CloseLoading = 13005,
    StartLoadingTables = 13006,
    TablesLoaded = 13050,
    ChangeScene = 14000,
    DownloadProgress = 21500,  // LoadPercent
    DownloadFinished = 21501,  // the download screen

    // Smithy
    SmithyUpgradeItem = 13100,
    EquipmentUpgraded = 13101,  // array of PropMes, one for each level gained
    EquipmentUpgradeFailed = 13102,
    EquipmentPoweredUp = 13103,
    EquipmentPowerUpFailed = 13104,
    ClearPowerUpSlot = 13105,
    ClearUpgradeSlot = 13106,
    RefreshSmithy = 13107,
    RefreshUpgradePanel = 13108,
    RefreshPowerUpPanel = 13109,
    SelectSmithyItem = 13110,  // integer: place, or none

    // Gem workshop
    RefreshGemWorkshop = 14100,
    GemCombined = 14101,     // PropMes
    HolePunched = 14104,     // integer: punched holes
    AskToRemoveGem = 14106,  // the hole widget
    PlayHoleEffect = 14107,  // the hole widget
    ClearSetBench = 14108,
    ClearCombineBench = 14109,
    RefreshGemIcons = 14110,
    ShowGemInHole = 14111,  // the hole widget
    SelectGemIcon = 14112,  // integer: place, or none
    HideGemIcon = 14113,    // integer: place
    ShowGemIcon = 14114,    // integer: place, or none

    // Church
    ShowChurchHero = 14200,     // Hero, or none
    ChurchHeroChanged = 14201,  // Hero
    KnowledgeLearnt = 14202,
    BrokenThrough = 14203,         // Hero
    InverseBrokenThrough = 14204,  // Hero

    // Told to the beginner guide
    GuideHide = 15997,
    GuideShow = 15998,
    GuideInterrupt = 15999,
    GuideNextStep = 16000,
    GuideHeroCardPressed = 16001,
    GuideExpConverted = 16002,
    GuideLevelUpPanelShown = 16003,
    GuideBagOpened = 16004,
    GuideGiftUsed = 16005,
    GuideBountyPanelShown = 16006,
    GuideBountyStarted = 16007,
    GuideShopTabChosen = 16008,
    GuideFishingSeatTaken = 16009,
    GuideShopItemPressed = 16010,
    GuideFishingRodBought = 16011,
    GuideFishingBagOpened = 16012,
    GuideFishingRodEquipped = 16013,
    GuideFishingBagClosed = 16014,
    GuideHomePageEntered = 16015,
    GuideChestOpened = 16016,
    GuideShopAnimationEnded = 16017,
    GuideSkillUpgradeShown = 16018,
    GuideLineUpClosed = 16019,
    GuideAwardClosed = 16020,
    GuideAlertConfirmed = 16021,
    GuideLineUpChanged = 16022,
    GuideMissionUnlocked = 16023,
    GuideNextDungeonClosed = 16024,
    GuideSkillPlaced = 16025,

    // Posted by guide steps and stories
    ShowFirstGuideAnimation = 17000,
    LockDungeonPages = 17001,
    UnlockDungeonPages = 17002,
    ShowShopAnimation = 17003,
    LockActivityDungeons = 17004,
    UnlockActivityDungeons = 17005,
    LockFisheryScroll = 17015,
    UnlockFisheryScroll = 17016,
    PlaySecondStory = 17021,
    PlayThirdStory = 17022,
    DisableSkillDetail = 17023,
    CloseRewardPopups = 17024,
    ForbidLeavingSkills = 17025,
    AllowLeavingSkills = 17026,
    StoryEnded = 17100,
    ShowSkillGuide = 17101,
    MascotDisappears = 17102,
    MascotAppears = 17103,
    ShowHomeUI = 17104,

    // Feature unlocks
    CheckLevelUnlocks = 18000,
    UnlocksChanged = 18001,
    CheckChurchUnlock = 18002,

    // Card draws and feeding
    CardsDrawn = 19000,
    SwordsBought = 19001,
    AltarsLoaded = 19002,
    CardDrawRefused = 19004,  // integer: the result code
    ShowCardDrawScreen = 19005,
    HeroFed = 20000,
    HeroLoveLevelUp = 20001,

    // Fragments
    FragmentsLoaded = 21502,
    FragmentExchanged = 21503,  // dictionary of "del" and "pos"

    // Activities
    OnlineAwardStatusLoaded = 21504,
    OnlineAwardStatusFailed = 21505,
    OnlineAwardClaimed = 21506,
    LevelAwardsLoaded = 21507,
    LevelAwardsFailed = 21508,
    LevelAwardClaimed = 21509,
    SignInAwardsLoaded = 21510,
    SignInAwardsFailed = 21511,
    SignInAwardClaimed = 21512,
    LoginAwardsLoaded = 21513,
    LoginAwardsFailed = 21514,
    LoginAwardClaimed = 21515,
    ChargeActivityLoaded = 21516,  // string: the answer's text
    ChargeAwardExchanged = 21517,  // string: the answer's text
    MonthCardInfoLoaded = 21518,   // string: the answer's text
    CloseMonthCard = 21519,
    MonthCardFinished = 21520,  // claimed, or its information failed
    Gift98InfoLoaded = 21521,
    Gift98Claimed = 21522,
    FreeStaminaStatusLoaded = 21523,
    FreeStaminaStatusFailed = 21524,
    FreeStaminaClaimed = 21525,
    FreeStaminaPopupOpened = 21526,

    // On-hook: screens report where they stand, and the overlay taps for the player
    HookBattleRequestFailed = 24004,
    HookSecondStep = 24005,
    HookIdle = 24006,
    HookEchoAnswer = 24007,
    HookEcho = 24008,
    HookNewSkillShown = 24009,
    HookDismissNewSkill = 24010,
    HookNewSkillsClosed = 24011,
    HookBattleLost = 24014,
    HookLeaveBattle = 24015,
    HookNewHeroShown = 24016,
    HookDismissNewHero = 24017,
    HookNewHeroesClosed = 24018,
    HookSettlementShown = 24019,
    HookSettlementFinished = 24020,
    HookContinueSettlement = 24022,
    HookDropCardsDealt = 24023,  // array of cards
    HookDropsReady = 24024,
    HookTakeDropCard = 24025,  // the card
    HookDropCardCollected = 24026,
    HookAwardShown = 24029,
    HookCloseAward = 24030,
    OnHookChanged = 26005,  // boolean: it runs

    // Attack history
    CloseAttackHistory = 25000,
    ChallengeBattleLeft = 25001,
    RevengeDone = 25002,  // string: the attacker's id

    // Whack-a-mole
    MoleRankingLoaded = 26001,
    MoleAwardClaimed = 26002,  // integer: gold gained
    MoleGameStarted = 26003,

    // Guilds
    GuildInfoLoaded = 28000,
    GuildCreated = 28001,
    GuildListLoaded = 28002,
    GuildApplicationSent = 28003,  // string: guild id
    GuildApplicantsLoaded = 28004,
    GuildApplicantHandled = 28005,  // string: user id, "0" for all
    GuildUpgraded = 28006,
    GuildDisbanded = 28007,
    GuildManagedMembersLoaded = 28008,
    GuildViceChairmanChanged = 28009,  // string: user id, "0" for none
    GuildMemberFired = 28010,          // string: user id
    GuildStatusLoaded = 28011,
    GuildDonated = 28012,
    GuildMembersLoaded = 28013,
    GuildNoticeChanged = 28014,  // string

    // The host's text dialog
    ShowEditDialog = 11111111,
    EditDialogResult = 11111112,  // string
};
