#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "app/login/Login.h"
#include "app/login/LoginModule.h"
#include "app/login/StoredAccount.h"
#include "app/login/selectServerWidget.h"
#include "data/player/UserInfo.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/script/ScriptEngine.h"
#include "net/PasswordDigest.h"
#include "resources/ResourceManager.h"
#include "tests/support/Paths.h"
#include "tests/support/Warnings.h"
#include "tools/drive/Screen.h"
#include "tools/drive/Session.h"

namespace {

namespace fs = std::filesystem;

ServerList serversOf(std::initializer_list<std::pair<int, ServerState>> entries) {
    ServerList servers;
    for (const auto& [id, state] : entries) {
        servers.emplace_back(
            CServerInfo::create(json::object({{"server_id", id}, {"server_state", state}, {"server_name", "Realm"}})));
    }
    return servers;
}

// Also after a login earlier in this process, as after a logout, which loaded the packaged tables.
TEST(Login, ADownloadedTableAndScriptWinOverThePackagedOnes) {
    drive::Session game;
    ResourceManager::getInstance()->loadingConfig();
    const int heroId = 9300040;
    std::string heroes = *engine::files::read("res/Config/HeroConfig.json");
    HeroConfigManager::getInstance()->loadingConfig();
    const std::string oldName = '"' + HeroConfigManager::getInstance()->getNameByID(heroId) + '"';
    heroes.replace(heroes.find(oldName), oldName.size(), "\"Renamed\"");
    const auto files = json::object({{"Config/HeroConfig.json", heroes}, {"lua_script/patch.lua", "return 42"}});
    game.control("update", json::object({{"version", "20001"}, {"files", files}}));

    game.wait("selectedServer");

    EXPECT_EQ(HeroConfigManager::getInstance()->getNameByID(heroId), "Renamed");
    EXPECT_EQ(engine::ScriptEngine::current()->executeString("assert(require 'patch' == 42)"), 0);
    EXPECT_EQ(fs::status(Login::getWriteableConfigPath()).permissions(), fs::perms::owner_all);
}

TEST(Login, RemovingADownloadDoesNotFollowLinks) {
    const test::TempFolder folder;
    const fs::path top = folder.path();
    engine::files::writeAtomically(top / "precious/diary", "x");
    engine::files::writeAtomically(top / "download/res/table", "x");
    fs::create_directory_symlink(top / "precious", top / "download/res/link");

    Login::RmDir(top / "download");

    EXPECT_FALSE(fs::exists(top / "download"));
    EXPECT_TRUE(fs::exists(top / "precious/diary"));
}

TEST(Login, WhatCannotBeRemovedIsNamedWithTheCause) {
    const test::Warnings warnings;
    Login::RmDir("/proc/self/status");
    EXPECT_TRUE(warnings.mention("rmFileERROR"));
    EXPECT_TRUE(warnings.mention("/proc/self/status cannot be removed: "));
}

TEST(Login, WithoutAServerListPlayAsksForItAgain) {
    drive::Session game;
    LoginModule::getInstance()->setServerList({});  // the list of an earlier login in this process would do
    game.control("fault", json::object({{"command", 52}, {"refuse", 1}}));
    game.waitUntil([&] { return game.posted(Event::ServerListLoaded) > 0; }, "the refused list");
    EXPECT_FALSE(game.canTap("login"));

    post(Event::ChannelLoginHandled);
    game.tap("login");
    game.wait("selectedServer");
    EXPECT_THAT(game.sent(), testing::Not(testing::Contains(Command::GameLogin)));
}

TEST(Login, AnEmptyServerListIsAskedForAgainUntilPlayCanBePressed) {
    drive::Session game;
    game.wait("selectedServer");
    ASSERT_TRUE(game.canTap("login"));

    game.control("fault", json::object({{"command", 52}, {"text", R"({"ret": 0, "server_group": []})"}}));
    LoginModule::getInstance()->getServerListRequest();
    game.settle();
    EXPECT_FALSE(game.canTap("login"));

    const auto asked = std::ranges::count(game.sent(), Command::ServerList);
    game.advance(6);
    game.settle();
    EXPECT_EQ(std::ranges::count(game.sent(), Command::ServerList), asked + 1);
    EXPECT_TRUE(game.canTap("login"));
}

TEST(Login, RegisteringSendsADigestAndOnlyAMadeUpNameGoesAlong) {
    drive::Session game;
    game.wait("selectedServer");
    const auto registerAs = [&](const std::string& account) {
        auto* form = engine::Dictionary::create();
        form->set("account", engine::String::create(account));
        form->set("password", engine::String::create("secret"));
        post(Event::RegisterAccount, form);
        game.settle();
        return game.request(Command::AccountRegister);
    };

    json::Value sent = registerAs("wren@example.org");
    EXPECT_EQ(sent["password"], passwordDigest("secret"));
    EXPECT_FALSE(json::has(sent, "auto_user_name"));
    EXPECT_EQ(storedAccount::name(), "wren@example.org");
    EXPECT_EQ(game.posted(Event::AccountChanged), 1);

    EXPECT_FALSE(json::has(registerAs("wren@example.org"), "auto_user_name"));
    EXPECT_EQ(game.lastPayload(Event::AccountRegisterAnswered),
              localized(game.answer(Command::AccountRegister)["ret"].asString()));
    EXPECT_EQ(game.posted(Event::AccountChanged), 1);

    storedAccount::setName("guest17");
    EXPECT_EQ(registerAs("ash@example.org")["auto_user_name"], "guest17");
}

TEST(Login, ThePasswordDigestIsTheOneThatServersStore) {
    EXPECT_EQ(passwordDigest("secret"), "42165b0f3703d3a77e9d4455b4572fe7");
}

TEST(Login, AScreenThatIsGoneIsNotCalledBack) {
    drive::Session game({.veteran = true});
    game.login();
    const int notices = game.posted(Event::ShowAnnouncement);

    // The player's data arrives again, as after a lost session, with the login screen long gone.
    post(Event::InitialDataLoaded);
    game.settle();
    EXPECT_EQ(game.posted(Event::ShowAnnouncement), notices);
    EXPECT_EQ(game.module(), ModuleName::MODULE_HOME_PAGE);
}

TEST(Login, TheTablesCanLoadOneAFrame) {
    drive::Session game;
    ResourceManager::getInstance()->setTablesLoaded(false);  // as at the first login in this process
    game.frame();
    game.get(":LogoUI")->removeFromParent();  // or the login screen would come and load them all at once
    post(Event::StartLoadingTables);
    game.advance(1);
    EXPECT_TRUE(game.visible(":LoginScene/#10"));
    EXPECT_EQ(game.posted(Event::TablesLoaded), 0);

    game.advance(1.2f);
    EXPECT_FALSE(game.visible(":LoginScene/#10"));
    EXPECT_EQ(game.posted(Event::TablesLoaded), 1);
}

// The realm of the last login is chosen again even when it has closed since, and the game refuses it; a player, and
// so the driver's login, then picks one that is open.
TEST(Login, APlayerWhoseRealmHasClosedPicksAnOpenOne) {
    drive::Session game;
    constexpr int kClosedRealm = 2;  // of the local server
    engine::Settings::instance().setInt("LoginedServerID", kClosedRealm);

    game.login();

    EXPECT_EQ(game.module(), ModuleName::MODULE_HOME_PAGE);
    EXPECT_NE(UserInfo::getInstance()->getServerID(), kClosedRealm);
    EXPECT_NE(engine::Settings::instance().getInt("LoginedServerID"), kClosedRealm);
}

// While a failed key exchange waits to be tried again, the login to an open realm waits behind it and nothing covers
// the screen. A press on a closed realm in that moment is refused, and the login on its way stays the one that is
// stored and shown.
TEST(Login, ARefusedRealmDoesNotTakeOverTheLoginOnItsWay) {
    drive::Session game({.veteran = true});
    auto* chooser = dynamic_cast<selectServerWidget*>(game.wait(":selectServerWidget"));
    game.wait("selectedServer");
    const engine::RefPtr<CServerInfo> open = chooser->getSelected();
    const auto& servers = LoginModule::getInstance()->getServerList();
    const auto closed = std::ranges::find(servers, SERVER_STATE_MAINTAIN, &CServerInfo::getStatus);
    ASSERT_NE(open->getStatus(), SERVER_STATE_MAINTAIN);
    ASSERT_NE(closed, servers.end());

    game.control("fault", json::object({{"command", static_cast<int>(Command::KeyExchange)}, {"refuse", 1}}));
    const auto press = [&](const std::string& path) {
        game.waitUntil([&] { return game.canTap(path); }, path, 0.9f);  // before the exchange is tried again
        game.tapAt(drive::centerOf(game.get(path)));
    };
    press("login");
    press("selectedServer");
    press("selectserver/list/=" + localized("login_weiwuserver", (*closed)->getIndex(), (*closed)->getName()));
    press("login");
    ASSERT_TRUE(game.visible("=" + localized("service_notin")));
    game.waitUntil([&] { return game.module() == ModuleName::MODULE_HOME_PAGE; }, "the home page");

    EXPECT_EQ(game.request(Command::GameLogin)["server_id"], open->getIndex());
    EXPECT_EQ(engine::Settings::instance().getInt("LoginedServerID"), open->getIndex());
    EXPECT_EQ(UserInfo::getInstance()->getServerID(), open->getIndex());
    EXPECT_EQ(UserInfo::getInstance()->getServerName(), open->getName());
}

TEST(ServerChooser, PlacesServersByIdAndFallsBackOnTheLast) {
    drive::Session game;
    auto* chooser = dynamic_cast<selectServerWidget*>(game.wait(":selectServerWidget"));
    engine::Settings::instance().setInt("LoginedServerID", 7);

    chooser->initServerList(serversOf({{3, SERVER_STATE_BUSY}, {4, SERVER_STATE_ALL}}));

    const auto parts = chooser->find<ScrollView>("list")->widgets();
    ASSERT_EQ(parts.size(), 5u);  // two servers, the recent one and two headings
    EXPECT_EQ(parts[0]->position(), Vec2(125, 106));
    EXPECT_EQ(parts[1]->position(), Vec2(365, 106));
    EXPECT_EQ(parts[3]->position(), Vec2(125, 226));
    EXPECT_EQ(parts[3]->userObject(), chooser->getSelected());
    EXPECT_TRUE(parts[3]->widgets().empty());
    EXPECT_EQ(chooser->getSelected()->getIndex(), 4);
    EXPECT_EQ(game.text("selectedServer"), localized("login_selectserver"));

    // The ids are the server's, and can be anything.
    chooser->initServerList(serversOf({{std::numeric_limits<int>::min(), SERVER_STATE_ALL}}));
    EXPECT_EQ(chooser->find<ScrollView>("list")->widgets().size(), 4u);  // the server, the recent one, two headings
}

}  // namespace
