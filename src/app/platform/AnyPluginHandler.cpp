/*
 * Answers login, logout, platform and payment events by driving the channel's plugins through two
 * base classes, one for sign-in and one for payment. init() has to run first, since it hands the
 * deployment's keys to the channel agent and loads the plugins. A payment goes from
 * callBackPayItem(), which builds the order and hides the tool bar, to pay(), and payFinish()
 * brings the bar back. Separately, the last part of the package name picks the store whose number
 * and name are reported to analytics.
 */
#include "app/platform/AnyPluginHandler.h"

#include <algorithm>

#include "app/platform/AndroidEventListen.h"
#include "app/platform/PluginConfig.h"
#include "base/Deployment.h"
#include "base/Format.h"
#include "data/player/UserInfo.h"
#include "data/tables/ChargeTables.h"
#include "data/tables/LocalizedStrings.h"

namespace {

struct Store {
    std::string_view packageSuffix;
    int cashSource;
    std::string_view channelName;
};

constexpr Store kStores[] = {
    {"nd91apk", 9, "91"},
    {"wandoujia", 10, "wangdoujia"},
    {"qh360", 11, "360"},
    {"huawei", 12, "huawei"},
    {"appchina", 13, "yingyonghui"},
    {"uc", 14, "uc"},
    {"xiaomi", 15, "miaomi"},
    {"gamecenter", 16, "oppo"},
    {"mzw", 17, "muzhiwan"},
    {"vivo", 18, "bubugao_vivo"},
    {"lenovo", 19, "lianxiang"},
    {"downjoy", 20, "dangle"},
    {"anzhi", 21, "anzhi"},
    {"duoku", 22, "duoku"},
    {"nduo", 23, "nduo"},
    {"mojichina", 24, "mojichina"},
    {"samsung", 25, "sanxing"},
    {"youyi", 26, "youyi"},
    {"jiyou", 27, "jiyou"},
    {"coolpad", 28, "kupai"},
    {"pps", 29, "pps"},
    {"m4399", 30, "m4399"},
    {"mz", 31, "meizu"},
    {"youku", 32, "youku"},
    {"ks", 33, "jinshan"},
    {"am", 34, "jinli"},
    {"xunlei", 35, "xunlei"},
    {"gmyly", 57, "guomeiyouleyuan"},
    {"yly", 58, "youleyuan"},
    {"cps91", 59, "91cps"},
    {"cpsyyb", 61, "yybcps"},
};
// Lies below the numbers in the table, whose lowest is 9, so an unlisted store can't be taken for
// a listed one.
constexpr int kUnlistedCashSource = 1;

// The match is exact, including case. The pointer leads into the constant table and so stays
// valid; null means an unlisted store.
const Store* findStore(const std::string& packageSuffix) {
    const auto* store = std::ranges::find(kStores, packageSuffix, &Store::packageSuffix);
    return store == std::end(kStores) ? nullptr : store;
}

bool takesDigitsOnly(const std::string& payPlugin) {
    return payPlugin == "IAPM4399" || payPlugin == "IAPAmigo";
}

// A month card has a fixed name. Another product is named by its amount, so 60 diamonds give "60"
// followed by the localized word.
std::string productName(const ChargeConfig& product) {
    return product.monthCard ? "月卡" : formatText("%d%s", product.diamond, localized("common_diamond"));
}

}  // namespace

AnyPluginHandler::AnyPluginHandler() {
    observe(Event::RequestChannelLogin, [this] { callBackAcountChange(); });
    observe(Event::StartPayment, [this](auto* payload) { callBackPayItem(payloadInt(payload, -1)); });
    observe(Event::EnterChannelPlatform, [this] { CallbackEnterPlatform(); });
    observe(Event::RequestChannelLogout, [this] { CallbackLogout(); });
}

void AnyPluginHandler::init() {
    const Deployment& settings = deployment();
    channel::agent().init(settings.channelAppKey, settings.channelAppSecret, settings.channelPrivateKey,
                          settings.loginVerificationHost + "/http_invoke");
    // Loading comes after the keys are set and before loginInit() and payInit(), which prepare the
    // two halves.
    channel::agent().loadALLPlugin();
    loginInit();
    payInit();
}

void AnyPluginHandler::unint() {
    channel::agent().unloadALLPlugin();
    // The qualified names reach the base classes; a bare unint() would call this method again
    // without end.
    MixPluginForLogin::unint();
    MixPluginForPay::unint();
}

void AnyPluginHandler::login(const std::string&) {
    channel::agent().getUserPlugin();
}

std::string AnyPluginHandler::getUserID() const {
    const auto* plugin = channel::agent().getUserPlugin();
    return plugin ? plugin->getUserID() : "";
}

void AnyPluginHandler::accountSwitch() {
    auto* plugin = channel::agent().getUserPlugin();
    if (plugin && isSupportFunction("accountSwitch")) plugin->callFunction("accountSwitch", {});
}

void AnyPluginHandler::showToolBar() {
    // payFinish() comes here too, so a payment that ends after signing out doesn't bring the bar
    // back.
    if (isLogined()) MixPluginForLogin::showToolBar();
}

void AnyPluginHandler::destory() {
    // Signs out while the login half is still there to do it.
    logout();
    MixPluginForLogin::destory();
}

// dataType is a RoleReport value. The role's fields are read from UserInfo at the moment of the
// call, so the role has to be loaded by then.
void AnyPluginHandler::submitLoginGameRole(int dataType) {
    const UserInfo* user = UserInfo::getInstance();
    MixPluginForLogin::submitLoginGameRole({
        {"roleId", std::to_string(user->getUserId())},
        {"roleName", user->getNickName()},
        {"roleLevel", std::to_string(user->getLevel())},
        {"zoneId", std::to_string(user->getZoneId())},
        {"zoneName", user->getServerName()},
        {"dataType", std::to_string(dataType)},
        {"ext", "submitdata"},
    });
}

std::string AnyPluginHandler::getSuffixPackgeName() {
    const std::string package = c_call_java::getPackageName();
    // com.studio.yly gives yly, which the table turns into 58 and youleyuan. A name without a dot
    // is taken whole.
    const std::size_t dot = package.rfind('.');
    return dot == std::string::npos ? package : package.substr(dot + 1);
}

int AnyPluginHandler::getUmengCashSource() const {
    const Store* store = findStore(getSuffixPackgeName());
    return store ? store->cashSource : kUnlistedCashSource;
}

std::string AnyPluginHandler::getUmengChannelName() const {
    const std::string suffix = getSuffixPackgeName();
    const Store* store = findStore(suffix);
    // An unlisted store is reported under its own package suffix.
    return store ? std::string(store->channelName) : suffix;
}

void AnyPluginHandler::callBackAcountChange() {
    // A session that is already open is reported again, without a new sign-in.
    if (isLogined()) {
        sendLoginInfo();
    } else {
        // The using declaration in the header keeps this overload visible beside the one that
        // takes an account.
        login();
    }
}

void AnyPluginHandler::callBackPayItem(int chargeId) {
    const ChargeConfig* product = ChargeConfigManager::getInstance()->getConfigByID(chargeId);
    if (!product) return;

    const UserInfo* user = UserInfo::getInstance();
    const bool digitsOnly = takesDigitsOnly(pluginName(c_call_java::getPluginxIAPConfig()));
    // User 1001 buying product 3 in zone 2 gets 1001-3-, then fifteen random characters, then _2.
    // digitsOnly affects just the random part.
    const std::string orderId = formatText("%lld-%d-%s_%d", user->getUserId(), product->ID,
                                           AndroidEventListen::GetgenerateTradeNo(digitsOnly), user->getZoneId());
    // Set before pay(), so the id is in place whenever the channel reports back.
    setOrderId(orderId);
    hideToolBar();
    pay({
        {"waresid", std::to_string(product->ID)},
        {"price", std::to_string(product->price)},
        {"zoneid", std::to_string(user->getZoneId())},
        {"userid", std::to_string(user->getUserId())},
        {"Product_Name", productName(*product)},
        {"exroderno", orderId},
    });
}
