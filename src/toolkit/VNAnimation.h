#pragma once

#include "engine/scene/Node.h"

/// A node class with no behaviour, of which none can be made.
class VNAnimation : public engine::Node {
public:
    static VNAnimation* create() { return nullptr; }
};
