#pragma once

#include <functional>
#include <map>
#include <vector>

#include "base/ModuleName.h"

namespace engine {
class Layer;
}

namespace engine::ui {
class Widget;
}

namespace Json {
class Value;
}

namespace vorn {
class VNScene;
}

/// What scene switching needs from the floors above it. Each feature fills its share in app/wiring/.
struct SceneHooks {
    /// `screens[ModuleName::MODULE_MAIL] = [] { return MailUI::create(); };` A module without one shows nothing.
    std::map<ModuleName, std::function<engine::Layer*()>> screens;
    std::map<ModuleName, std::function<vorn::VNScene*()>> scenes;

    /// The skills of every fighter of the battle about to start, in order.
    std::function<std::vector<int>()> fighterSkillIds = [] { return std::vector<int>(); };
    /// The skill animations that the battle's next wave needs.
    std::function<std::vector<int>()> neededAnimationIds = [] { return std::vector<int>(); };
    /// Hands over to the game mode once the battle scene has gone. The mode pops the loading scene.
    std::function<void()> showBattleOver = [] {};

    /// A figure dressed as an avatar object says, standing on its origin, for the award pop-up.
    std::function<engine::ui::Widget*(const Json::Value& avatar)> makeFigure = [](const Json::Value&) {
        return nullptr;
    };

    /// Null for a module or a scene that has no factory.
    engine::Layer* makeScreen(ModuleName module) const;
    vorn::VNScene* makeScene(ModuleName scene) const;
};

SceneHooks& sceneHooks();
