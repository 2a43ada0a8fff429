#pragma once

#include "engine/scene/Acceleration.h"
#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

namespace engine {

/// A node of the design size that can take input while it is on stage. Override TouchListener's handlers for touches.
class Layer : public Node, public TouchListener {
public:
    static Layer* create();

    Layer();

    /// Off at first. A hidden layer takes no touches either way.
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled);
    /// Lower is served first.
    int touchPriority() const { return m_touchPriority; }
    void setTouchPriority(int priority);
    /// On at first: a touch that onTouchBegan() claims goes no further.
    void setSwallowsTouches(bool swallows);
    bool acceptsTouches() const override { return isVisibleInTree(); }

    bool isAccelerometerEnabled() const { return m_accelerometerEnabled; }
    void setAccelerometerEnabled(bool enabled);

protected:
    virtual void onAcceleration(const Acceleration& /*sample*/) {}

    void onStageChanged(bool onStage) override;

private:
    void updateTouchRegistration();
    void updateAccelerometerRegistration();

    int m_touchPriority = 0;
    bool m_touchEnabled = false;
    bool m_swallowsTouches = true;
    bool m_accelerometerEnabled = false;
};

}  // namespace engine
