#pragma once

#include <initializer_list>

#include "engine/render/Geometry.h"
#include "features/home/model/FunctionUnlockModule.h"

namespace engine {
class Node;
}

// The effect that a button wears while one of its features is open but not yet visited. A screen calls these when it is
// built and on Event::UnlocksChanged. They return the effect, or null when the button has none.

engine::Node* markNewFeatures(engine::Node* button, std::initializer_list<Feature> features, engine::Vec2 position,
                              UnlockEffectType type = UnlockEffectType::General);
// For a screen that has a condition of its own.
engine::Node* showUnlockEffect(engine::Node* button, bool wanted, engine::Vec2 position,
                               UnlockEffectType type = UnlockEffectType::General);
engine::Node* unlockEffectOn(const engine::Node* button);
