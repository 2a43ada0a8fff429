/*
 * Keeps the layer's touch and accelerometer registrations with the Director in step with its
 * settings and with whether it is on stage. Setters and stage changes both end in the two update
 * methods, which add or remove the layer by its current state.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create() {
    return make<Layer>();
}

Layer::Layer() {
    setOrigin(Origin::PlacedCorner);
    setAnchor(anchors::Center);
    // Read once, so a later change of the design size does not resize this layer.
    setSize(designSize());
}

void Layer::setTouchEnabled(bool enabled) {
    // The new value is stored before the update reads it, and an unchanged one costs nothing.
    if (std::exchange(m_touchEnabled, enabled) != enabled) updateTouchRegistration();
}

void Layer::setTouchPriority(int priority) {
    if (std::exchange(m_touchPriority, priority) != priority) updateTouchRegistration();
}

void Layer::setSwallowsTouches(bool swallows) {
    if (std::exchange(m_swallowsTouches, swallows) != swallows) updateTouchRegistration();
}

void Layer::setAccelerometerEnabled(bool enabled) {
    m_accelerometerEnabled = enabled;
    updateAccelerometerRegistration();
}

void Layer::onStageChanged(bool /*onStage*/) {
    if (m_touchEnabled) updateTouchRegistration();
    if (m_accelerometerEnabled) updateAccelerometerRegistration();
}

void Layer::updateTouchRegistration() {
    auto& touches = Director::instance().touches();
    if (m_touchEnabled && isOnStage()) {
        touches.add(this, this, m_touchPriority, m_swallowsTouches);
    } else {
        touches.remove(this);
    }
}

void Layer::updateAccelerometerRegistration() {
    auto& accelerometer = Director::instance().accelerometer();
    if (m_accelerometerEnabled && isOnStage()) {
        // Adding again replaces the earlier handler, so repeated calls leave one entry.
        accelerometer.add(this, [this](const Acceleration& sample) { onAcceleration(sample); });
    } else {
        accelerometer.remove(this);
    }
}

}  // namespace engine
