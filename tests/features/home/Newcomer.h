#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "data/player/UserInfo.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "tools/drive/Session.h"

/// A new player on the home page, with the introduction behind them and no guide running.
class Newcomer : public testing::Test {
protected:
    Newcomer() {
        game.login();
        guides().setGuideOver(Guide::FreeDraw);
        post(Event::GuideInterrupt);
        post(Event::SlideBottomBarIn);
        rebuildHomePage();
    }

    void rebuildHomePage() {
        game.open(ModuleName::MODULE_HOME_FORGING);
        game.tap("closeBtn");
        game.advance(0.3f);
    }

    /// As an award would, so that the unlock rules have not yet seen it.
    void reachLevel(int level) {
        const json::Value saved = game.control("player", json::object({{"level", level}}));
        UserInfo::getInstance()->addAwardInfo(json::object({{"exp", saved["exp"]}}));
        ASSERT_EQ(UserInfo::getInstance()->getLevel(), level);
    }

    /// How many guides have been reported as finished.
    int marksSent() {
        game.settle();
        return static_cast<int>(std::ranges::count(game.sent(), Command::FinishGuide));
    }

    drive::Session game;
};
