#pragma once

#include <set>

#include "base/Notifications.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

/// The screen between scenes. In a scene switch it loads one resource a frame behind three blinking dots.
/// For a battle it preloads the attack animations, waits beneath the battle scene, and cleans up after it.
class Loading : public Observing<engine::Layer> {
public:
    static engine::Scene* scene();
    static Loading* create();

    Loading();

protected:
    void onEnterFinished() override;
    void update(float seconds) override;

private:
    engine::Node* addPicture(const std::string& file, engine::Vec2 position);
    void CallbackChangePercent();
    void CallbackStartLoad();
    void cleanUpAfterBattle();

    std::set<int> m_loadedSkills;
    int m_dotCounter = 0;
};
