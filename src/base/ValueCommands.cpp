/*
 * Holds the list of value commands as a table fixed at compile time, and finds a command's row in
 * it. Each row pairs a command with a bit mask of the lists to read back after a lost answer.
 * Whether a row exists and what its mask says are two separate answers: the first tells that the
 * command moves value, the second which lists it can change beyond the totals.
 */
#include "base/ValueCommands.h"

#include <algorithm>
#include <array>

#include "base/ScriptCommands.h"

namespace {

using namespace holding;
using enum Command;

// For commands whose outcome may be a hero, an item or a fragment: 1 | 2 | 4 = 7. Rows add further
// bits to it, so kGoods | Rewards is 7 | 32 = 39.
constexpr std::uint32_t kGoods = Heroes | Items | Fragments;

// A mask of 0 is not the same as no row: Rename is found and has the totals read back, but no
// list. Leave a command out and findValueCommand() gives null, which marks it as one that moves no
// value. Keep one row per command, because the search stops at the first match. The array takes
// its size from the rows, so a new one needs no count changed.
constexpr std::array kValueCommands{
    // Purchases, draws and payments
    ValueCommand{BuyShopItem, kGoods},
    ValueCommand{RefreshShop, Items},
    ValueCommand{DrawCards, kGoods},
    ValueCommand{ReportCharge, Rewards},
    ValueCommand{BuyStamina, 0},
    ValueCommand{BuySword, 0},
    ValueCommand{BuyAvatar, Avatars},
    ValueCommand{Rename, 0},
    ValueCommand{BroadcastVictory, 0},
    // Battle results
    ValueCommand{StageBattleResult, kGoods},
    ValueCommand{Sweep, kGoods},
    ValueCommand{QuickChallengeStage, kGoods},
    ValueCommand{OpenStarChest, kGoods},
    ValueCommand{ArenaBattleResult, 0},
    ValueCommand{ExchangePrestige, kGoods},
    ValueCommand{MatchBattleResult, kGoods},
    ValueCommand{RefreshMatchBoard, Items},
    ValueCommand{SpinRewardWheel, kGoods},
    ValueCommand{BattleData, kGoods},
    ValueCommand{ChallengeBattleResult, kGoods},
    ValueCommand{EnterTavern, kGoods},
    ValueCommand{JoinBrawl, 0},
    ValueCommand{ExchangeBrawlAward, kGoods},
    ValueCommand{StartBounty, Heroes},
    ValueCommand{ClaimBounty, kGoods},
    ValueCommand{GiveUpBounty, Heroes},
    // Claims
    ValueCommand{ProcessSystemMail, kGoods | Skills | Avatars},
    ValueCommand{ProcessBattleMail, kGoods},
    ValueCommand{ClaimLevelAward, kGoods | Rewards},
    ValueCommand{ClaimSignInAward, kGoods},
    ValueCommand{ClaimLoginAward, kGoods | Rewards},
    ValueCommand{ClaimOnlineAward, kGoods | Rewards},
    ValueCommand{ClaimFreeStamina, 0},
    ValueCommand{ClaimMonthCard, kGoods | Rewards},
    ValueCommand{ClaimGift98, kGoods | Rewards},
    ValueCommand{ExchangeChargeAward, kGoods | Rewards},
    ValueCommand{scripted::kOpenSoulBox, kGoods},
    ValueCommand{scripted::kClaimStarWatch, kGoods},
    ValueCommand{RedeemGiftCode, kGoods | Skills | Avatars},
    ValueCommand{ClaimStaminaGift, 0},
    ValueCommand{SendStaminaGift, 0},
    // Heroes: feeding, growing and trading them
    ValueCommand{FeedHero, Heroes},
    ValueCommand{UpgradeHero, Heroes},
    ValueCommand{EvolveHero, Heroes | Items},
    ValueCommand{UnevolveHero, Heroes | Items},
    ValueCommand{BreakThrough, Heroes},
    ValueCommand{InverseBreakThrough, Heroes},
    ValueCommand{LearnKnowledge, 0},
    ValueCommand{ResearchExp, Heroes},
    ValueCommand{AlchemyConvert, kGoods},
    ValueCommand{ConvertHeroToJade, Heroes},
    ValueCommand{UpgradeSkill, Skills},
    ValueCommand{UpgradeSpecialSkill, Skills},
    ValueCommand{RefreshSkills, Skills},
    // The bag: selling, opening, forging
    ValueCommand{SellItems, Items},
    ValueCommand{OpenItem, kGoods | Skills},
    ValueCommand{UseItem, kGoods | Skills},
    ValueCommand{UnlockBagPage, Items},
    ValueCommand{ExchangeFragment, kGoods},
    ValueCommand{UpgradeEquipment, Heroes | Items},
    ValueCommand{PowerUpEquipment, Heroes | Items},
    ValueCommand{PunchHole, Heroes | Items},
    ValueCommand{SetGem, Heroes | Items},
    ValueCommand{RemoveGem, Heroes | Items},
    ValueCommand{CombineGems, Items},
    // Guilds
    ValueCommand{CreateGuild, 0},
    ValueCommand{DonateToGuild, 0},
    ValueCommand{UpgradeGuild, 0},
    // Side games
    ValueCommand{UseFishingRod, Items},
    ValueCommand{FishingBattleResult, kGoods},
    ValueCommand{FishingAward, kGoods},
    ValueCommand{ClaimMoleAward, 0},
};

}  // namespace

// The span looks into static storage, so it stays valid for the whole run and may be kept.
std::span<const ValueCommand> valueCommands() {
    return kValueCommands;
}

// The result points into the table: do not delete it. Test the pointer, not the mask, since
// BuyStamina gives a real row whose holdings are 0.
const ValueCommand* findValueCommand(Command command) {
    // Compares only the command member of each row, from the top down; the order of the rows does
    // not change the result while commands are unique.
    const auto found = std::ranges::find(kValueCommands, command, &ValueCommand::command);
    return found == kValueCommands.end() ? nullptr : &*found;
}
