/*
 * Lists the gifts of the first charge in an evenly spaced row, taken from vipGifts() under a VIP
 * number of their own, and gives way to the recharge screen when the charge button is pressed.
 */
#include "features/shop/ui/FirstChargeUI.h"

#include <cmath>

#include "engine/action/Actions.h"
#include "features/shop/ui/ShopChargeUI.h"
#include "features/shop/ui/VipGifts.h"

FirstChargeUI* FirstChargeUI::create() {
    return engine::make<FirstChargeUI>();
}

FirstChargeUI::FirstChargeUI() {
    useResource("res/Module/FirstChargeUI/FirstChargeUI0.plist");
    addFixedLayout("res/Module/FirstChargeUI/FirstChargeUI.ExportJson");
    onClick("closeBtn", [this] { closePopup(this); });
    onClick("chargeBtn", [this] { gotoCharge(); });
    addGifts();

    Widget* window = find("backImage");
    window->setPositionY(window->position().y + extraDisplayHeight() / 2);
    window->runAction(engine::actions::fadeIn(0.2f));
}

void FirstChargeUI::addGifts() {
    const Widget* block = find("itemsBlock");
    const std::vector<PromisedReward> gifts = vipGifts(kFirstChargeVipNumber);
    const auto count = static_cast<float>(gifts.size());
    // There is one gap more than there are icons, so the divisor is 1 even without gifts. Two
    // icons of 90 in a block of 300 leave gaps of trunc(120 / 3) = 40.
    const float gap = std::trunc((block->size().width - PromisedReward::kIconWidth * count) / (count + 1));

    // The frames become siblings of the block, not its children, so their places start from the
    // block's own position.
    Vec2 place = block->position() + Vec2{gap + PromisedReward::kIconWidth / 2, block->size().height / 2};
    for (const PromisedReward& gift : gifts) {
        onTap(addAt(block->parent(), gift.makeFrame(), place), [gift] {
            gift.showInfo();
            playSound("sound_open");
        });
        place.x += gap + PromisedReward::kIconWidth;
    }
}

void FirstChargeUI::gotoCharge() {
    closePopup(this);
    openPopup(ShopChargeUI::create());
}
