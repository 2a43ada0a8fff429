/*
 * Fills a popup with a star chest's drops and drives its claim button. Each drop becomes an item
 * icon that carries its name and, from two up, its count; the icons stand in one row. Claiming
 * merely posts Event::RequestStarChest with the chest's type, and the popup stays open until
 * Event::CloseStarChest or a tap on the exit.
 */
#include "features/campaign/ui/WorldBoxPanel.h"

#include "base/TextColour.h"
#include "data/items/BaseItem.h"
#include "data/items/ItemFactory.h"
#include "data/tables/DropListConfigManager.h"

namespace {

constexpr Vec2 kFirstIcon{35, 55};
constexpr float kIconPitch = 90;
constexpr float kHeroIconScale = 0.733f;
constexpr float kNameWidth = 76;

Label* nameOf(const BaseItem& item, bool isHero) {
    auto* label = Label::create(item.getName(), isHero ? 19 : 14);
    label->setColor(TextColour::getColour(item.getColorType() - 1));
    label->setPosition({0, isHero ? -65 : -50});
    // Long names shrink to fit the 90-point pitch: a label 95 wide is scaled by 76 / 95 = 0.8.
    if (label->size().width > kNameWidth) label->setScale(kNameWidth / label->size().width);
    return label;
}

ImageView* iconOf(const CDropStruct& drop) {
    BaseItem* item = ItemFactory::create(drop.isHero() ? STORE_ITEM_TYPE_HERO : STORE_ITEM_TYPE_ITEM, drop.getID(), 1);
    ImageView* icon = item->getIcon();
    if (drop.isHero()) icon->setScale(kHeroIconScale);
    icon->addChild(nameOf(*item, drop.isHero()));

    if (drop.getNum() > 1) {
        auto* count = BitmapLabel::create("res/CommonUI/common_totalNum.fnt", std::to_string(drop.getNum()));
        count->setAnchor({1, 0});
        count->setPosition({icon->size().width / 2, -icon->size().height / 2});
        icon->addChild(count);
    }
    return icon;
}

}  // namespace

WorldBoxPanel::WorldBoxPanel() {
    observe(Event::CloseStarChest, [this] { closePopup(this); });
    addLayout("res/Module/WorldMap/WorldMap_3.ExportJson");
    onTap("exit", [this] { closePopup(this); });
}

void WorldBoxPanel::setState(State state) {
    // The type is read at the tap, not here, so setBoxType() may come after setState().
    Widget* button = onTap("recieve", [this] { post(Event::RequestStarChest, m_boxType); });
    setUsable(button, state == State::Claimable);
    setVisible(button, state != State::Received);
    setVisible("recieved", state == State::Received);
}

void WorldBoxPanel::addEquipList(int dropListId) {
    const auto* drops = DropListConfigManager::getInstance()->getDropListByID(dropListId);
    if (!drops) return;

    // The row starts at x = 35, so the next icons stand at 125 and 215.
    Vec2 position = kFirstIcon;
    for (const auto& drop : *drops) {
        ImageView* icon = iconOf(*drop);
        icon->setPosition(position);
        find("list")->addChild(icon);
        position.x += kIconPitch;
    }
}
