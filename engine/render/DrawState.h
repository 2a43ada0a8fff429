#pragma once

#include "engine/render/Color.h"
#include "engine/render/Transform.h"

namespace engine {

/// Where and in what tint a node is drawn, its ancestors taken into account.
struct DrawState {
    Transform transform;  // from the node's space to design coordinates
    Color4 tint;
};

}  // namespace engine
