/*
 * Clips a rival's head icon to a circle; when no icon can be made, the circle comes back empty,
 * not null.
 */
#include "features/pvp/ui/PvpPortrait.h"

#include "engine/scene/Sprite.h"
#include "features/common/ui/Avatar.h"
#include "toolkit/ShapedPanel.h"

namespace {

constexpr Size kPortraitSize{98, 98};

}  // namespace

Widget* createPortrait(const PVPUser& rival) {
    auto* circle = vorn::VNPanelCircle::create();
    circle->setSize(kPortraitSize);
    circle->setClippingEnabled(true);
    // The circle is drawn round the panel's origin.
    if (auto* head = createHeadIcon(rival.getUserAvatar(), kPortraitSize)) {
        // Half of 98 is 49, so the head's middle lands on the origin.
        head->setPosition(head->position() - kPortraitSize.center());
        circle->addChild(head);
    }
    return circle;
}
