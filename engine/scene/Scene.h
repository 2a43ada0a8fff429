#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of a tree that the Director can run. It has the design size.
class Scene : public Node {
public:
    static Scene* create();

    Scene();
};

}  // namespace engine
