/*
 * Keeps plain pointers to drop targets, which it does not own, and passes each the point of a
 * drop; a target's destructor takes it off the list.
 */
#include "toolkit/DropEventAcceptList.h"

#include <algorithm>

namespace vorn {

dropEventDelegate::~dropEventDelegate() {
    DropEventAcceptList::getInstance()->removeDropEvent(this);
}

void DropEventAcceptList::addDropEvent(dropEventDelegate* target) {
    if (target && !isListed(target)) m_targets.push_back(target);
}

void DropEventAcceptList::removeDropEvent(dropEventDelegate* target) {
    std::erase(m_targets, target);
}

void DropEventAcceptList::runDropAction(engine::Vec2 point) {
    // A target may remove others as it acts.
    for (dropEventDelegate* target : std::vector(m_targets)) {
        // The loop walks a copy, so this check skips a target removed since the drop began. One
        // added meanwhile waits for the next drop.
        if (isListed(target)) target->runDropEvent(point);
    }
}

bool DropEventAcceptList::isListed(const dropEventDelegate* target) const {
    return std::ranges::find(m_targets, target) != m_targets.end();
}

}  // namespace vorn
