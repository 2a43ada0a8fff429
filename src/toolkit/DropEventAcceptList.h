#pragma once

#include <vector>

#include "base/Singleton.h"
#include "engine/render/Geometry.h"

namespace vorn {

/// Something that can be dropped on. It leaves the list when it dies.
class dropEventDelegate {
public:
    virtual ~dropEventDelegate();

    virtual void runDropEvent(engine::Vec2 /*point*/) {}
};

/// Tells every drop target, in the order listed, where something was dropped.
class DropEventAcceptList : public Singleton<DropEventAcceptList> {
public:
    /// A target is listed once, however often it is added.
    void addDropEvent(dropEventDelegate* target);
    void removeDropEvent(dropEventDelegate* target);
    void runDropAction(engine::Vec2 point);

private:
    bool isListed(const dropEventDelegate* target) const;

    std::vector<dropEventDelegate*> m_targets;
};

}  // namespace vorn
