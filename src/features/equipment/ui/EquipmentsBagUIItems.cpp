// The items on the bag screen: their icons, dragging them, and selling several at once.
#include <algorithm>

#include "data/tables/EquipmentsConfigManager.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/equipment/ui/EquipDetailPopUpUI.h"
#include "features/equipment/ui/EquipmentsBagUI.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/heroes/model/HeroesModule.h"

namespace {

// Added to the whole picture size, not to each side: an 80 by 80 picture gets a 90 by 90 touch
// area.
constexpr Size kTouchMargin{10, 10};
constexpr float kNewMarkOverhang = 10;
constexpr const char* kNewMark = "newItemIcon";
// Sell boxes are children of the backpack panel, not of a cell, so a high order is needed to keep
// them above the icons.
constexpr int kSellBoxZ = 10000;

// The cast gives null for a plain cell as well as for no box. In sell mode no icon is movable, so
// this one check also switches off dragging and the detail pop-up.
Prop* movableIcon(PropBox* box) {
    auto* icon = dynamic_cast<Prop*>(box);
    return icon && icon->isMovable() ? icon : nullptr;
}

// Looks at the first child alone, so an icon has to be the first thing in its cell to be found.
Prop* iconIn(const PropBox* cell) {
    return cell->children().empty() ? nullptr : dynamic_cast<Prop*>(cell->children().front().get());
}

// The cell's tag is its place. Copying it into the icon's record keeps the two in step, and
// touchRelease() and dropInto() read the place from that record.
void putInto(PropBox* cell, Prop* icon) {
    cell->addChild(icon);
    icon->setPosition({});
    icon->getPropMes()->place = cell->tag();
}

}  // namespace

// Rebuilds every icon from the model, which also undoes moves the model doesn't hold. Old icons
// leave their cells first, or iconIn() would go on finding them. Items whose place has no cell
// here are passed over.
void EquipmentsBagUI::updateAllProp() {
    for (const auto& icon : m_icons) icon->removeFromParent();
    m_icons.clear();

    for (const auto& [place, item] : playerBag().getAllProps()) {
        if (const auto cell = m_cells.find(place); cell != m_cells.end()) {
            putInto(cell->second, m_icons.emplace_back(makeIcon(*item)));
        }
    }
    setPropArray(m_icons);
    updateFragmentBadge();
}

// The icon fills a record of its own from the item's JSON, so when putInto() changes the place, it
// writes to the icon's record and not to the item passed in.
Prop* EquipmentsBagUI::makeIcon(PropMes& item) const {
    ImageView* picture = item.getIcon();
    if (playerBag().getNewItem().contains(item.place)) {
        // Half the picture plus the overhang, measured from its centre: for an 80 by 80 picture
        // the mark goes to (-50, 50).
        const Vec2 corner{-picture->size().width / 2 - kNewMarkOverhang, picture->size().height / 2 + kNewMarkOverhang};
        addImage(picture, "common_newTipsBackNew.png", corner, anchors::TopLeft)->setName(kNewMark);
    }

    Prop* icon = Prop::create();
    icon->addChild(picture);
    icon->setSize(picture->size() + kTouchMargin);
    icon->setTouchable(true);
    icon->setDragEnabled(true);
    // Icons made while selling is on must start out fixed, as setSellMode() only reaches those
    // that exist when it runs.
    icon->setMovable(!m_selling);
    icon->getPropMes()->initWithJson(item.getJsonData());
    return icon;
}

void EquipmentsBagUI::touchBegin(PropBox* box) {
    if (movableIcon(box)) PropDrag::touchBegin(box);
}

void EquipmentsBagUI::touchMove(PropBox* box) {
    if (movableIcon(box)) PropDrag::touchMove(box);
}

void EquipmentsBagUI::touchRelease(PropBox* box) {
    Prop* icon = movableIcon(box);
    if (!icon || !icon->isDragEnabled() || !icon->isOnStage()) return;

    // Read before any drop, because putInto() overwrites it with the new place.
    const PropPlace place = icon->getPropMes()->place;
    post(Event::ClearNewItemMark, place);
    if (Widget* mark = icon->tryFind(kNewMark)) mark->removeFromParent();

    // A release without a drag counts as a tap and opens the details instead of moving anything.
    if (!isDragging()) {
        playClickSound();
        return openPopup(EquipDetailPopUpUI::create(playerBag().getPropByPos(place), true));
    }
    // The target is the cell under the icon's own position, not under the finger. No cell there,
    // or the icon's old cell, sends it back.
    PropBox* cell = cellAt(icon->worldPosition());
    if (!cell || !dropInto(cell, icon)) propMoveBack(icon);
}

PropBox* EquipmentsBagUI::cellAt(Vec2 point) const {
    const auto cell =
        std::ranges::find_if(boxArray(), [point](const auto& box) { return box->containsWorldPoint(point); });
    return cell != boxArray().end() ? cell->get() : nullptr;
}

// The icons move at once. The server says what may be worn where, and a refusal has them all redrawn.
bool EquipmentsBagUI::dropInto(PropBox* cell, Prop* icon) {
    const PropPlace from = icon->getPropMes()->place;
    const PropPlace to = cell->tag();
    if (from == to) return false;

    // Has to be looked up before the icon goes in, while the first child is still the former
    // occupant.
    Prop* other = iconIn(cell);
    // The request goes out before the icons move, since putInto() changes the places in both
    // records. An empty target is represented by an empty item at that place.
    playerBag().sendChangePropPlace(icon->getPropMes(),
                                    other ? other->getPropMes() : EquipmentsBagModule::emptyItemAt(to));
    // A filled target makes this a swap: the occupant goes to the cell the dragged icon came from.
    // That cell exists, as updateAllProp() only places icons in cells from m_cells.
    if (other) putInto(m_cells.at(from), other);
    putInto(cell, icon);

    const bool putsOn = !places::isInBackpack(to);
    playSound(putsOn ? "sound_equip" : "sound_takeOffEquip");
    if (putsOn && !other) post(Event::GuideNextStep);

    // Moves inside the backpack leave the hero's attributes alone. Putting on, taking off or
    // swapping with a worn piece asks for them again, provided a hero stands at that position.
    const bool changesHero = putsOn || !places::isInBackpack(from);
    if (changesHero && HeroesModule::getInstance()->getHeroByOnStagePos(m_hero)) playerBag().sendMesGetHeroMes(m_hero);
    return true;
}

void EquipmentsBagUI::quickSellBtnCallBack() {
    m_selection.clear();
    // Goes before the loop because it clears the old sell boxes, and would take the new ones with
    // them.
    setSellMode(true);
    for (const auto& icon : m_icons) {
        const PropMes* item = icon->getPropMes();
        // A price of 0 marks an item that can't be sold, so it gets no box. Worn pieces get none
        // either.
        const bool sells = EquipmentsConfigManager::getInstance()->getSellPriceByID(item->getId()) != 0;
        if (sells && places::isInBackpack(item->place)) addSellBox(item->place);
    }
    playClickSound();
}

void EquipmentsBagUI::makeSureSellBtnCall() {
    playSound("sound_BuyOrSaleItem");
    // Leaving sell mode removes the boxes but keeps m_selection, which the next line still needs.
    setSellMode(false);
    playerBag().sendMesSellProp(m_selection);
}

void EquipmentsBagUI::setSellMode(bool selling) {
    m_selling = selling;
    find("sellBtn")->setEnabled(!selling);
    setVisible("sureSell", true)->setEnabled(selling);
    for (const auto& icon : m_icons) icon->setMovable(!selling);
    for (const auto& box : m_sellBoxes) box->removeFromParent();
    m_sellBoxes.clear();
}

void EquipmentsBagUI::addSellBox(PropPlace place) {
    CheckBox* box = CheckBox::create("RoleBag_CheckBoxBg.png", "RoleBag_CheckBoxSel.png");
    box->setName("sellBox");
    box->setPosition(m_cells.at(place)->position());
    // The place is captured by value, so the box reports the same place however long it lives.
    box->onToggle([this, place](bool ticked) { ticked ? propSellSelectCall(place) : propSellUnSelectCall(place); });
    m_backpackPanel->addChild(box, kSellBoxZ, place);
    m_sellBoxes.emplace_back(box);
}

void EquipmentsBagUI::propSellSelectCall(PropPlace place) {
    playClickSound();
    m_selection.push_back(place);
}

void EquipmentsBagUI::propSellUnSelectCall(PropPlace place) {
    playClickSound();
    std::erase(m_selection, place);
}
