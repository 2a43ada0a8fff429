#include "engine/core/Object.h"

namespace engine {
namespace {

std::atomic<std::size_t> liveObjects{0};

// The count of an object being destroyed, so that a guard taken in its destructor cannot destroy it again.
constexpr int kDying = 1 << 30;

void (*handleKeeper)(const Object*) = nullptr;

}  // namespace

Object::Object() {
    liveObjects.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object() {
    expire();
    liveObjects.fetch_sub(1, std::memory_order_relaxed);
}

std::size_t Object::liveCount() {
    return liveObjects;
}

void Object::release() const {
    if (m_references.fetch_sub(1, std::memory_order_acq_rel) != 1) return;

    // Destructors post events: watchers must see the object as gone before the first of them runs.
    m_references = kDying;
    expire();
    delete this;
}

void Object::setHandleKeeper(void (*forget)(const Object*)) {
    handleKeeper = forget;
}

std::shared_ptr<const bool> Object::aliveFlag() const {
    if (!m_alive) m_alive = std::make_shared<bool>(m_references < kDying / 2);
    return m_alive;
}

void Object::expire() const {
    if (m_alive) *m_alive = false;
    if (m_handled) {
        m_handled = false;
        if (handleKeeper) handleKeeper(this);
    }
}

}  // namespace engine
