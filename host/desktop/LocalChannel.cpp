#include "host/desktop/LocalChannel.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <random>

#include "base/Json.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"

namespace desktop {
namespace {

constexpr const char* kUidKey = "local_channel_uid";
constexpr const char* kTokenKey = "local_channel_token";

std::string madeUpSecret() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}", entropy(), entropy(), entropy());
}

}  // namespace

std::string LocalChannel::accountPath() {
    return engine::files::writablePath() + kAccountFile;
}

// The account has a file of its own, so that damaged settings do not make a new player. Settings kept it before, so
// an account found there moves over; the settings keep it too, for a game of an earlier version.
std::optional<LocalChannel::Account> LocalChannel::storedAccount(std::string& refusal) {
    const std::string path = accountPath();
    if (engine::files::exists(path)) {
        const auto stored = json::parse(engine::files::read(path).value_or(""));
        Account account{json::getString(stored.value_or(json::Value()), "uid"),
                        json::getString(stored.value_or(json::Value()), "token")};
        if (!account.uid.empty() && !account.token.empty()) return account;
        engine::log::warn(
            "The local account in {} is damaged, so nobody can sign in. Mend it, or move it away to "
            "play a new account",
            path);
        refusal = "the local account's file is damaged";
        return std::nullopt;
    }

    auto& settings = engine::Settings::instance();
    Account account{settings.getString(kUidKey), settings.getString(kTokenKey)};
    // An earlier game kept the account in the settings alone, so damaged ones must not make a new player.
    if (account.uid.empty() && account.token.empty()) {
        const auto copies = settings.damagedCopies();
        for (const auto& copy : copies) {
            const std::string text = engine::files::read(copy).value_or("");
            if (const Account kept{engine::Settings::valueIn(text, kUidKey).value_or(""),
                                   engine::Settings::valueIn(text, kTokenKey).value_or("")};
                !kept.uid.empty() && !kept.token.empty()) {
                engine::log::warn("The local account is taken back from the damaged settings in {}", copy);
                account = kept;
            }
        }
        if (account.uid.empty() && !copies.empty()) {
            engine::log::warn(
                "{} is missing, and the damaged settings in {} may hold the local account, so nobody signs in rather "
                "than a new player. Put back a copy of either, or move the damaged settings away to play a new account",
                path, fmt::join(copies, ", "));
            refusal = "the local account's file is missing, and the damaged settings may hold it";
            return std::nullopt;
        }
    }
    const bool madeUp = account.uid.empty() || account.token.empty();
    if (account.uid.empty()) account.uid = madeUpSecret();
    if (account.token.empty()) account.token = madeUpSecret();
    settings.setString(kUidKey, account.uid);
    settings.setString(kTokenKey, account.token);
    // Written whole or not at all; if not, the settings hold one that they had, and the next start tries again. A
    // new one that cannot be kept, as on a full disk, signs nobody in: the next start would make another player.
    const bool kept = engine::files::writeAtomically(
        path, json::write(json::object({{"uid", account.uid}, {"token", account.token}})),
        engine::files::Access::OwnerOnly);
    if (!kept && madeUp) {
        refusal = "a new local account cannot be kept: its file cannot be written";
        return std::nullopt;
    }
    return account;
}

void LocalChannel::finishAnswering() {
    if (m_answering.joinable()) m_answering.join();
}

channel::Plugin* LocalChannel::loadPlugin(const std::string& name) {
    if (name == kUserPluginName) return static_cast<channel::UserPlugin*>(this);
    if (name == kPayPluginName) return static_cast<channel::PayPlugin*>(this);
    return nullptr;
}

void LocalChannel::login() {
    if (m_loginFails) return answerUser(channel::UserAction::LoginFailed, "refused");

    std::string refusal;
    const auto account = storedAccount(refusal);
    if (!account) return answerUser(channel::UserAction::LoginFailed, refusal);
    if (m_uid.empty()) m_uid = account->uid;
    m_signedIn = true;
    answerUser(channel::UserAction::LoginSucceeded, m_uid + "_" + account->token);
}

void LocalChannel::logout() {
    m_signedIn = false;
    answerUser(channel::UserAction::LoggedOut, "");
}

void LocalChannel::callFunction(const std::string& name, const TextMap&) {
    if (name == "showToolBar") m_toolBarShown = true;
    if (name == "hideToolBar") m_toolBarShown = false;
}

void LocalChannel::payForProduct(const TextMap& product) {
    if (!m_payListener) return;
    answer([listener = m_payListener, result = m_payResult, product] { listener->onPayResult(result, "", product); });
}

void LocalChannel::answerUser(channel::UserAction action, std::string message) {
    if (!m_userListener) return;
    answer([this, action, message = std::move(message)] { m_userListener->onActionResult(this, action, message); });
}

void LocalChannel::answer(std::function<void()> delivery) {
    finishAnswering();
    m_answering = std::jthread(std::move(delivery));
}

}  // namespace desktop
