#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "host/desktop/LocalChannel.h"
#include "tests/support/FullDisk.h"
#include "tests/support/Paths.h"
#include "tests/support/Warnings.h"

namespace {

// What the channel answers a login with: the uid, an underscore and the token; or nothing when it fails.
class LoginAnswer : public channel::UserActionListener {
public:
    std::string signIn(desktop::LocalChannel& channel) {
        channel.getUserPlugin()->setActionListener(this);
        channel.getUserPlugin()->login();
        channel.finishAnswering();
        return m_action == channel::UserAction::LoginSucceeded ? m_message : "";
    }

private:
    void onActionResult(channel::UserPlugin*, channel::UserAction action, const std::string& message) override {
        m_action = action;
        m_message = message;
    }

    channel::UserAction m_action = channel::UserAction::LoggedOut;
    std::string m_message;
};

// A start of the game on this folder: the settings are read afresh.
class AccountFolder : public testing::Test {
protected:
    AccountFolder() { start(); }
    ~AccountFolder() override { engine::files::setWritablePath(m_previous); }

    std::string signIn() {
        desktop::LocalChannel channel;
        return LoginAnswer().signIn(channel);
    }
    void start() {
        engine::files::setWritablePath(other.path());
        engine::Settings::instance();
        engine::files::setWritablePath(folder.path());
        engine::Settings::instance();
    }
    std::string settingsPath() const { return folder.path() + "/settings.json"; }

    const test::TempFolder folder;
    const test::TempFolder other;

private:
    std::string m_previous = engine::files::writablePath();
};

TEST_F(AccountFolder, TheAccountOutlivesDamagedSettings) {
    const std::string first = signIn();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(signIn(), first);

    const std::string settings = *engine::files::read(settingsPath());
    std::ofstream(settingsPath(), std::ios::trunc) << settings.substr(0, settings.size() / 2);
    const test::Warnings warnings;
    start();
    EXPECT_EQ(signIn(), first);
    EXPECT_TRUE(warnings.mention(settingsPath()));
}

// As a game of an earlier version kept it.
TEST_F(AccountFolder, AnAccountInTheSettingsMovesToItsOwnFile) {
    folder.write("settings.json", R"({"local_channel_uid": "veteran", "local_channel_token": "secret"})");
    start();
    EXPECT_EQ(signIn(), "veteran_secret");
    std::filesystem::remove(settingsPath());
    start();
    EXPECT_EQ(signIn(), "veteran_secret");
}

// An earlier game kept the account in the settings alone: damaged, they still hold it, or else nobody signs in, at
// this start and the next, rather than a new player.
TEST_F(AccountFolder, AnEarlierGamesDamagedSettingsMakeNoNewPlayer) {
    const std::string earlier = R"({
   "current-version-code" : "20001",
   "local_channel_token" : "secret",
   "local_channel_uid" : "veteran",
   "music" : "true"
})";
    const test::Warnings warnings;
    folder.write("settings.json", earlier.substr(0, earlier.size() - 20));
    start();
    EXPECT_EQ(signIn(), "veteran_secret");
    start();
    EXPECT_EQ(signIn(), "veteran_secret");

    const test::TempFolder again;
    engine::files::setWritablePath(again.path());
    const std::string path = again.write("settings.json", earlier.substr(0, 40));
    engine::Settings::instance();
    for (int start = 0; start < 2; ++start) {
        EXPECT_EQ(signIn(), "");
        engine::files::setWritablePath(other.path());
        engine::Settings::instance();
        engine::files::setWritablePath(again.path());
        engine::Settings::instance();
    }
    EXPECT_TRUE(warnings.mention("taken back from the damaged settings in " + settingsPath() + ".damaged"));
    EXPECT_TRUE(warnings.mention("nobody signs in rather than a new player"));
    EXPECT_TRUE(warnings.mention(path + ".damaged"));
    EXPECT_FALSE(std::filesystem::exists(again.path() + "/" + desktop::LocalChannel::kAccountFile));
}

TEST_F(AccountFolder, ADamagedAccountIsRefusedAndKept) {
    const std::string path = folder.write(desktop::LocalChannel::kAccountFile, R"({"uid": "veteran", "tok)");
    const test::Warnings warnings;
    EXPECT_EQ(signIn(), "");
    EXPECT_TRUE(warnings.mention(path));
    EXPECT_EQ(engine::files::read(path), R"({"uid": "veteran", "tok)");
}

// Each write of the first sign-in fails in turn, as on a full disk: the account that it signed in with is the one that
// the next start finds.
TEST_F(AccountFolder, AFullDiskKeepsTheAccountThatSignedIn) {
    const test::Warnings warnings;
    std::string first;
    const int writes = test::failEachWrite([&] { first = signIn(); },
                                           [&](int nth) {
                                               start();
                                               const std::string next = signIn();
                                               EXPECT_FALSE(next.empty()) << "with write " << nth << " failing";
                                               if (!first.empty()) {
                                                   EXPECT_EQ(next, first) << "with write " << nth << " failing";
                                               }
                                               std::filesystem::remove(settingsPath());
                                               std::filesystem::remove(desktop::LocalChannel::accountPath());
                                               start();
                                           });
    EXPECT_GE(writes, 6) << "the settings twice and the account's file";
}

}  // namespace
