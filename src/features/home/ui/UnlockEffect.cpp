/*
 * Puts a named effect on a button, or takes it off, so that repeated calls leave one effect at
 * most. The button itself holds the state, because the effect is found again by its name among the
 * children.
 */
#include "features/home/ui/UnlockEffect.h"

#include <algorithm>

#include "engine/skeleton/Skeleton.h"

namespace {

constexpr const char* kEffectName = "unlockEffect";

}  // namespace

engine::Node* markNewFeatures(engine::Node* button, std::initializer_list<Feature> features, engine::Vec2 position,
                              UnlockEffectType type) {
    const auto isNew = [](Feature feature) { return unlocks().sholdShowFunctionButtonUnlockEffect(feature); };
    // One new feature is enough; an empty list counts as none and removes the effect.
    return showUnlockEffect(button, std::ranges::any_of(features, isNew), position, type);
}

engine::Node* showUnlockEffect(engine::Node* button, bool wanted, engine::Vec2 position, UnlockEffectType type) {
    engine::Node* effect = unlockEffectOn(button);
    if (effect && !wanted) effect->removeFromParent();
    if (!wanted) return nullptr;
    // An effect already there is kept as it is, and a new position or type is ignored.
    if (effect) return effect;

    effect = unlocks().getUnlockEffectByType(type);
    if (!effect) return nullptr;

    effect->setName(kEffectName);
    effect->setPosition(position);
    button->addChild(effect);
    return effect;
}

engine::Node* unlockEffectOn(const engine::Node* button) {
    return button->childByName(kEffectName);
}
