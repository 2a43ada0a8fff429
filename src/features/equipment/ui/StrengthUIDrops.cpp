// What the equipment workshop does with a dropped item, and with the answers to its requests.
#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/equipment/model/StrengthModule.h"
#include "features/equipment/ui/EquipDetailPopUpUI.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/equipment/ui/StrengthUI.h"

namespace {

using namespace engine::actions;

// Measured from the world position of the combine panel, not from the cover that the effect is
// added to.
constexpr Vec2 kCombiningOffset{273, 180};
// How long the combining effect runs before the slots are emptied and the bench is drawn again.
constexpr float kCombiningSeconds = 2.66f;
constexpr Vec2 kPowerUpEffectPosition{85, 209};

}  // namespace

// Ends a touch on an item in the pane. Without a drag it opens the item's details. After a drag, a
// gem that goes into a hole keeps its icon there, and any other icon returns to its cell before
// the bench deals with the item.
void StrengthUI::touchRelease(PropBox* icon) {
    if (!icon->isDragEnabled() || !icon->isOnStage()) return;

    PropMes* item = playerBag().getPropByPos(icon->tag());
    // The target is worked out before propMoveBack, while the icon still lies where it was let go.
    PropBox* target = dropTargetOf(icon);
    if (!isDragging()) openPopup(EquipDetailPopUpUI::create(item, true));
    if (item && target && dropIntoHole(icon, target)) return;

    propMoveBack(icon);
    if (item && target) dropOnBench(*item, target);
}

bool StrengthUI::dropIntoHole(PropBox* icon, PropBox* target) {
    const PropMes* gem = playerBag().getPropByPos(icon->tag());
    const PropMes* equipment = m_setHold.item();
    // A box that is not a hole gives the index kGemHoles, one past the end, so that value has to
    // be ruled out before m_setHoles is read with it. The gem is not null, since touchRelease has
    // checked the item.
    const auto hole = static_cast<int>(std::ranges::find(m_holeBoxes, target) - m_holeBoxes.begin());
    if (m_bench != TAB_SET || !equipment || gem->type != ITEM_DIAMOND) return false;
    if (hole == PropMes::kGemHoles || m_setHoles[hole] != 0) return false;

    target->addChild(icon);
    icon->setPosition({});
    // The icon stays in the hole while the request is under way and must not be picked up again.
    icon->setTouchable(false);
    StrengthModule::getInstance()->sendSetRequest(equipment, hole, gem);
    return true;
}

void StrengthUI::dropOnBench(const PropMes& item, const PropBox* target) {
    if (m_bench == TAB_COMBINE) {
        // While this bench is open its drop boxes are exactly those of the three holds, so the
        // search is expected to find one and the result is used without a test.
        const auto hold = std::ranges::find(m_combineHolds, target, &Hold::box);
        // An item that already lies in one slot is not put into another, so one place in the bag
        // cannot fill two slots.
        if (!beInCombineSlot(item.place)) replaceHold(*hold, item.place);
        showCombineCost();
    } else if (item.type != ITEM_EQUIP) {
        return;
    } else if (m_bench == TAB_POWERUP) {
        replaceHold(m_powerUpHold, item.place);
        showPowerUpCost();
    } else if (target == m_setHold.box) {
        // Equipment counts only when dropped on the middle box, not on a hole. Holes, price and
        // buttons all depend on it, hence the full redraw.
        replaceHold(m_setHold, item.place);
        AddHoleCallBack();
    }
}

void StrengthUI::replaceHold(Hold& hold, PropPlace place) {
    // The old mark must go before the place is overwritten, as the place is the only way back to
    // its cell. Dropping the same item again therefore leaves one mark, not two.
    const Widget* oldCell = hold.place ? cellOf(*hold.place) : nullptr;
    if (Node* mark = oldCell ? oldCell->childByName("selected") : nullptr) mark->removeFromParent();
    hold.place = place;
    showHold(hold);
}

bool StrengthUI::beInCombineSlot(PropPlace place) const {
    // An empty hold compares unequal to any place.
    return std::ranges::any_of(m_combineHolds, [place](const Hold& hold) { return hold.place == place; });
}

void StrengthUI::CallbackRemoveDown(Hold& hold) {
    if (m_bench == TAB_SET) return;
    playClickSound();
    hold.place.reset();
    updateUI();
}

void StrengthUI::combineCallBack(const PropMes* newGem) {
    const auto& [first, second, third] = m_combineHolds;
    Widget* cover = setShown("CoverPanel", true);
    const Widget* bench = setShown("CombinePanel", false);

    Skeleton* effect = combiningEffect({first.item(), second.item(), third.item()}, newGem);
    // The effect is a child of the cover, so the point is taken from world coordinates into the
    // cover's own.
    effect->setPosition(cover->toLocal(bench->worldPosition() + kCombiningOffset));
    cover->addChild(effect);
    playSound("sound_combineContinue");

    runAction(sequence({
        delay(kCombiningSeconds),
        call([this] {
            playSound("sound_combineSuccess");
            // The slots stay filled until the effect is over, and are emptied before the redraw so
            // that it shows a bare bench.
            for (Hold& hold : m_combineHolds) hold.place.reset();
            updateUI();
        }),
    }));
}

void StrengthUI::powerUpCallBack() {
    Skeleton* effect = Skeleton::create("Powerupqianghua");
    effect->setPosition(kPowerUpEffectPosition);
    effect->play(0, Skeleton::Loop::Once);
    effect->runAction(sequence({delay(effect->movementSeconds(0)), removeSelf()}));
    // The effect hangs on the panel itself and not in the icon holder that initpropbox clears, so
    // it outlives the redraw below and removes itself after one run.
    find("PowerUpPanel")->addChild(effect);
    playSound("sound_powerupSuccess");
    AddHoleCallBack();
}

void StrengthUI::AddHoleCallBack() {
    updateUI();
    requestHeroAttributes();
}
