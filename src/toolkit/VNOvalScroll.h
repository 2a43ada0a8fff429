#pragma once

#include "engine/scene/Layer.h"

namespace vorn {

/// The base of a layer that turns nodes round an ellipse (see VNOvalBy). Once its touch is enabled it claims every
/// touch that reaches it; a subclass follows the moves and the end.
class VNOvalScroll : public engine::Layer {
public:
    bool onTouchBegan(const engine::Touch& /*touch*/) override { return true; }
};

}  // namespace vorn
