#pragma once

#include "engine/action/Action.h"
#include "engine/render/Geometry.h"

namespace vorn {

/// An ellipse whose leftmost point is `origin`, with the semi-axes a and sqrt(c * c - a * a).
struct VNOvalConfig {
    engine::Vec2 origin;
    float a = 0;
    float c = 0;
};

/// Carries a node round an ellipse, shrinking and darkening it toward the back.
/// Phase 0 is the front, 0.5 the back, and 1 a full turn.
class VNOvalBy : public engine::Action {
public:
    /// The flag has no effect on the motion.
    static VNOvalBy* actionWithDuration(float seconds, const VNOvalConfig& ellipse, bool flag, float fromPhase,
                                        float toPhase);

    VNOvalBy(float seconds, const VNOvalConfig& ellipse, float fromPhase, float toPhase);

protected:
    void update(float progress) override;

private:
    VNOvalConfig m_ellipse;
    float m_from;
    float m_to;
};

}  // namespace vorn
