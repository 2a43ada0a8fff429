/*
 * Shows one bag item with at most one cover over it: a shade for an item that admits() refuses, or
 * a mark for the item that an event names by its place. A new item and a changed filter both end
 * in applyFilter, which sets the touch area and the shade together. The two derived icons
 * subscribe to their own events when constructed and differ in the item types they admit.
 */
#include "features/equipment/ui/BenchIcon.h"

#include "engine/core/Values.h"
#include "features/equipment/ui/ItemWidgets.h"

namespace {

constexpr Size kShadeSize{76, 76};
constexpr int kShadeOpacity = 155;
constexpr float kMarkScale = 0.72f;

ImageView* shade() {
    ImageView* cover = ImageView::createNinePatch("common_littleBlack.png", kShadeSize);
    cover->setName("shade");
    cover->setOpacity(kShadeOpacity);
    return cover;
}

ImageView* mark() {
    ImageView* cover = ImageView::create("common_eatItem.png");
    cover->setName("benchMark");
    cover->setScale(kMarkScale);
    return cover;
}

}  // namespace

BenchIcon::BenchIcon() : m_holder(addImage(this, {})) {
    setSize(m_area);
}

void BenchIcon::becomeDropArea(Size area) {
    m_area = area;
    m_isDropArea = true;
    setActive(false);
    setSize(area);
    setTouchable(true);
}

void BenchIcon::initWithProp(PropMes* item) {
    m_item = item;
    m_holder->removeAllChildren();
    if (item) m_holder->addChild(item->getIcon());
    applyFilter();
}

// An empty or refused icon shrinks to no size, unless it is a drop area. This also replaces a mark
// by the shade or by nothing, so the selection has to be posted again after the filter is applied.
void BenchIcon::applyFilter() {
    const bool usable = m_item && admits(m_item->type);
    setSize(usable || m_isDropArea ? m_area : Size{});
    setCover(m_item && !usable ? shade() : nullptr);
}

// A payload that names another item turns a mark back into the shade or into nothing. Without a
// payload, an admitted item or an empty icon loses its cover, while a refused item keeps the one
// it has.
void BenchIcon::CallbacksetSelected(engine::Object* payload) {
    if (!m_active) return;
    if (isNamedBy(payload)) return setCover(mark());

    const bool rejected = m_item && !admits(m_item->type);
    if (payload || !rejected) setCover(rejected ? shade() : nullptr);
}

bool BenchIcon::isNamedBy(const engine::Object* payload) const {
    // A missing payload counts as the first place outside the bag, so it matches no item that lies
    // in the bag.
    return m_active && m_item && payloadInt(payload, places::kFirstOutsideBag) == m_item->place;
}

void BenchIcon::setCover(ImageView* cover) {
    if (m_cover) m_cover->removeFromParent();
    m_cover = cover;
    addChild(cover);
}

PropIcon::PropIcon() {
    observe(Event::SelectSmithyItem, [this](auto* place) { CallbacksetSelected(place); });
}

PropDiamondIcon::PropDiamondIcon() {
    observe(Event::RefreshGemIcons, [this] { CallbackRefreshItem(); });
    observe(Event::SelectGemIcon, [this](auto* place) { CallbacksetSelected(place); });
    observe(Event::HideGemIcon, [this](auto* place) { CallbackHideItem(place); });
    observe(Event::ShowGemIcon, [this](auto* place) { CallbackShowItem(place); });
}

// With EquipmentAndGems both types pass; with Gems only ITEM_DIAMOND does, and with Equipment only
// ITEM_EQUIP. Other types are refused whatever the filter.
bool PropDiamondIcon::checkType(ItemType type) {
    if (type == ITEM_EQUIP) return m_pHideType != Filter::Gems;
    return type == ITEM_DIAMOND && m_pHideType != Filter::Equipment;
}

void PropDiamondIcon::CallbackHideItem(engine::Object* place) {
    if (isNamedBy(place)) setVisible(false);
}

void PropDiamondIcon::CallbackShowItem(engine::Object* place) {
    // Without a place, each active icon that holds an item is shown again, which is how a cleared
    // combine bench brings its gems back.
    if (place ? isNamedBy(place) : getActive() && item()) setVisible(true);
}
