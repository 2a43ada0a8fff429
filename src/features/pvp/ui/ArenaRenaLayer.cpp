/*
 * Measures the wrapped text first and builds a box around it, so the window grows with the
 * configured wording. Cover, box and text form one chain of children, and the cover's tap ends the
 * pop-up.
 */
#include "features/pvp/ui/ArenaRenaLayer.h"

#include "data/tables/PlayerTables.h"

namespace {

constexpr float kTextWidth = 309;
constexpr Size kBoxMargin{160, 200};
constexpr int kTextZOrder = 5;

}  // namespace

ArenaRenaLayer* ArenaRenaLayer::create() {
    return engine::make<ArenaRenaLayer>();
}

ArenaRenaLayer::ArenaRenaLayer() {
    const Size screen = VNAutoLayoutController::sharedInstance()->getCurrentDisplaySize();
    auto* cover = ImageView::createNinePatch("Battle_blackPoint.png", screen);
    cover->setPosition(screen.center());
    onTap(cover, [this] { closePop(); });
    addChild(cover);

    auto* text = Label::create(BaseCostConfigManager::getInstance()->arena_regex, 24);
    text->setArea({kTextWidth, 0});
    // Read after the area is set, since the wrapping decides the height. A text of 309 by 120
    // gives a box of 469 by 320.
    const Size textSize = text->size();
    auto* box = ImageView::createNinePatch("common_bg2.png",
                                           {textSize.width + kBoxMargin.width, textSize.height + kBoxMargin.height});
    box->addChild(text, kTextZOrder);  // both at the middle of their parents
    cover->addChild(box);
}

void ArenaRenaLayer::closePop() {
    closePopup(this);
}
