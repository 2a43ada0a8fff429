// Diamond packs, and the gifts that come with charging: the first charge's, the VIP levels', the month card, the 98
// gift. No store stands behind this server, so any order that the game itself numbered counts as paid.

#include "base/Format.h"
#include "data/tables/ChargeTables.h"
#include "sandbox/Handlers.h"
#include "sandbox/core/Tables.h"

namespace sandbox {
namespace {

constexpr int diamondsPerCoin = 10;
constexpr int firstChargeGift = 0;  // among the VIP numbers
constexpr int gift98Goal = 198;
constexpr int gift98Drops = 1000024;

struct Charges {
    std::set<std::string> shippedOrders;
    std::set<int> boughtPacks;
    bool gift98Claimed = false;
    STORED_AS("charges", shippedOrders, boughtPacks, gift98Claimed)
};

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
    return !pack.monthCard && !player.state<Charges>().boughtPacks.contains(pack.ID);
}

json::Value chargedState(const Player& player) {
    return arrayOf(ChargeConfigManager::getInstance()->getConfigArrary(),
                   [&](const ChargeConfig& pack) { return isTripled(player, pack) ? 1 : 0; });
}

GoodsList vipGifts(int firstNumber, int lastNumber) {
    GoodsList gifts;
    for (int number = firstNumber; number <= lastNumber; ++number) {
        const auto* awards = FirstChargeAwardConfigManager::getInstance()->getConfigArrayByVIPNum(number);
        for (const auto& award : found(awards)) gifts.push_back(Goods::typed(award.type, award.ID, award.num));
    }
    return gifts;
}

void ship(Request& request) {
    auto& player = request.player();
    auto& charges = player.state<Charges>();
    const auto order = request.text("transaction_id");
    const auto& pack = found(ChargeConfigManager::getInstance()->getConfigByID(request.number("diamond_pack_id")),
                             RetCode::E_ORDER_NOT_EXIST);
    require(order.starts_with(formatText("%llu-%d-", player.id, pack.ID)), RetCode::E_ORDER_NOT_EXIST);
    require(charges.shippedOrders.insert(order).second, RetCode::E_ORDER_SHIPPED);

    const int paidFor = pack.price * diamondsPerCoin;
    const int bought = paidFor + (isTripled(player, pack) ? 0 : json::getInt(terms("bonus"), std::to_string(pack.ID)));
    const int firstBonus = isTripled(player, pack) ? pack.diamond - paidFor : 0;
    const int firstGift = player.chargedDiamonds() == 0 ? firstChargeGift : player.vipLevel() + 1;
    charges.boughtPacks.insert(pack.ID);
    player.give(Balance::Diamond, bought + firstBonus);
    player.addCharge(paidFor);
    if (pack.monthCard) player.state<MonthCard>().claimsLeft += json::asInt(terms("month_card_days"));

    // TODO(link Mailbox): mail the VIP gifts and what does not fit, and reply "mail_id"
    const Award gifts(player);
    player.giveWhatFits(vipGifts(firstGift, player.vipLevel()));
    request.answer["first_award"] = gifts.json();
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
    request.reply({{"enable", claimsLeft > 0},
                   {"remain_count", claimsLeft},
                   {"can_recv_today", canClaimMonthCard(request.player())}});
}

void claimMonthCard(Request& request) {
    auto& player = request.player();
    auto& card = player.state<MonthCard>();
    require(card.claimsLeft > 0, RetCode::E_DIDNT_BUY);
    require(canClaimMonthCard(player), RetCode::E_REDEEMED);
    --card.claimsLeft;
    card.lastClaimDay = request.world.dayNumber();
    player.give(Balance::Diamond, json::asInt(terms("month_card_diamonds")));
    request.replyAward();
}

void describeGift98(Request& request) {
    const auto& player = request.player();
    request.reply({{"enable", !player.state<Charges>().gift98Claimed},
                   {"remain_amount", std::max(0, gift98Goal - player.chargedDiamonds())}});
}

void claimGift98(Request& request) {
    auto& player = request.player();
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
