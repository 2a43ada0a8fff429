#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

/// A bare layer, with a plain scene to hold it.
class LoginItem : public engine::Layer {
public:
    static LoginItem* create() { return engine::make<LoginItem>(); }

    static engine::Scene* scene() {
        auto* scene = engine::Scene::create();
        scene->addChild(create());
        return scene;
    }
};
