// Diamond packs, and the gifts that come with charging: the first charge's, the VIP levels', the month card, the 98
// gift. No store stands behind this server, so any order that the game itself numbered counts as paid.

#include "base/Format.h"
#include "data/tables/ChargeTables.h"
#include "sandbox/Handlers.h"
#include "sandbox/core/Tables.h"
#include "sandbox/rules/Mailbox.h"

namespace sandbox {
namespace {

constexpr int diamondsPerCoin = 10;
// vipGift takes this number like any VIP level, which is why the loop in giveFirstGifts can start
// here and run on through the levels.
constexpr int firstChargeGift = 0;  // among the VIP numbers
// Measured in charged diamonds, the unit that addCharge receives, and not in coins.
constexpr int gift98Goal = 198;
constexpr int gift98Drops = 1000024;

// shippedOrders makes each order count once, and boughtPacks remembers which packs have had their
// first purchase. Neither is ever emptied here.
struct Charges {
    std::set<std::string> shippedOrders;
    std::set<int> boughtPacks;
    bool gift98Claimed = false;
    STORED_AS("charges", shippedOrders, boughtPacks, gift98Claimed)
};

// claimsLeft counts claims and not calendar days, so a day without a claim loses nothing.
struct MonthCard {
    int claimsLeft = 0;
    int lastClaimDay = 0;
    STORED_AS("monthCard", claimsLeft, lastClaimDay)
};

const json::Value& terms(const char* key) {
    return json::member(serverData("Charge.json"), key);
}

// The first purchase of each pack brings its table row's "diamond" instead of the usual amount.
bool isTripled(const Player& player, const ChargeConfig& pack) {
    // The answer changes once ship has put the pack into boughtPacks, so ship must ask before
    // that. A month card never qualifies.
    return !pack.monthCard && !player.state<Charges>().boughtPacks.contains(pack.ID);
}

json::Value chargedState(const Player& player) {
    // One number for each row of the pack table, in table order: 1 while the first purchase is
    // still open, otherwise 0.
    return arrayOf(ChargeConfigManager::getInstance()->getConfigArrary(),
                   [&](const ChargeConfig& pack) { return isTripled(player, pack) ? 1 : 0; });
}

GoodsList vipGift(int number) {
    GoodsList gift;
    for (const auto& award : found(FirstChargeAwardConfigManager::getInstance()->getConfigArrayByVIPNum(number))) {
        gift.push_back(Goods::typed(award.type, award.ID, award.num));
    }
    return gift;
}

// The first charge's gifts, and those of the VIP levels that it reaches, are handed over at once.
void giveFirstGifts(Request& request) {
    auto& player = request.player();
    // Set up before the loop and read after it, so that the answer covers what the loop handed
    // over.
    const Award gifts(player);
    // Relies on ship having added the charge already. A first charge that reaches VIP 2 gives the
    // sets 0, 1 and 2.
    for (int number = firstChargeGift; number <= player.vipLevel(); ++number) {
        const GoodsList left = player.giveWhatFits(vipGift(number));
        if (!left.empty()) sendMail(player, {"The rest of your gifts", "There was no room for these.", left});
    }
    request.answer["first_award"] = gifts.json();
}

void mailVipGifts(Request& request, int levelBefore) {
    auto& player = request.player();
    // Covers each level passed by this charge: from VIP 2 to VIP 4 it mails the gifts of 3 and 4.
    // If the level has not changed, the loop does not run.
    for (int level = levelBefore + 1; level <= player.vipLevel(); ++level) {
        const Letter letter{formatText("Welcome to VIP %d", level), "With thanks for your support.", vipGift(level)};
        request.answer["mail_id"].append(json::decimal(sendMail(player, letter)));
    }
}

// All refusals come first, then the amounts are worked out from the state before the purchase, and
// only then is that state changed. Moving a change upwards would alter the amounts or the choice
// of gifts.
void ship(Request& request) {
    auto& player = request.player();
    auto& charges = player.state<Charges>();
    const auto order = request.text("transaction_id");
    const auto& pack = found(ChargeConfigManager::getInstance()->getConfigByID(request.number("diamond_pack_id")),
                             RetCode::E_ORDER_NOT_EXIST);
    // An order starts with the player's id and the pack's, such as "42-3-" for player 42 and pack
    // 3. The closing dash keeps an order for pack 31 from passing as one for pack 3.
    require(order.starts_with(formatText("%llu-%d-", player.id, pack.ID)), RetCode::E_ORDER_NOT_EXIST);
    // The insertion fails for an order that is already in the set, so a repeated report is refused
    // before anything is given.
    require(charges.shippedOrders.insert(order).second, RetCode::E_ORDER_SHIPPED);

    // With a price of 6 and a "diamond" of 180, paidFor is 60. The first purchase has bought = 60
    // and firstBonus = 120, 180 in all. Later ones have no firstBonus but add the pack's entry
    // under "bonus" to the 60.
    const int paidFor = pack.price * diamondsPerCoin;
    const int bought = paidFor + (isTripled(player, pack) ? 0 : json::getInt(terms("bonus"), std::to_string(pack.ID)));
    const int firstBonus = isTripled(player, pack) ? pack.diamond - paidFor : 0;
    // This and levelBefore must be read before addCharge, which moves the values they are compared
    // with.
    const bool isFirstCharge = player.chargedDiamonds() == 0;
    const int levelBefore = player.vipLevel();
    charges.boughtPacks.insert(pack.ID);
    player.give(Balance::Diamond, bought + firstBonus);
    // Only the diamonds paid for count as charged; bonuses bring a player no nearer to a VIP level
    // or the 98 gift.
    player.addCharge(paidFor);
    // Added and not assigned, so a card bought while another is running extends it.
    if (pack.monthCard) player.state<MonthCard>().claimsLeft += json::asInt(terms("month_card_days"));

    // The first charge hands over the gifts of the levels it reaches, so mailing them as well
    // would give them twice.
    isFirstCharge ? giveFirstGifts(request) : mailVipGifts(request, levelBefore);
    // Must follow giveFirstGifts, which assigns the whole of "first_award" and would wipe out this
    // member.
    if (firstBonus > 0) request.answer["first_award"]["diamond"] = firstBonus;  // the gain: "cur_diamond" has the total

    request.reply({{"bought_diamonds", bought},
                   {"cur_diamond", player.balance(Balance::Diamond)},
                   {"vip_level", player.vipLevel()},
                   {"charged_diamonds", player.chargedDiamonds()},
                   {"charged_state", chargedState(player)},
                   {"month_card", pack.monthCard != 0}});
}

bool canClaimMonthCard(const Player& player) {
    const auto& card = player.state<MonthCard>();
    return card.claimsLeft > 0 && card.lastClaimDay != player.world().dayNumber();
}

void describeMonthCard(Request& request) {
    const int claimsLeft = request.player().state<MonthCard>().claimsLeft;
    // "enable" stays true for the rest of a day whose claim has been made, as long as claims
    // remain; "can_recv_today" is what turns false.
    request.reply({{"enable", claimsLeft > 0},
                   {"remain_count", claimsLeft},
                   {"can_recv_today", canClaimMonthCard(request.player())}});
}

void claimMonthCard(Request& request) {
    auto& player = request.player();
    auto& card = player.state<MonthCard>();
    // canClaimMonthCard would fail here as well, but testing separately lets the client tell a
    // missing card from one already used today.
    require(card.claimsLeft > 0, RetCode::E_DIDNT_BUY);
    require(canClaimMonthCard(player), RetCode::E_REDEEMED);
    --card.claimsLeft;
    card.lastClaimDay = request.world.dayNumber();
    player.give(Balance::Diamond, json::asInt(terms("month_card_diamonds")));
    request.replyAward();
}

void describeGift98(Request& request) {
    const auto& player = request.player();
    // Never below zero: after 150 charged diamonds 48 remain, and after 250 none. "enable" says
    // only that the gift has not been claimed, not that the goal is reached.
    request.reply({{"enable", !player.state<Charges>().gift98Claimed},
                   {"remain_amount", std::max(0, gift98Goal - player.chargedDiamonds())}});
}

void claimGift98(Request& request) {
    auto& player = request.player();
    // The goal is tested before the flag is touched, so claiming too early does not use up the
    // gift. The exchange returns the old value, which is false for the first claim alone.
    require(player.chargedDiamonds() >= gift98Goal, RetCode::E_COND_NOT_REACHED);
    require(!std::exchange(player.state<Charges>().gift98Claimed, true), RetCode::E_REDEEMED);
    player.give(dropList(gift98Drops));
    request.replyAward();
}

const Registration registration("charge", [](Rules& rules) {
    rules.on(Command::ReportCharge, ship);
    rules.on(Command::MonthCardInfo, describeMonthCard);
    rules.on(Command::ClaimMonthCard, claimMonthCard);
    rules.on(Command::Gift98Info, describeGift98);
    rules.on(Command::ClaimGift98, claimGift98);
    rules.onUserInfo([](const Player& player, json::Value& info) { info["charged_state"] = chargedState(player); });
    rules.onTodo([](const Player& player, json::Value& todo) { todo["month_card_award"] = canClaimMonthCard(player); });
    rules.onVeteran([](Player& player) { player.state<MonthCard>().claimsLeft = 5; });
});

}  // namespace
}  // namespace sandbox
