/*
 * Passes in-game events on to the Java host through c_call_java, or to the channel plugin when
 * that can handle the back key. The constructor subscribes to five events, so nothing arrives
 * until the instance exists; the login, register, account change and charge callbacks have no
 * subscription here. A charge goes through PayController, whose fields are filled and read back
 * within one call.
 */
#include "app/platform/AndroidEventListen.h"

#include "app/platform/AnyPluginHandler.h"
#include "app/platform/PayController.h"
#include "base/Deployment.h"
#include "base/Device.h"
#include "base/Format.h"
#include "data/player/UserInfo.h"
#include "data/tables/ChargeTables.h"
#include "engine/core/Random.h"

AndroidEventListen::AndroidEventListen() {
    observe(Event::PlayVideo, [this] { CallbackPlayVideo(); });
    observe(Event::ShowEditDialog, [] { c_call_java::ShowEditBoxCallback(); });
    observe(Event::UpdateClient, [] { c_call_java::UpdateNewVersionCallback(); });
    observe(Event::ShowAnnouncement, [](auto* payload) { showAnnouncement(payload); });
    observe(Event::BackKeyPressed, [] { onBackKey(); });
}

void AndroidEventListen::CallbackPlayVideo() {
    c_call_java::playVideo();
}

void AndroidEventListen::CallbackLoginChangeAccount() {
    c_call_java::LoginChangeAccount();
}

void AndroidEventListen::CallbackLoginResult(engine::Object* payload) {
    // The null that payloadAs() gives for a payload that is no string is itself the sign of
    // success, so the flag is just !reason.
    const auto* reason = payloadAs<engine::String>(payload);
    c_call_java::loginResult(!reason, reason ? reason->value() : "loginfail");
}

void AndroidEventListen::CallbackRegisterResult(engine::Object* payload) {
    const auto* reason = payloadAs<engine::String>(payload);
    c_call_java::registerResult(!reason, reason ? reason->value() : "registersucceed");
}

void AndroidEventListen::CallbackCharge_startPayCallback(engine::Object* payload) {
    const int chargeId = payloadInt(payload, -1);
    const ChargeConfig* product = ChargeConfigManager::getInstance()->getConfigByID(chargeId);
    std::string host;
    // getIP() fills host and returns 0 when it succeeds. Without a product or an address no order
    // is sent.
    if (!product || UserInfo::getInstance()->getIP(host) != 0) return;

    // The order object is shared, so these setters overwrite the fields of the previous order.
    auto* order = PayController::getInstance();
    order->setnotifyurl_serverIp(host);
    order->setprice_ChargeConfig(product->price);
    order->setcpprivateinfo_userID(std::to_string(UserInfo::getInstance()->getUserId()));
    order->setwaresid_ChargeId(chargeId);
    order->setexorderno_userIdtenrandomchar(GetgenerateTradeNo(false));
    c_call_java::Charge_startPayCallback(order->getwaresid_ChargeId(), order->getprice_ChargeConfig(),
                                         order->getnotifyurl_serverIp(), order->getcpprivateinfo_userID(),
                                         order->getexorderno_userIdtenrandomchar());
}

std::string AndroidEventListen::GetgenerateTradeNo(bool digitsOnly) {
    const std::string_view alphabet = digitsOnly ? "0123456789" : "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string number(15, ' ');
    // The draw is an index below the alphabet's size: with all 36 characters, 10 gives A and 35
    // gives Z.
    for (char& character : number) character = alphabet[engine::random::below(static_cast<int>(alphabet.size()))];
    return number;
}

void AndroidEventListen::showAnnouncement(engine::Object* payload) {
    const auto* address = payloadAs<engine::String>(payload);
    // Zone 3 gives /tarvel_notice/zone3/iphone.html. The path brings its own leading slash, so
    // noticeHost has to end without one.
    const std::string zonePage = formatText("/tarvel_notice/zone%d/iphone.html", UserInfo::getInstance()->getZoneId());
    c_call_java::ShowAnnouncementCallback(address ? address->value() : deployment().noticeHost + zonePage);
}

void AndroidEventListen::onBackKey() {
    auto* channel = AnyPluginHandler::getInstance();
    // A channel with an exit of its own takes over the key; otherwise the host decides what
    // happens.
    if (channel->bSupportExit()) {
        channel->exit();
    } else {
        c_call_java::keyBackClicked();
    }
}
