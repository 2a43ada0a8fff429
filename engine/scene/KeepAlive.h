#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Calls `handler` unless the owner is gone. The owner, and a node's ancestors too, live until it returns.
template <class Handler>
void callIfAlive(const WeakPtr<Object>& owner, const Handler& handler) {
    const RefPtr<Object> kept = owner.lock();
    if (auto* node = dynamic_cast<Node*>(kept.get())) {
        node->keepAliveDuring(handler);
    } else if (kept) {
        handler();
    }
}

}  // namespace engine
