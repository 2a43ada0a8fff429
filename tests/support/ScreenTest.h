#pragma once

#include <gmock/gmock.h>

#include "base/Json.h"
#include "base/Notifications.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/io/Files.h"
#include "engine/io/FrameCache.h"
#include "tests/support/Paths.h"
#include "tests/support/StageTest.h"
#include "toolkit/Screen.h"
#include "toolkit/VNScene.h"

/// A running VNScene with the built content: the common sheets and the texts are loaded.
/// `screen` is an empty one in the module band.
class ScreenTest : public StageTest {
protected:
    ScreenTest() {
        engine::files::setResourceRoot(test::buildFolder());
        for (int i = 0; i <= 5; ++i) {
            engine::FrameCache::instance().addSheet(formatText("res/CommonUI/CommonUI%d.plist", i));
        }
        engine::FrameCache::instance().addSheet("res/CommonUI/NotCompress/NCCommonUI0.plist");
        LocalizedStringConfigManager::loadingConfig(StringLocation::Game);

        director().replaceScene(vorn::VNScene::create());
        step(0);
        screen = Screen::create();
        openPopup(screen, vorn::MODULE_LAYER);
    }

    using StageTest::tap;
    static void tap(const Widget* widget) { tap(widget->worldCenter()); }

    /// Puts the node on the screen and hands it back.
    template <class T>
    T* add(T* node, Vec2 position = {}) {
        node->setPosition(position);
        screen->addChild(node);
        return node;
    }

    /// Delivers the server's answer to the request queued under that command, if there is one (settleRequest).
    static void answer(Command command, const json::Value& body) {
        settleRequest(command);
        post(command, json::write(body));
    }

    /// From now on, every post of the event adds the word to `happened`.
    void watch(NotificationId id, const std::string& word) {
        m_watcher.observe(id, [this, word] { happened.push_back(word); });
    }

    WeakPtr<Screen> screen;
    std::vector<std::string> happened;

private:
    Observer m_watcher;
};
