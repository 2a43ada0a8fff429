/*
 * Drives the shop, charge and reward commands as a client would and checks the return codes,
 * balances and mail counts that follow. A test usually fetches an offer or builds an order, sends
 * it with ask or resultOf, and compares the player with a value read beforehand. Setup goes
 * straight into the player through arrange, while advance moves the clock for daily and hourly
 * rules. The steps of a test build on each other, so moving one changes what the later lines
 * expect.
 */
#include "base/Format.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "sandbox/rules/Mailbox.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

constexpr int normalStore = 1;
constexpr int mysteryHeroStore = 2;
constexpr int monthCard = 1;
constexpr int handful = 2;  // 60 diamonds
constexpr int pouch = 3;    // 300

class Shop : public SandboxTest {
protected:
    // Each call asks the server again, so prices and remaining counts are as of that moment.
    json::Value offers(int store) { return ask(Command::ShopItems, json::object({{"store_type", store}}))["item"]; }

    // Searches the normal store alone and returns the first offer whose item has this ability.
    // With no match the result is an empty value, and a purchase built from it would name no item.
    json::Value offerOf(AbilityType ability) {
        for (const auto& offer : offers(normalStore)) {
            const int id = offer["item"]["id"].asInt();
            if (EquipmentsConfigManager::getInstance()->getAbilityType(id) == ability) return offer;
        }
        return {};
    }

    // It names a price of its own, which the server must not take.
    static json::Value purchaseOf(const json::Value& offer, int store = normalStore) {
        return json::object({{"store_type", store},
                             {"item", offer["item"]},
                             {"item_pos", offer["item"]["pos"]},
                             {"currency_type", 1},
                             {"cost", 1}});
    }

    // The transaction id joins player, pack and number: player 7 ordering pack 2 as "a" sends
    // "7-2-a". The huge num_diamonds is a false claim, and the amounts expected below show that it
    // must not be what gets credited.
    json::Value order(int pack, const char* number) {
        return json::object({{"diamond_pack_id", pack},
                             {"num_diamonds", 999999},
                             {"transaction_id", formatText("%llu-%d-%s", me().id, pack, number)}});
    }

    std::int64_t diamonds() { return me().balance(Balance::Diamond); }
    std::size_t mails() { return me().state<Mailbox>().mails.size(); }
};

TEST_F(Shop, RefillsGrowDearerRunOutAndReturnTheNextDay) {
    // The gift covers the three purchases, 120 in all, so the fourth can fail only on the daily
    // limit. The balance is read after it.
    arrange([](Player& player) { player.give(Balance::Diamond, 1000); });
    const auto roast = offerOf(AbilityType::Stamina);
    const auto before = diamonds();
    // The same offer, fetched before the first purchase, is sent three times with a cost of 1. The
    // rising total shows that the price is worked out on the server for each purchase.
    for (int purchase = 0; purchase < 3; ++purchase) ask(Command::BuyShopItem, purchaseOf(roast));
    EXPECT_EQ(before - diamonds(), 30 + 40 + 50);
    EXPECT_EQ(resultOf(Command::BuyShopItem, purchaseOf(roast)), RetCode::E_DAILY_BUY_LIMIT);

    ask(Command::ReportCharge, order(handful, "a"));
    EXPECT_EQ(offerOf(AbilityType::Stamina)["valid_buy_count"], 1) << "VIP 1 may buy one more";

    advance(day);
    // Back at the first price of 30, so the day's purchases no longer count towards the next
    // price.
    EXPECT_EQ(offerOf(AbilityType::Stamina)["cost"], 30);
}

TEST_F(Shop, AMysteryStoreIsRefreshedForDiamondsOrOnTimeForNothing) {
    // The request says cost 0, yet the first refresh below must still take 20 diamonds.
    const auto refresh = json::object({{"store_type", mysteryHeroStore}, {"cost", 0}});
    auto withStone = refresh;
    withStone["use_refresh_stone"] = true;
    const auto stock = offers(mysteryHeroStore);
    const auto before = diamonds();
    // Looking again must not change the stock, or the later check that a refresh changes it would
    // prove nothing.
    EXPECT_EQ(offers(mysteryHeroStore), stock);
    EXPECT_EQ(resultOf(Command::BuyShopItem, purchaseOf(stock[0], mysteryHeroStore)), RetCode::E_NOT_ENOUGH_JADE);
    EXPECT_EQ(resultOf(Command::RefreshShop, withStone), RetCode::E_NOT_ENOUGH_REFRESH_STONE);

    EXPECT_NE(ask(Command::RefreshShop, refresh)["item"], stock);
    EXPECT_EQ(diamonds(), before - 20);
    // An hour later the same request is free: the balance stays at 20 below the start instead of
    // falling to 40 below.
    advance(hour);
    ask(Command::RefreshShop, refresh);
    EXPECT_EQ(diamonds(), before - 20);
}

TEST_F(Shop, AnOrderShipsOnceAndOnlyForItsOwnPlayerAndPack) {
    const auto before = diamonds();
    // Here the id still names pack 2 while the pack field says 3. The second order has the right
    // pack, but its id starts with 1 in place of this player's own id.
    auto dearer = order(handful, "a");
    dearer["diamond_pack_id"] = pouch;
    auto borrowed = order(handful, "a");
    borrowed["transaction_id"] = "1-2-a";
    EXPECT_EQ(resultOf(Command::ReportCharge, dearer), RetCode::E_ORDER_NOT_EXIST);
    EXPECT_EQ(resultOf(Command::ReportCharge, borrowed), RetCode::E_ORDER_NOT_EXIST);

    // This is the very transaction id that the dearer order was refused with, so a refusal must
    // not mark an id as shipped.
    ask(Command::ReportCharge, order(handful, "a"));
    EXPECT_EQ(resultOf(Command::ReportCharge, order(handful, "a")), RetCode::E_ORDER_SHIPPED);
    // Read after the repeated order, so the 180 also proves that the repeat paid nothing. A new
    // number for the same pack then pays 65.
    EXPECT_EQ(diamonds(), before + 180);
    ask(Command::ReportCharge, order(handful, "b"));
    EXPECT_EQ(diamonds(), before + 180 + 65);
}

TEST_F(Shop, AFullBagCostsNeitherTheOrderNorItsGifts) {
    // Gives as many suit pieces as there are free cells, so what the order brings finds no room in
    // the bag.
    arrange([](Player& player) { player.give(Goods::item(itemWith(AbilityType::SuitPiece), player.bag.freeCells())); });
    const auto before = mails();
    const auto answer = ask(Command::ReportCharge, order(handful, "a"));
    EXPECT_GT(mails(), before);
    EXPECT_FALSE(answer.isMember("mail_id")) << "with it the client would not take the heroes that did fit";
}

TEST_F(Shop, TheMonthCardPaysOnceADay) {
    EXPECT_EQ(resultOf(Command::ClaimMonthCard), RetCode::E_DIDNT_BUY);
    EXPECT_TRUE(ask(Command::ReportCharge, order(monthCard, "a"))["month_card"].asBool());
    ask(Command::ClaimMonthCard);
    EXPECT_EQ(resultOf(Command::ClaimMonthCard), RetCode::E_REDEEMED);
    advance(day);
    ask(Command::ClaimMonthCard);
    // Asked after two successful claims on two days; the refused second claim of the first day
    // must not have lowered the count.
    EXPECT_EQ(ask(Command::MonthCardInfo)["remain_count"], 28);
}

TEST_F(Shop, RewardsWaitUntilTheyAreEarned) {
    ask(Command::UserInfo);
    ask(Command::OnlineAwardStatus);
    EXPECT_EQ(resultOf(Command::ClaimLevelAward, json::object({{"level", 5}})), RetCode::E_COND_NOT_REACHED);
    EXPECT_EQ(resultOf(Command::ClaimLoginAward, json::object({{"day", 2}})), RetCode::E_COND_NOT_REACHED);
    EXPECT_EQ(resultOf(Command::ClaimOnlineAward), RetCode::E_TIME_NOT_REACHED);
    EXPECT_EQ(resultOf(Command::ClaimGift98), RetCode::E_COND_NOT_REACHED);
    EXPECT_EQ(resultOf(Command::ExchangeChargeAward, json::object({{"pos", 0}})), RetCode::E_NOT_ENOUGH_CREDIT);

    // The claims that are due go through once. Repeating them gives different codes: the login
    // award is spent, while the free stamina is a matter of time.
    ask(Command::ClaimLoginAward, json::object({{"day", 1}}));
    ask(Command::ClaimFreeStamina);
    EXPECT_EQ(resultOf(Command::ClaimLoginAward, json::object({{"day", 1}})), RetCode::E_REDEEMED);
    EXPECT_EQ(resultOf(Command::ClaimFreeStamina), RetCode::E_TIME_NOT_REACHED);
}

TEST_F(Shop, TheSignInWeekStartsAgain) {
    // The day moves before each claim, so there are eight claims on eight days. Seven fill the
    // week and the eighth begins a new one, which leaves entry 0 received and entry 1 open.
    for (int days = 0; days < 8; ++days) {
        advance(day);
        ask(Command::ClaimSignInAward);
        EXPECT_EQ(resultOf(Command::ClaimSignInAward), RetCode::E_REDEEMED);
    }
    const auto week = ask(Command::SignInAwards)["award_state"];
    EXPECT_TRUE(week[0]["recved"].asBool());
    EXPECT_FALSE(week[1]["recved"].asBool());
}

TEST_F(Shop, TheRankingsPrizesAreMailedOnce) {
    arrange([](Player& player) { player.addCharge(50000); });
    EXPECT_EQ(ask(Command::ChargeActivityState)["ranking"], 0);
    const auto before = mails();
    // Time moves in two steps, and exactly one mail is expected after both, so a prize sent again
    // in the second step would fail the test.
    advance(7 * day);
    advance(hour);
    EXPECT_EQ(mails(), before + 1);
    EXPECT_FALSE(ask(Command::ChargeActivityState)["enable"].asBool());
}

}  // namespace
}  // namespace sandbox
