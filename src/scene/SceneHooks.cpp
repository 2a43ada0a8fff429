/*
 * Runs the registered factory anew on each call and keeps no result.
 */
#include "scene/SceneHooks.h"

engine::Layer* SceneHooks::makeScreen(ModuleName module) const {
    return screens.contains(module) ? screens.at(module)() : nullptr;
}

vorn::VNScene* SceneHooks::makeScene(ModuleName scene) const {
    return scenes.contains(scene) ? scenes.at(scene)() : nullptr;
}

SceneHooks& sceneHooks() {
    // Built on first use, so even static initialisers can fill it.
    static SceneHooks hooks;
    return hooks;
}
