/*
 * Turns a VIP number's award records into gifts, and a gift into a frame that can be tapped.
 */
#include "features/shop/ui/VipGifts.h"

#include "base/SoundController.h"
#include "data/tables/ChargeTables.h"
#include "features/shop/ui/ShopItemFrame.h"
#include "toolkit/WidgetTools.h"

std::vector<PromisedReward> vipGifts(int vipNumber) {
    std::vector<PromisedReward> gifts;
    // A VIP number without awards gives an empty list.
    if (const auto* awards = FirstChargeAwardConfigManager::getInstance()->getConfigArrayByVIPNum(vipNumber)) {
        for (const auto& award : *awards) gifts.push_back({award.ID, award.num, award.isHero()});
    }
    return gifts;
}

ShopItemFrame* makeGiftFrame(const PromisedReward& gift) {
    ShopItemFrame* frame = ShopItemFrame::create();
    if (gift.isHero) {
        frame->setPicture(gift.qualityEdge());
        frame->iconHolder()->addChild(gift.makePicture());
        frame->setScale(1.1f);
    }
    // The gift is captured by value, because a tap comes long after the caller's reference may be
    // gone.
    bindTap(frame, [gift] {
        gift.showInfo();
        playSound("sound_open");
    });
    return frame;
}
