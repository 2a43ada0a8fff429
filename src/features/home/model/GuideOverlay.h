#pragma once

#include "base/Guide.h"
#include "engine/render/Geometry.h"

// What the guide model, and the screens that steer a guide, may ask of the overlay that shows it.
class GuideOverlay {
public:
    virtual Guide getNowGuidingID() const = 0;
    virtual int getNowStep() const = 0;
    // Jumps back or ahead. An index outside the guide's steps is ignored.
    virtual void setNowStepAndShow(int step) = 0;
    virtual void setHandPoint(engine::Vec2 point) = 0;
    virtual void playCurrentSound() = 0;

    // A hidden overlay takes no touches, but still follows its steps.
    virtual void setHidden(bool hidden) = 0;
    // Leaves the scene.
    virtual void dismiss() = 0;

protected:
    ~GuideOverlay() = default;
};
