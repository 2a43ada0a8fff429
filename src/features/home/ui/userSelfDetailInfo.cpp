/*
 * Builds the whole card once, in the constructor: a cover that catches taps, then the card, then
 * its lines of text. The values are read from UserInfo at that moment, and later changes do not
 * reach an open card.
 */
#include "features/home/ui/userSelfDetailInfo.h"

#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/scene/Director.h"

namespace {

void addLine(Widget* card, const std::string& text, Vec2 position) {
    auto* label = Label::create(text, 18);
    // Anchored at the lower left corner, so texts of any length start at the same x.
    label->setAnchor({0, 0});
    label->setPosition(position);
    card->addChild(label);
}

// A level of 12 becomes the localized word for the key, a colon and 12.
std::string describe(const std::string& key, int value) {
    return formatText("%s:%d", localized(key), value);
}

}  // namespace

userSelfDetailInfo* userSelfDetailInfo::create() {
    return engine::make<userSelfDetailInfo>();
}

userSelfDetailInfo::userSelfDetailInfo() {
    // Spans the whole design area, which is why a tap beside the card closes it too. It is added
    // before the card, so the card is drawn over it.
    auto* cover = ImageView::createNinePatch("common_littleWhite.png", engine::designSize());
    cover->setPosition(engine::designSize().center());
    addChild(onTap(cover, [this] { closePopup(this); }));

    auto* card = ImageView::createNinePatch("EquipDetail_contentBack.png", {287, 155});
    card->setAnchor({0, 0});
    card->setPosition({176, 550});
    addChild(card);

    const auto* user = UserInfo::getInstance();
    addLine(card, user->getNickName(), {36, 95});
    // The numbers stand in two columns, at x 38 and 163, and in two rows, at y 70 and 38.
    addLine(card, describe("selfuser_level", user->getLevel()), {38, 70});
    addLine(card, describe("selfuser_strength", user->getStrength()), {163, 70});
    addLine(card, describe("selfuser_agility", user->getAgility()), {38, 38});
    addLine(card, describe("selfuser_intelligence", user->getIntelligence()), {163, 38});
}
