/*
 * Builds the three kinds of card for a sweep's result, each from one row. The pass card prefers
 * the row's item and falls back on a currency, the treasure card shows a currency only, and the
 * dress-up card shows a figure. Shared helpers add the texts and stamp the reward's icon onto the
 * card. Positions count from the card's centre, and texts and icons lie above the light effect.
 */
#include "features/campaign/ui/SweepCards.h"

#include "base/TextColour.h"
#include "data/items/PropMes.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "features/campaign/model/CleanStruct.h"
#include "features/campaign/ui/CampaignParts.h"
#include "features/common/ui/AvatarBase.h"

using namespace engine::actions;

namespace {

// The items that stand for a currency.
constexpr int kGoldItem = 400103;
constexpr int kDiamondItem = 400104;
constexpr int kJadeItem = 400105;

constexpr Color3 kAmber{213, 130, 0};
constexpr Color3 kNavy{0, 40, 70};
constexpr float kTitleY = 78;
constexpr float kTextWidth = 146;
constexpr int kAboveEffect = 5;
constexpr float kWaitSeconds = 1.f / 6;

Label* addLabel(Widget* parent, std::string text, float fontSize, Color3 colour, float y) {
    auto* label = Label::create(std::move(text), fontSize);
    label->setColor(colour);
    label->setMaxWidth(kTextWidth);
    label->setPositionY(y);
    parent->addChild(label, kAboveEffect);
    return label;
}

// Null when the row has none.
BaseItem* currencyOf(const CleanStruct& row) {
    // The first positive amount wins, in the order gold, diamond, jade. A row with 0 gold, 5
    // diamonds and 2 jade gives 5 diamonds, and the jade is not shown.
    for (const auto& [id, amount] :
         {std::pair{kGoldItem, row.Gold}, {kDiamondItem, row.Diamond}, {kJadeItem, row.Jade}}) {
        if (amount > 0) return PropMes::create(json::object({{"id", id}, {"overlap_count", amount}}));
    }
    return nullptr;
}

engine::Action* lightUp(Skeleton* effect) {
    // The action holds a plain pointer. It runs on another child of the same card, so the effect
    // has to stay on that card until it has played.
    return effect ? call([effect] { effect->play("Animation1_Copy1"); }) : nullptr;
}

// The reward's icon lands on the card like a stamp. Without a reward the card says so, and the result is null.
Widget* addReward(Widget* card, BaseItem* reward, Skeleton* effect = nullptr) {
    if (!reward) {
        addLabel(card, localized("cleanup_notfound"), 20, kAmber, -30);
        return nullptr;
    }
    Widget* icon = reward->getIcon();
    // The icon's own scale is read before it is blown up to 3, because the last step returns to
    // it. After a wait of 1/6 second it fades in while shrinking to 0.8 for 1/6, then settles in
    // 1/12: 5/12 of a second in all.
    const float scale = icon->scale();
    icon->setPosition({0, -20});
    icon->setOpacity(0);
    icon->setScale(3);
    icon->runAction(sequence({delay(kWaitSeconds), lightUp(effect), spawn({fadeIn(1.f / 6), scaleTo(1.f / 6, 0.8f)}),
                              scaleTo(1.f / 12, scale)}));
    card->addChild(icon, kAboveEffect);
    return icon;
}

}  // namespace

Widget* createPassCard(const CleanStruct& row, int passNumber) {
    auto* card = ImageView::create("MissionSelect_cleanupAward.png");
    addLabel(card, localized("cleanup_normaltitle", passNumber), 24, kAmber, kTitleY);
    addLabel(card, localized("cleanup_explabel", row.Exp), 22, kAmber, 30);

    BaseItem* reward = row.Item ? row.Item.get() : currencyOf(row);
    if (Widget* icon = addReward(card, reward)) {
        // Colour types count from 1 and the palette from 0, so type 3 asks for colour 2. A
        // currency is always white.
        const Color3 colour = row.Item ? TextColour::getColour(reward->getColorType() - 1) : engine::colors::White;
        // The name hangs on the icon, so it moves and scales with the stamp, and its -60 counts
        // from the icon.
        addLabel(icon, reward->getName(), 18, colour, -60);
    }
    return card;
}

Widget* createTreasureCard(const CleanStruct& row) {
    auto* card = ImageView::create("MissionSelect_cleanupSpecial.png");
    addLabel(card, localized("cleanup_foundyiji"), 24, kAmber, kTitleY);

    BaseItem* reward = currencyOf(row);
    // Without a reward the effect is still added, but nothing starts it.
    addReward(card, reward, addSkeleton(card, "Sweep_Effects", {0, -45}));
    if (reward) addLabel(card, localized("cleanup_yijihuode", reward->getNum()), 22, kNavy, -80);
    return card;
}

Widget* createDressUpCard(const CleanStruct& row) {
    auto* card = ImageView::create("MissionSelect_cleanupAvatar.png");
    Skeleton* effect = addSkeleton(card, "Sweep_Effects", {0, -40});
    // There is no icon to stamp here, so the title carries the action that starts the effect.
    addLabel(card, localized("cleanup_avatar"), 24, kNavy, kTitleY)
        ->runAction(sequence({delay(kWaitSeconds), lightUp(effect)}));

    // If no figure can be made, the card keeps its title and effect.
    if (AvatarBase* figure = AvatarFactory::createAvatar(row.Avatar)) {
        figure->setScale(0.5f);
        figure->setPosition({0, -80});
        // The figure is only for show here, so its button takes no taps.
        figure->getShowBtn()->setTouchable(false);
        card->addChild(figure, kAboveEffect);
    }
    return card;
}
