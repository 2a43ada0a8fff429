/*
 * Keeps the device's account in the settings store, where an empty name means that there is none.
 * The channel's identity lives apart from it, in UserInfo.
 */
#include "app/login/StoredAccount.h"

#include "data/player/UserInfo.h"
#include "engine/io/Settings.h"

namespace storedAccount {
namespace {

constexpr const char* kNameKey = "vorn_username";
constexpr const char* kPasswordKey = "vorn_password";

}  // namespace

std::string name() {
    return engine::Settings::instance().getString(kNameKey);
}

void setName(const std::string& name) {
    engine::Settings::instance().setString(kNameKey, name);
}

std::string password() {
    return engine::Settings::instance().getString(kPasswordKey);
}

void setPassword(const std::string& digest) {
    engine::Settings::instance().setString(kPasswordKey, digest);
}

void reportIfNew(NewerLoginPhase phase) {
    if (name().empty()) reportNewUser(phase);
}

}  // namespace storedAccount

// The stored name and password stay as they are; only the channel's id and token go.
void forgetChannelAccount() {
    UserInfo::getInstance()->setUniID(std::nullopt);
    UserInfo::getInstance()->setUniToken(std::nullopt);
}
