/*
 * Draws one row of the fragment list and reports taps on its exchange button. The constructor lays
 * out empty widgets once; setPiece then fills them and can be called again when the stack has
 * changed. It chooses showHero or showItem by the type of the fragment, and both leave a name and
 * a prefix behind, next to which the count is placed. The exchange itself is left to the handler
 * given to addClickEvent.
 */
#include "features/equipment/ui/PieceCell.h"

#include "base/SoundController.h"
#include "base/TextColour.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/PieceCollectionConfigManager.h"
#include "features/common/ui/InfoPopups.h"
#include "features/equipment/ui/ItemWidgets.h"

namespace {

constexpr Vec2 kIconPosition{95, 74};
constexpr Size kNamePlateSize{240, 40};
constexpr float kNameMargin = 8;
constexpr float kBlankIconScale = 0.6f;
constexpr float kItemIconScale = 1.3f;

}  // namespace

PieceCell::PieceCell() {
    setSize(kSize);
    addImage(this, "common_listBackground.png", kSize.center());
    onTap(addImage(this, "common_heroCardFrame.png", kIconPosition), [this] { showInfo(); })->setName("pieceFrame");
    m_icon = addImage(this, {}, kIconPosition);
    m_icon->setScale(kBlankIconScale);
    m_cardBack = addImage(this, {}, kIconPosition);

    const Widget* plate = addPlate(this, kNamePlateSize, {162, 95}, anchors::Left);
    m_name = addLabel(this, {}, plate->position() + Vec2{kNameMargin, 0}, {.fontSize = 30, .anchor = anchors::Left});
    // The plate is 240 wide, and a margin of 8 on both sides leaves 224 for the name.
    m_name->setMaxWidth(kNamePlateSize.width - 2 * kNameMargin);
    m_prefix = addLabel(this, {}, {170, 35}, {.anchor = anchors::BottomLeft});
    m_count =
        addLabel(this, {}, {}, {.colour = TextColour::getColour(TextColour::GREEN), .anchor = anchors::BottomLeft});
    m_count->setName("pieceCount");

    m_button = Button::create("PieceCollection_getBtn.png", "PieceCollection_getBtn_press.png",
                              "PieceCollection_getBtn_disable.png");
    m_button->setName("exchangeButton");
    m_button->setPosition({520, 75});
    // The handler is looked up at the click, so it may be set after construction.
    addChild(onClick(m_button, [this] { m_onExchange(this); }));
}

void PieceCell::setPiece(Piece* piece) {
    m_piece = piece;
    // A null piece and an unknown one both end up without a config. The button is then off, and
    // the rest of the row keeps what it showed before.
    const auto* config = piece ? PieceCollectionConfigManager::getInstance()->getPieceConfig(piece->getId()) : nullptr;
    // A stack of 7/10 leaves the button off; 10/10 and 12/10 turn it on.
    m_button->setActive(config && piece->getNum() >= config->needNum);
    if (!config) return;

    if (piece->getPieceType() == PieceType::Hero) showHero(config->gainID);
    if (piece->getPieceType() == PieceType::Item) showItem(config->gainID);
    m_count->setText(formatText("%d/%d", piece->getNum(), config->needNum));
    // Must follow showHero or showItem, because the position depends on the width of the prefix
    // they set.
    m_count->setPosition(after(m_prefix, 0));
}

void PieceCell::showHero(int heroId) {
    const auto* heroes = HeroConfigManager::getInstance();
    // The hero table supplies a complete widget instead of a picture name, so the old icon is
    // replaced, not changed. m_icon has to point to the new one at once, since it is a plain
    // pointer and the next call removes whatever it refers to.
    m_icon->removeFromParent();
    m_icon = heroes->getHeroIconByID(heroId);
    m_icon->setPosition(m_cardBack->position());
    addChild(m_icon);

    setText(m_name, heroes->getNameByID(heroId), qualityColour(heroes->getQualityByID(heroId)));
    m_prefix->setText(localized("PieceCollectionCell_preText"));
}

void PieceCell::showItem(int itemId) {
    const auto* items = EquipmentsConfigManager::getInstance();
    const int quality = items->getQualityByID(itemId);
    m_icon->setPicture(items->getIconNameByID(itemId));
    // The constructor's scale is meant for the blank icon, so an item's picture needs its own.
    m_icon->setScale(kItemIconScale);
    m_cardBack->setPicture(formatText("common_heroCardBack%d.png", quality));

    setText(m_name, items->getNameByID(itemId), qualityColour(quality));
    m_prefix->setText(localized("PieceCollectionCell_preText_item"));
    m_button->setPictures("PieceCollection_getBtn_item.png", "PieceCollection_getBtn_press_item.png",
                          "PieceCollection_getBtn_disable.png");
}

void PieceCell::showInfo() {
    // The frame can be tapped before a piece has been set.
    if (!m_piece) return;
    showItemInfoPopView(m_piece->getId());
    playSound("sound_open");
}
