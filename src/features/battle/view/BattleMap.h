#pragma once

#include <array>

#include "engine/scene/Layer.h"

/// A road that rushes toward the viewer: its strips, the children tagged 0 to 7, grow and start again.
/// No screen has one at present.
class BattleMap : public engine::Layer {
public:
    static BattleMap* createUI(int /*map*/) { return engine::make<BattleMap>(); }

    void setIsRunEnable(bool running) { m_isRunEnable = running; }
    static void setSpeedUpOver();
    void setRoadScale(engine::Node* /*strip*/, void* /*data*/) {}

protected:
    void update(float seconds) override;

private:
    bool m_isRunEnable = false;
    std::array<float, 8> m_clocks{};
    float m_period = 1;  ///< seconds in which a strip doubles its size m_factor times
    float m_factor = 0;
};
