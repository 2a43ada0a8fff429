#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>

#include "app/login/Login.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/io/UpdateManager.h"
#include "features/home/model/ActivityScripts.h"
#include "features/shop/model/SavedTrade.h"
#include "resources/ResourceManager.h"
#include "tests/support/FullDisk.h"
#include "tests/support/Paths.h"
#include "tests/support/Warnings.h"
#include "tools/drive/Screen.h"
#include "tools/drive/Session.h"

namespace {

namespace fs = std::filesystem;

constexpr int kHeroId = 9300040;

std::string heroName() {
    HeroConfigManager::getInstance()->loadingConfig();
    return HeroConfigManager::getInstance()->getNameByID(kHeroId);
}

// The hero table with one hero renamed, as an update brings it.
std::string heroesNaming(const std::string& name) {
    json::Value heroes = *json::parse(*engine::files::read(test::buildFolder() + "/res/Config/HeroConfig.json"));
    for (json::Value& hero : heroes) {
        if (json::getInt(hero, "id") == kHeroId) hero["name"] = name;
    }
    return json::write(heroes);
}

void offerUpdate(drive::Session& game, const std::string& version, const json::Value& files) {
    game.control("update", json::object({{"version", version}, {"files", files}}));
}

// Starts of the game on one data folder, as a player's are: the settings are read afresh each time.
class Restarts : public testing::Test {
protected:
    // Warnings of reading the settings are expected when `damaged`.
    drive::Session start(bool damaged = false, bool veteran = false) {
        readSettings(damaged);
        // A new process looks for files where the login puts them, and nowhere else yet.
        engine::files::setSearchPaths({});
        ResourceManager::getInstance()->setTablesLoaded(false);
        return drive::Session({.veteran = veteran, .dataDir = data.path()});
    }

    std::string settingsPath() const { return data.path() + "/settings.json"; }

    // Version 20001, which names the hero "First", downloaded and installed at a start of its own.
    void installFirstUpdate() {
        drive::Session game = start();
        offerUpdate(game, "20001", json::object({{"Config/HeroConfig.json", heroesNaming("First")}}));
        game.wait("selectedServer");
        game.finish();
    }

    static void waitForTheCreateFileError(drive::Session& game) {
        const std::string createError = LocalizedStringByKey("loadConfigCreateError");
        game.waitUntil([&] { return drive::findNode("netCheck") && game.text("netCheck") == createError; },
                       "the create-file error");
    }

    // As a new process reads them.
    void readSettings(bool damaged) const {
        const test::TempFolder elsewhere;
        engine::files::setWritablePath(elsewhere.path());
        engine::Settings::instance();
        const test::Warnings warnings;
        engine::files::setWritablePath(data.path());
        engine::Settings::instance();
        EXPECT_EQ(warnings.mention(settingsPath()), damaged);
    }

    const test::TempFolder data;
};

// A crash during a write, on a file system without an atomic rename, leaves the settings cut short.
TEST_F(Restarts, DamagedSettingsKeepTheDownloadedUpdate) {
    {
        drive::Session game = start();
        offerUpdate(game, "20001", json::object({{"Config/HeroConfig.json", heroesNaming("Renamed")}}));
        game.wait("selectedServer");
        ASSERT_EQ(heroName(), "Renamed");
        game.finish();
    }
    const std::string settings = *engine::files::read(settingsPath());
    std::ofstream(settingsPath(), std::ios::trunc) << settings.substr(0, settings.size() / 2);

    drive::Session game = start(true);
    game.wait("selectedServer");
    EXPECT_EQ(heroName(), "Renamed");
    EXPECT_EQ(engine::Settings::instance().getString(engine::UpdateManager::kCurrentVersionKey), "20001");
    EXPECT_EQ(engine::files::read(settingsPath() + ".damaged"), settings.substr(0, settings.size() / 2));
}

// A paid order that waits to be reported is in the settings alone: damaged, they still offer to report it.
TEST_F(Restarts, DamagedSettingsKeepAPaidOrderThatWaitsToBeReported) {
    {
        drive::Session game = start(false, true);
        game.wait("selectedServer");
        engine::Settings::instance().setString("SavedPaySuccessTrageIDKey", "order-1");
        engine::Settings::instance().setInt("SavedPaySuccessDiamondIDKey", 0);
        game.finish();
    }
    const std::string settings = *engine::files::read(settingsPath());
    ASSERT_LT(settings.find("SavedPaySuccessTrageIDKey"), settings.size() / 2);
    std::ofstream(settingsPath(), std::ios::trunc) << settings.substr(0, settings.size() * 3 / 4);

    drive::Session game = start(true, true);
    game.allowWarning("is taken back from the damaged settings");
    game.login();
    game.wait("=" + localized("shop_unfinishedTrade"));
    EXPECT_EQ(engine::Settings::instance().getString("SavedPaySuccessTrageIDKey"), "order-1");
    EXPECT_EQ(engine::Settings::instance().getInt("SavedPaySuccessDiamondIDKey", -1), 0);
}

// Settings damaged at two starts, the later cut between the pack and the order: an order goes only with its own pack
// and its own earlier trades, so all three come from the one copy that holds the order.
TEST_F(Restarts, APaidOrderIsTakenBackWithItsOwnPackFromOneDamagedCopy) {
    engine::files::setWritablePath(data.path());
    std::ofstream(settingsPath() + ".damaged")
        << R"({"SavedPaySuccessDiamondIDKey": "3", "SavedPayEarlierTradesKey": "[{\"order\": \"7-1-a\", \"pack\": 1}]", )"
        << R"("SavedPaySuccessTrageIDKey": "7-3-a", "x)";
    std::ofstream(settingsPath() + ".damaged-2")
        << R"({"SavedPaySuccessDiamondIDKey": "5", "SavedPayEarlierTradesKey": "[]", "SavedPaySuccessTr)";
    const test::Warnings warnings;
    engine::Settings::instance();

    const SavedTrade trade = SavedTrade::load();
    EXPECT_EQ(trade.orderId, "7-3-a");
    EXPECT_EQ(trade.packId, 3);
    EXPECT_EQ(engine::Settings::instance().getString("SavedPayEarlierTradesKey"), R"([{"order": "7-1-a", "pack": 1}])");
    EXPECT_TRUE(warnings.mention("is taken back from the damaged settings"));
}

// An order taken back from damaged settings and then reported, or given up, is still in the copy: settings damaged
// again, cut before any order, or removed, take back only what is left to report.
TEST_F(Restarts, AnOrderDoneWithIsNotTakenBackFromAnOlderDamagedCopy) {
    std::ofstream(settingsPath()) << R"({"SavedPayEarlierTradesKey": "[{\"order\": \"7-1-a\", \"pack\": 1}]", )"
                                  << R"("SavedPaySuccessDiamondIDKey": "3", "SavedPaySuccessTrageIDKey": "7-3-a", "x)";
    readSettings(true);
    const test::Warnings warnings;
    ASSERT_EQ(SavedTrade::load().orderId, "7-3-a");
    SavedTrade::forget("7-3-a");

    const auto damageAgain = [&] {
        std::ofstream(settingsPath(), std::ios::trunc) << R"({"music": "o)";
        readSettings(true);
    };
    damageAgain();
    const SavedTrade earlier = SavedTrade::load();
    EXPECT_EQ(earlier.orderId, "7-1-a");
    EXPECT_EQ(earlier.packId, 1);
    EXPECT_EQ(engine::Settings::instance().getString("SavedPayEarlierTradesKey"), "[]\n");
    SavedTrade::forget("7-1-a");

    damageAgain();
    EXPECT_EQ(SavedTrade::load().orderId, "");
    fs::remove(settingsPath());
    readSettings(false);
    EXPECT_EQ(SavedTrade::load().packId, SavedTrade::kNoPack);
    EXPECT_TRUE(fs::exists(settingsPath() + ".damaged"));
}

// The damaged copy mended and put back, as its warning says, still holds the order reported since.
TEST_F(Restarts, AnOrderDoneWithIsNotOfferedAgainFromAMendedCopyPutBack) {
    const std::string whole = R"({"SavedPayEarlierTradesKey": "[{\"order\": \"7-1-a\", \"pack\": 1}]", )"
                              R"("SavedPaySuccessDiamondIDKey": "3", "SavedPaySuccessTrageIDKey": "7-3-a"})";
    std::ofstream(settingsPath()) << whole.substr(0, whole.size() - 1);
    readSettings(true);
    const test::Warnings warnings;
    ASSERT_EQ(SavedTrade::load().orderId, "7-3-a");
    SavedTrade::forget("7-3-a");

    std::ofstream(settingsPath(), std::ios::trunc) << whole;
    fs::remove(settingsPath() + ".damaged");
    readSettings(false);
    const SavedTrade earlier = SavedTrade::load();
    EXPECT_EQ(earlier.orderId, "7-1-a");
    EXPECT_EQ(earlier.packId, 1);
    EXPECT_EQ(engine::Settings::instance().getString("SavedPayEarlierTradesKey"), "[]\n");
}

// Orders done with are noted only while some settings here mention them: an order that no copy holds goes at once, and
// the note with the last copy. The settings in use count as they are on disk, since a change that could not be written
// leaves them holding what was dropped.
TEST_F(Restarts, AnOrderDoneWithIsNotedOnlyWhileSomeSettingsMentionIt) {
    const std::string whole = R"({"SavedPayEarlierTradesKey": "[{\"order\": \"7-1-a\", \"pack\": 1}]", )"
                              R"("SavedPaySuccessDiamondIDKey": "3", "SavedPaySuccessTrageIDKey": "7-3-a"})";
    const std::string finished = data.path() + "/" + SavedTrade::kFinishedOrdersFile;
    std::ofstream(settingsPath()) << whole.substr(0, whole.size() - 1);
    readSettings(true);
    const test::Warnings warnings;
    ASSERT_EQ(SavedTrade::load().orderId, "7-3-a");
    SavedTrade::forget("7-3-a");
    SavedTrade::forget("7-1-a");
    // Paid and reported since the damage: no copy holds it.
    SavedTrade{"7-4-a", 2}.save();
    SavedTrade::forget("7-4-a");
    ASSERT_EQ(engine::files::read(finished), "7-3-a\n7-1-a\n7-4-a\n");
    {
        // A copy that cannot be read might mention any of them: every line stays.
        const test::FailingReads unreadable({settingsPath() + ".damaged"});
        EXPECT_EQ(SavedTrade::load().orderId, "");
    }
    EXPECT_EQ(engine::files::read(finished), "7-3-a\n7-1-a\n7-4-a\n");
    EXPECT_EQ(SavedTrade::load().orderId, "");
    EXPECT_EQ(engine::files::read(finished), "7-3-a\n7-1-a\n");

    // The copy mended and put back, on a disk too full to write the settings without its orders.
    std::ofstream(settingsPath(), std::ios::trunc) << whole;
    fs::remove(settingsPath() + ".damaged");
    readSettings(false);
    {
        const test::FullDisk full(1);
        EXPECT_EQ(SavedTrade::load().orderId, "");
    }
    EXPECT_EQ(engine::files::read(finished), "7-3-a\n7-1-a\n");

    readSettings(false);
    EXPECT_EQ(SavedTrade::load().orderId, "");
    EXPECT_FALSE(fs::exists(finished));
    EXPECT_EQ(engine::Settings::instance().getString("SavedPaySuccessTrageIDKey"), "");
    readSettings(false);
    EXPECT_EQ(SavedTrade::load().orderId, "");
}

// A note of orders done with that cannot be read is taken as naming nothing, as when it is missing: the damaged copy's
// order is taken back, since holding it would lose it once the settings hold another, and the server refuses a repeat.
// The warning names the note, which is left as found; once it can be read, the orders it names are dropped.
TEST_F(Restarts, AnUnreadableNoteOfOrdersDoneWithIsLeftAsFoundAndTheOrderIsTakenBack) {
    const std::string finished = data.path() + "/" + SavedTrade::kFinishedOrdersFile;
    std::ofstream(settingsPath()) << R"({"SavedPayEarlierTradesKey": "[{\"order\": \"7-1-a\", \"pack\": 1}]", )"
                                  << R"("SavedPaySuccessDiamondIDKey": "3", "SavedPaySuccessTrageIDKey": "7-3-a", "x)";
    std::ofstream(finished) << "7-3-a\n";
    readSettings(true);
    const test::Warnings warnings;
    {
        const test::FailingReads unreadable({finished});
        EXPECT_EQ(SavedTrade::load().orderId, "7-3-a");
    }
    EXPECT_TRUE(warnings.mention(finished + " cannot be read"));
    EXPECT_TRUE(warnings.mention("may have been reported already"));

    const SavedTrade earlier = SavedTrade::load();
    EXPECT_EQ(earlier.orderId, "7-1-a");
    EXPECT_EQ(earlier.packId, 1);
    {
        const test::FailingReads unreadable({finished});
        SavedTrade::forget("7-1-a");
    }
    EXPECT_TRUE(warnings.mention("Cannot note in " + finished));
    EXPECT_EQ(engine::files::read(finished), "7-3-a\n");
}

// Taken back while the note cannot be read, the order waits behind a purchase made since, rather than being lost to it.
TEST_F(Restarts, AnOrderTakenBackWhileTheNoteCannotBeReadOutlastsANewPurchase) {
    const std::string finished = data.path() + "/" + SavedTrade::kFinishedOrdersFile;
    std::ofstream(settingsPath()) << R"({"SavedPaySuccessDiamondIDKey": "3", "SavedPaySuccessTrageIDKey": "7-3-a", "x)";
    std::ofstream(finished) << "7-9-z\n";
    readSettings(true);
    const test::Warnings warnings;
    {
        const test::FailingReads unreadable({finished});
        EXPECT_EQ(SavedTrade::load().orderId, "7-3-a");
        SavedTrade{"8-1-a", 1}.save();
        SavedTrade::forget("8-1-a");
    }
    readSettings(false);
    EXPECT_EQ(SavedTrade::load().orderId, "7-3-a");
}

// A note, or a damaged copy, that cannot even be looked at (here a link to itself) does not end the game: the note
// counts as missing, and a copy as unreadable, so every line of the note stays.
TEST_F(Restarts, ANoteOrACopyThatCannotBeLookedAtIsPassedOverSafely) {
    const std::string finished = data.path() + "/" + SavedTrade::kFinishedOrdersFile;
    std::ofstream(settingsPath()) << R"({"SavedPaySuccessDiamondIDKey": "3", "SavedPaySuccessTrageIDKey": "7-3-a", "x)";
    fs::create_symlink(finished, finished);
    readSettings(true);
    const test::Warnings warnings;
    std::string order;
    EXPECT_NO_THROW(order = SavedTrade::load().orderId);
    EXPECT_EQ(order, "7-3-a");
    EXPECT_TRUE(fs::is_symlink(finished));

    fs::remove(finished);
    SavedTrade::forget("7-3-a");
    ASSERT_EQ(engine::files::read(finished), "7-3-a\n");
    // The only copy that mentions the order, now a loop: it cannot be read, so it might still mention it.
    const std::string loop = settingsPath() + ".damaged";
    fs::remove(loop);
    fs::create_symlink(loop, loop);
    EXPECT_NO_THROW(order = SavedTrade::load().orderId);
    EXPECT_EQ(order, "");
    EXPECT_EQ(engine::files::read(finished), "7-3-a\n");
}

// As when the disk fills half-way through the new version's files.
TEST_F(Restarts, AnUpdateThatDoesNotFitLeavesTheInstalledOneAndSaysSo) {
    installFirstUpdate();
    drive::Session game = start();
    offerUpdate(game, "20002",
                json::object({{"Config/HeroConfig.json", heroesNaming("Second")},
                              {"Config/StoryConfig.json", std::string(300'000, ' ') + "[]"}}));
    game.allowWarning("Cannot");

    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    limited.rlim_cur = 200'000;
    setrlimit(RLIMIT_FSIZE, &limited);
    waitForTheCreateFileError(game);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(game.visible("reconnectBtn"));
    const auto installed = engine::files::read(Login::getWriteableSavePath() + "/Config/HeroConfig.json");
    EXPECT_NE(installed->find("\"First\""), std::string::npos);
    EXPECT_EQ(engine::UpdateManager::recordedVersion(Login::getWriteableSavePath()), "20001");
    EXPECT_EQ(engine::Settings::instance().getString(engine::UpdateManager::kCurrentVersionKey), "20001");
    EXPECT_FALSE(fs::exists(Login::getWriteableSavePath() + ".new"));

    // With room again, the player tries again.
    game.tap("reconnectBtn");
    game.wait("selectedServer");
    EXPECT_EQ(heroName(), "Second");
}

// On a file system that cannot exchange two folders, the installed version steps aside and neither the new one nor
// it can then take its place. The retry puts it back before it looks for an update, and with nothing newer on the
// server the game plays it.
TEST_F(Restarts, AVersionSteppedAsideIsBackBeforeTheUpdateIsAskedForAgain) {
    installFirstUpdate();
    drive::Session game = start();
    const std::string installed = Login::getWriteableSavePath();
    game.allowWarning("Cannot");
    {
        const test::NoExchange without;
        const test::FailingRenames failing({installed + ".new", installed + ".old"});
        offerUpdate(game, "20002", json::object({{"Config/HeroConfig.json", heroesNaming("Second")}}));
        waitForTheCreateFileError(game);
    }
    ASSERT_FALSE(fs::exists(installed));
    ASSERT_TRUE(fs::exists(installed + ".old"));

    offerUpdate(game, "20001", json::object({{"Config/HeroConfig.json", heroesNaming("First")}}));
    game.tap("reconnectBtn");
    game.wait("selectedServer");
    EXPECT_EQ(heroName(), "First");
    EXPECT_EQ(engine::UpdateManager::recordedVersion(installed), "20001");
    EXPECT_FALSE(fs::exists(installed + ".old"));
}

// A download is thrown away only when its own record says that it is no newer than the package; one of an earlier game,
// which kept its version only in the settings, is kept for the version there.
TEST_F(Restarts, ADownloadIsKeptUnlessItsRecordSaysItIsOld) {
    struct Case {
        std::optional<std::string> record;
        std::optional<std::string> setting;
        bool kept;
        std::string warning;
    };
    const Case cases[] = {
        {std::nullopt, "20001", true, ""},
        {std::nullopt, std::nullopt, true, "is lost with the settings"},
        {"2000l\n", "20001", true, "cannot be read"},
        {"20000\n", "20001", false, ""},
        {std::nullopt, "20000", false, ""},
        // Cut short, as a crash or a failing card leaves it: not taken for an old download.
        {"2000", "20001", true, "version-code is cut short"},
        {"20001", "20001", true, "version-code is cut short"},
        {"20002\n", "20001", true, ""},
    };
    for (const Case& one : cases) {
        const std::string download = data.path() + "/downloadConfig/res";
        data.write("downloadConfig/res/Config/a.json", "[]");
        if (one.record) data.write("downloadConfig/res/version-code", *one.record);
        data.write("settings.json", one.setting ? R"({"current-version-code": ")" + *one.setting + "\"}" : "{}");

        drive::Session game = start();
        if (!one.warning.empty()) game.allowWarning(one.warning);
        game.wait("selectedServer");
        const auto what = testing::Message() << one.record.value_or("none") << ", " << one.setting.value_or("none");
        EXPECT_EQ(fs::exists(download + "/Config/a.json"), one.kept) << what;
        if (!one.warning.empty()) {
            const auto logged = game.allowedWarningsLogged();
            EXPECT_TRUE(std::ranges::any_of(logged, [&](const std::string& warning) {
                return warning.find(one.warning) != warning.npos;
            })) << what;
        }
        if (one.kept && !one.record) {
            EXPECT_EQ(engine::UpdateManager::recordedVersion(download), one.setting) << what;
        }
        game.finish();
        fs::remove_all(data.path() + "/downloadConfig");
    }
}

std::string shipped(const std::string& name) {
    return *engine::files::read(test::buildFolder() + "/res/" + name);
}

void cutShort(const std::string& path, std::size_t keep) {
    const std::string bytes = *engine::files::read(path);
    std::ofstream(path, std::ios::trunc) << bytes.substr(0, keep);
}

// A crash or a full disk leaves a downloaded table cut short and a script empty: the game's own copies stand in, the
// rest of the download stays in use, and the next update brings them again.
TEST_F(Restarts, ADamagedDownloadGivesWayToTheShippedCopyUntilItComesAgain) {
    constexpr const char* kTable = "Config/EquipConfig.json";
    constexpr const char* kScript = "lua_script/SoulBox/SoulBoxUI.lua";
    std::string equipment = shipped(kTable);
    equipment.replace(equipment.find("Chipped Ruby"), 12, "Downloaded Ruby");
    const auto update = json::object(
        {{kTable, equipment}, {kScript, shipped(kScript)}, {"Config/HeroConfig.json", heroesNaming("Renamed")}});
    const auto rubyName = [] {
        EquipmentsConfigManager::getInstance()->loadingConfig();
        return EquipmentsConfigManager::getInstance()->getNameByID(200101);
    };
    {
        drive::Session game = start(false, true);
        offerUpdate(game, "20001", update);
        game.wait("selectedServer");
        ASSERT_EQ(rubyName(), "Downloaded Ruby");
        game.finish();
    }
    const std::string download = Login::getWriteableSavePath() + "/";
    cutShort(download + kTable, equipment.size() / 2);
    cutShort(download + kScript, 0);
    {
        drive::Session game = start(false, true);
        game.allowWarning("is damaged");
        game.login();
        EXPECT_EQ(rubyName(), "Chipped Ruby");
        runScriptFile("res/" + std::string(kScript));
        game.wait("=Open");
        EXPECT_EQ(engine::files::read(download + kTable + ".damaged")->size(), equipment.size() / 2);
        EXPECT_TRUE(fs::exists(download + kScript + ".damaged"));
        game.finish();
    }
    {
        // The server has nothing newer than the package to send.
        drive::Session game = start(false, true);
        game.wait("selectedServer");
        EXPECT_EQ(heroName(), "Renamed");
        EXPECT_EQ(rubyName(), "Chipped Ruby");
        game.finish();
    }

    drive::Session game = start(false, true);
    offerUpdate(game, "20001", update);
    game.wait("selectedServer");
    EXPECT_EQ(rubyName(), "Downloaded Ruby");
    EXPECT_EQ(engine::files::read(download + kScript), shipped(kScript));
    EXPECT_FALSE(fs::exists(download + kTable + ".damaged"));
}

// The update's record cut by its newline, then a table of noise: the start that finds the record cut fetches the update
// at once, so that the one fetched again later for the table brings the record as it already stands.
TEST_F(Restarts, ACutRecordIsReplacedAtTheStartThatFindsIt) {
    constexpr const char* kTable = "Config/EquipConfig.json";
    const auto update = json::object({{kTable, shipped(kTable)}});
    {
        drive::Session game = start(false, true);
        offerUpdate(game, "20001", update);
        game.wait("selectedServer");
        game.finish();
    }
    const std::string record = Login::getWriteableSavePath() + "/" + engine::UpdateManager::kVersionFile;
    const std::string table = Login::getWriteableSavePath() + "/" + kTable;
    ASSERT_EQ(engine::files::read(record), "20001\n");
    cutShort(record, 5);
    {
        drive::Session game = start(false, true);
        offerUpdate(game, "20001", update);
        game.allowWarning("is cut short");
        game.wait("selectedServer");
        EXPECT_EQ(engine::files::read(record), "20001\n");
        game.finish();
    }
    std::ofstream(table, std::ios::trunc) << std::string(100, '\x80');
    {
        drive::Session game = start(false, true);
        offerUpdate(game, "20001", update);
        game.allowWarning("is damaged");
        game.wait("selectedServer");
        EquipmentsConfigManager::getInstance()->loadingConfig();
        ASSERT_TRUE(fs::exists(table + ".damaged"));
        game.finish();
    }

    drive::Session game = start(false, true);
    offerUpdate(game, "20001", update);
    game.wait("selectedServer");
    EXPECT_EQ(engine::files::read(table), shipped(kTable));
    EXPECT_EQ(engine::files::read(record), "20001\n");
}

// Noise that starts as a number would do is no table either.
TEST_F(Restarts, ADownloadedTableOfNoiseGivesWayToTheShippedCopy) {
    constexpr const char* kTable = "Config/EquipConfig.json";
    std::string equipment = shipped(kTable);
    equipment.replace(equipment.find("Chipped Ruby"), 12, "Downloaded Ruby");
    {
        drive::Session game = start(false, true);
        offerUpdate(game, "20001", json::object({{kTable, equipment}}));
        game.wait("selectedServer");
        game.finish();
    }
    const std::string table = Login::getWriteableSavePath() + "/" + kTable;
    std::ofstream(table, std::ios::trunc) << "7\x93\x01\xfe{]" << std::string(100, '\x80');

    drive::Session game = start(false, true);
    game.allowWarning("is damaged");
    game.wait("selectedServer");
    EquipmentsConfigManager::getInstance()->loadingConfig();
    EXPECT_EQ(EquipmentsConfigManager::getInstance()->getNameByID(200101), "Chipped Ruby");
    EXPECT_TRUE(fs::exists(table + ".damaged"));
}

}  // namespace
