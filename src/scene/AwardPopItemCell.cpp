/*
 * Fills one row of a layout file with an icon, a name, a number and a description. initWithItem()
 * draws all four from an item through the setters, which callers may also use singly for gains
 * that are not items.
 */
#include "scene/AwardPopItemCell.h"

#include "data/items/BaseItem.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutFile.h"

using engine::ui::ImageView;
using engine::ui::Label;

namespace {

constexpr engine::Vec2 kIconPosition{-170, 0};

}  // namespace

AwardPopItemCell* AwardPopItemCell::create() {
    return engine::make<AwardPopItemCell>();
}

AwardPopItemCell::AwardPopItemCell() {
    addChild(engine::ui::loadLayout("res/Module/AwardPop/AwardPop_2.ExportJson"));
}

void AwardPopItemCell::initWithItem(BaseItem* item) {
    setName(item->getName());
    setNumber(item->getNum());
    setDescription(EquipmentsConfigManager::getInstance()->getDescriptionByID(item->getId()));

    ImageView* frame = ImageView::create("common_itemBackFrame.png");
    frame->addChild(item->getIcon());
    setIcon(frame);
}

void AwardPopItemCell::setIcon(ImageView* icon) {
    // m_icon remembers the picture on the plate, so that a second call replaces it instead of
    // stacking another on top.
    if (m_icon) m_icon->removeFromParent();
    m_icon = icon;
    icon->setPosition(kIconPosition);
    find("plate")->addChild(icon);
}

void AwardPopItemCell::setName(const std::string& name) {
    find<Label>("name")->setText(name);
}

void AwardPopItemCell::setNumber(unsigned number) {
    find<Label>("num")->setText(localized("awardpop_num", number));
}

void AwardPopItemCell::setDescription(const std::string& text) {
    // Without a line break find() gives npos and substr() keeps the whole text; "Sharp\nOld" shows
    // "Sharp".
    find<Label>("descriptionLabel")->setText(text.substr(0, text.find('\n')));
}
