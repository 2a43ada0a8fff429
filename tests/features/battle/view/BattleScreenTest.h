#pragma once

#include <gmock/gmock.h>

#include <cstdlib>

#include "data/player/UserInfo.h"
#include "engine/core/Scheduler.h"
#include "features/battle/view/BattleCard.h"
#include "tests/features/battle/view/StagedBattle.h"
#include "tests/support/Paths.h"

namespace test {

/// A veteran at home, and a game mode to start battles with.
/// With TARVEL_SHOTS set to a folder the tests leave pictures there, and with TARVEL_TALL set they use the tall screen.
class BattleScreenTest : public testing::Test {
protected:
    explicit BattleScreenTest(bool veteran = true)
        : game({.veteran = veteran, .size = {640, std::getenv("TARVEL_TALL") ? 1136 : 960}}) {
        game.login();
        // What a battle's answers would bring, and a test before this one may have set: no gains, drops or plunder.
        user().setChangedInfo(nullptr);
        user().setunexpectedChangedInfo(nullptr);
        user().setnotGetReward({});
        user().setGrab(false);
    }

    void shot(const std::string& name) {
        const char* folder = std::getenv("TARVEL_SHOTS");
        game.shot(folder ? std::string(folder) + "/" + name + ".png" : "");
    }

    static BattleModule& battle() { return *BattleModule::GetInstance(); }
    static UserInfo& user() { return *UserInfo::getInstance(); }
    static float timeScale() { return engine::Scheduler::instance().timeScale(); }
    static bool inBattle() { return drive::findNode(":BattleScene") != nullptr; }

    /// A battle that the first blow decides.
    void startOneSided(bool win) {
        const Fighter giant{.id = kBrenna, .hp = 90000, .attack = 9000};
        const Fighter gnat{.id = kSlime, .hp = 10, .attack = 1};
        win ? mode.start({giant}, {gnat}) : mode.start({gnat}, {giant});
    }

    void finishOneSided(bool win) {
        startOneSided(win);
        mode.awaitOutcome();
        game.advance(1.5f);
    }

    drive::Session game;
    StagedBattle mode{game, buildFolder()};
};

}  // namespace test
