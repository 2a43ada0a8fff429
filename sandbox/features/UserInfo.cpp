// The player's own state: the user info, badges, finished guides, small purchases and gift codes.

#include <algorithm>
#include <cctype>

#include "data/tables/PowerUpTables.h"
#include "sandbox/Handlers.h"
#include "sandbox/core/JsonText.h"
#include "sandbox/core/Tables.h"

namespace sandbox {
namespace {

// Sub-version 2 swaps two missions in some of the client's lookups only.
constexpr int subVersion = 0;
// The one table_no that sendTable answers; it refuses others with E_NOTFOUND.
constexpr int powerUpCostTable = 1;

constexpr int staminaPerPurchase = 50;
constexpr int staminaPrice = 50;
constexpr int staminaPurchasesPerDay = 3;  // and one more for each VIP level
constexpr int swordPrice = 30;

// Reached through player.today, so the count is for one day. RedeemedCodes goes through
// player.state and is not tied to a day.
struct StaminaPurchases {
    int count = 0;
    STORED_AS("staminaPurchases", count)
};

struct RedeemedCodes {
    std::set<std::string> codes;
    STORED_AS("redeemedCodes", codes)
};

// Shared by the user info and the gift codes, since a gift can add to the charged diamonds.
void replyVip(Request& request) {
    const auto& player = request.player();
    request.reply({{"vip_level", player.vipLevel()}, {"charged_diamonds", player.chargedDiamonds()}});
}

// The meters and the deed come before the first field is read, so that the answer holds whatever
// they change. The rules' hooks run last, on the filled answer, and can add to it or replace a
// field.
void sendUserInfo(Request& request) {
    auto& player = request.player();
    player.restartFullMeters();
    player.announce(Deed::EnteredGame);
    for (const auto& field : balanceFields) request.answer[field.key] = balanceJson(player, field.balance);
    request.reply({
        {"sub_version", subVersion},
        {"nick_name", player.name},
        {"signature", player.signature},
        {"sex", player.male},
        {"level", player.level()},
        {"stamina_limit", player.limit(Balance::Stamina)},
        {"energy_limit", player.limit(Balance::Energy)},
        {"last_calc_stamina_time", player.lastCredited(Balance::Stamina)},
        {"last_calc_energy_time", player.lastCredited(Balance::Energy)},
        {"main_progress", player.mainProgress},
        {"total_stars", player.stars},
        {"cur_arena_grade", player.arenaGrade},
        {"pub_con_win", player.tavernWinStreak},
    });
    replyVip(request);
    for (const auto& hook : Rules::all().userInfo) hook(player, request.answer);
}

void sendTodo(Request& request) {
    request.answer = todoJson(request.player());
}

void sendTable(Request& request) {
    require(request.number("table_no") == powerUpCostTable, RetCode::E_NOTFOUND);
    request.reply({{"data", compactText(PowerUpCostManager::getInstance()->document())}});
}

void listFinishedGuides(Request& request) {
    request.reply({{"task_id", json::array(request.player().finishedGuides)}});
}

void finishGuide(Request& request) {
    auto& player = request.player();
    const int guide = request.number("task_id");
    // The insert tells whether the guide is new. A repeated report is no error, but it is not
    // announced again.
    if (player.finishedGuides.insert(guide).second) player.announce(Deed::GuideFinished, guide);
}

// The answer to a purchase must not have "buy_stamina_times": the client takes that for the answer to a query.
void buyStamina(Request& request) {
    auto& player = request.player();
    auto& purchases = player.today<StaminaPurchases>();
    // At VIP level 2 with 4 bought today, 3 + 2 - 4 leaves 1.
    const int left = staminaPurchasesPerDay + player.vipLevel() - purchases.count;
    // A query ends here, before the check, so that a player with none left gets the number and not
    // an error.
    if (request.flag("just_query")) return request.reply({{"buy_stamina_times", left}});

    require(left > 0, RetCode::E_MAX_BUY_STAMINA_TIMES);
    ++purchases.count;
    player.spend(Balance::Diamond, staminaPrice);
    player.give(Balance::Stamina, staminaPerPurchase);
    request.reply({{"cur_stamina", player.balance(Balance::Stamina)},
                   {"last_calc_stamina_time", player.lastCredited(Balance::Stamina)}});
    request.replyCurrency(Balance::Diamond, "remain_val");
}

void buySword(Request& request) {
    auto& player = request.player();
    player.spend(Balance::Diamond, swordPrice);
    player.give(Balance::Sword, 1);
    request.reply({{"cur_sword", player.balance(Balance::Sword)}});
    request.replyCurrency(Balance::Diamond, "remain_val");
}

void redeemGiftCode(Request& request) {
    auto& player = request.player();
    auto code = request.text("card_no");
    // "abc1" becomes "ABC1", so a code may be typed in either case, provided that its key in
    // GiftCodes.json is in capitals. The letter is taken as unsigned char because toupper is
    // undefined for other negative values.
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::toupper(letter); });
    const auto& gift = json::member(serverData("GiftCodes.json"), code);
    require(!gift.isNull(), RetCode::E_NOTFOUND);
    // The insert both tests and records: second is false for a code that this player has used. It
    // follows the lookup, so an unknown code is not recorded.
    require(player.state<RedeemedCodes>().codes.insert(code).second, RetCode::E_REDEEMED);

    player.give(goodsFrom(gift));
    // A gift may be goods alone; a charge of 0 adds nothing. The VIP reply comes after this, so
    // that it shows the new total.
    if (const int charge = json::getInt(gift, "charged_diamonds")) player.addCharge(charge);
    request.replyAward();
    replyVip(request);
}

// The handlers are local to this file, so a command reaches them only through this list.
const Registration registration("userInfo", [](Rules& rules) {
    rules.on(Command::UserInfo, sendUserInfo);
    rules.on(Command::TodoStatus, sendTodo);
    rules.on(Command::TableData, sendTable);
    rules.on(Command::FinishedGuides, listFinishedGuides);
    rules.on(Command::FinishGuide, finishGuide);
    rules.on(Command::BuyStamina, buyStamina);
    rules.on(Command::BuySword, buySword);
    rules.on(Command::RedeemGiftCode, redeemGiftCode);
});

}  // namespace
}  // namespace sandbox
