#pragma once

#include "engine/scene/Layer.h"

/// Swallows every touch before it reaches a listener with a higher priority number.
class VNShieldLayer : public engine::Layer {
public:
    static VNShieldLayer* create(int priority);

    /// Each call adds another grey veil, or another spinner.
    void setOpenColor(bool visible);
    void setOpenLoading(bool visible);

    bool onTouchBegan(const engine::Touch& /*touch*/) override { return true; }
    bool onWheel(engine::Vec2 /*location*/, float /*notches*/) override { return true; }
};
