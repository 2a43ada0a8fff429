/*
 * Checks the platform layer in three places: the store derived from the package name, the path of
 * a login result to an event, and the order text of a payment. A fake device stands in for the
 * phone where a test needs one, and a driven session supplies the events that the other checks
 * count and read.
 */
#include <gmock/gmock.h>

#include "app/platform/AndroidEventListen.h"
#include "app/platform/AnyPluginHandler.h"
#include "data/player/UserInfo.h"
#include "data/tables/ChargeTables.h"
#include "tools/drive/Session.h"

namespace {

using testing::MatchesRegex;

struct Phone : Device {
    std::string package;
    std::string order;

    // The device is registered by raw pointer, so the destructor clears it before the object goes.
    Phone() { setDevice(this); }
    ~Phone() override { setDevice(nullptr); }

    std::string packageName() override { return package; }
    void startPay(int chargeId, int price, const std::string& host, const std::string& user,
                  const std::string& number) override {
        order = fmt::format("{} {} {} {} {}", chargeId, price, host, user, number);
    }
};

TEST(Channel, ThePackageNameNamesTheStore) {
    // Package, cash source, channel name: the name need not be a piece of the package, as cpsyyb
    // gives yybcps.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"com.vorn.tarvel.wandoujia", 10, "wangdoujia"}, {"cpsyyb", 61, "yybcps"}, {"com.vorn.other", 1, "other"}};
    Phone phone;
    for (const auto& [package, source, name] : cases) {
        phone.package = package;
        EXPECT_EQ(AnyPluginHandler::getInstance()->getUmengCashSource(), source) << package;
        EXPECT_EQ(AnyPluginHandler::getInstance()->getUmengChannelName(), name);
    }
}

TEST(Channel, LoginResultsReachTheMainThread) {
    drive::Session game;
    const auto resultOf = [&](channel::UserAction code, const std::string& message) {
        // Counted before the call, so that the wait cannot end on an earlier result.
        const int before = game.posted(Event::ChannelLoginResult);
        AnyPluginHandler::getInstance()->onActionResult(nullptr, code, message);
        game.waitUntil([&] { return game.posted(Event::ChannelLoginResult) > before; }, "the result");
        const auto result = json::parse(json::asString(game.lastPayload(Event::ChannelLoginResult)));
        return result ? json::getString(*result, "uid") + " " + json::getString(*result, "token") : "failure";
    };
    EXPECT_EQ(resultOf(channel::UserAction::LoginSucceeded, "me_to_ken"), "me to_ken");
    // Without an underscore the whole message serves as both uid and token; above, only the first
    // underscore splits.
    EXPECT_EQ(resultOf(channel::UserAction::LoginSucceeded, "whole"), "whole whole");
    EXPECT_EQ(resultOf(channel::UserAction::LoginFailed, "me_token"), "failure");
}

TEST(Channel, OrdersNameThePlayerThePackAndTheZone) {
    drive::Session game({.veteran = true});
    game.login();
    const ChargeConfig& pack = ChargeConfigManager::getInstance()->getConfigArrary().at(0);
    const UserInfo* user = UserInfo::getInstance();

    game.host().channel().setPayResult(channel::PayResult::Abandoned);
    // Adds no abandoned payment: the count below stays at one for both posts.
    post(Event::StartPayment, -5);
    post(Event::StartPayment, pack.ID);
    game.settle();
    EXPECT_EQ(game.posted(Event::PaymentAbandoned), 1);
    // The doubled braces are fmt's escape and leave {15} in the pattern, which must match the
    // whole text.
    EXPECT_THAT(game.lastPayload(Event::PaymentAbandoned).asString(),
                MatchesRegex(fmt::format("{}-{}-[0-9A-Z]{{15}}_{}", user->getUserId(), pack.ID, user->getZoneId())));
    EXPECT_TRUE(game.host().channel().isToolBarShown());

    Phone phone;
    AndroidEventListen::getInstance()->CallbackCharge_startPayCallback(engine::Integer::create(pack.ID));
    EXPECT_THAT(phone.order,
                MatchesRegex(fmt::format("{} {} 127.0.0.1 {} [0-9A-Z]{{15}}", pack.ID, pack.price, user->getUserId())));
}

}  // namespace
