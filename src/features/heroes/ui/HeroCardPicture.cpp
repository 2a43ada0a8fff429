/*
 * Sets a hero's card picture and anchors it at the head, or at a fixed point if none is known.
 */
#include "features/heroes/ui/HeroCardPicture.h"

#include "data/tables/HeroConfigManager.h"
#include "engine/ui/ImageView.h"

namespace {

// Where a card without a head point is held.
constexpr Vec2 kUsualHold{0.5F, 0.7F};

}  // namespace

void showCardPicture(ImageView* view, int heroId, float lift) {
    const auto* table = HeroConfigManager::getInstance();
    // Must come first, because the size read below is that of the new picture.
    table->setHeroImageForImageView(view, heroId);
    const Vec2 head = table->getHeadPoint(heroId);
    const Size size = view->size();
    if (head == Vec2{} || size.width <= 0 || size.height <= 0) {
        view->setAnchor(kUsualHold);
        return;
    }
    // A head at {200, 600} on a 400 by 800 picture with a lift of 0.1 gives {0.5, 0.65}.
    view->setAnchor({head.x / size.width, head.y / size.height - lift});
}
