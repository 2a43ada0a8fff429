/*
 * Builds a framed place from stacked image layers and switches them on and off as its item, sale
 * and stock change. The constructor makes all layers once, and the setters then change pictures
 * and visibility, so a frame can be reused for another item. The setters for icon, sale and stock
 * touch separate layers and can be called in any order.
 */
#include "features/shop/ui/ShopItemFrame.h"

#include "data/items/PropMes.h"
#include "data/tables/LocalizedStrings.h"

namespace {

constexpr Vec2 kSaleBadgePosition{0, -26};
constexpr Vec2 kCountImagePosition{0, -10};
constexpr float kSaleFontSize = 16;

}  // namespace

ShopItemFrame* ShopItemFrame::create() {
    return engine::make<ShopItemFrame>();
}

ShopItemFrame::ShopItemFrame()
    : m_iconHolder(addImage("iconHolder")),
      m_extraImage(addImage("extraImage")),
      m_saleBadge(addImage("saleBadge", kSaleBadgePosition)),
      m_countImage(addImage("countImage", kCountImagePosition)),
      m_selectionFrame(addImage("selectionFrame")),
      m_saleLabel(Label::create("", kSaleFontSize)) {
    setPicture("common_itemBackFrame.png");
    m_selectionFrame->setPicture("common_selectedFrame.png");
    m_saleBadge->addChild(m_saleLabel);
    for (ImageView* mark : {m_saleBadge, m_countImage, m_selectionFrame}) mark->setVisible(false);
}

ImageView* ShopItemFrame::addImage(const std::string& name, Vec2 position) {
    ImageView* image = ImageView::create();
    image->setName(name);
    image->setPosition(position);
    addChild(image);
    return image;
}

void ShopItemFrame::setIconImage(PropMes* item) {
    m_extraImage->setVisible(false);
    // Clears the previous icon first, so a reused frame does not pile them up.
    m_iconHolder->removeAllChildren();
    m_iconHolder->setVisible(true);
    if (item) m_iconHolder->addChild(item->getIcon());
}

void ShopItemFrame::setSaleType(SaleType type) {
    m_saleBadge->setVisible(type != SaleType::None);
    if (type == SaleType::None) return;

    m_saleBadge->setPicture(type == SaleType::Promotion ? "shop_promotion.png" : "shop_timeLimit.png");
    // Both sale types carry the same text; the picture alone tells them apart.
    m_saleLabel->setText(localized("shop_promotion"));
}

void ShopItemFrame::setSoldOut(bool soldOut) {
    m_countImage->setVisible(soldOut);
    if (soldOut) m_countImage->setPicture("shop_emptyTag.png");
}
