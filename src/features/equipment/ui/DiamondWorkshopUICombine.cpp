// The gem workshop's combine bench.
#include <algorithm>

#include "base/TextColour.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/GemTables.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "features/equipment/model/DiamondWorkshopModule.h"
#include "features/equipment/ui/DiamondWorkshopUI.h"
#include "features/equipment/ui/ItemWidgets.h"

namespace {

constexpr Vec2 kCellPositions[] = {{-20, 88}, {-88, -38}, {55, -38}};
constexpr Vec2 kTallShift{0, -43};
constexpr Size kDropArea{300, 300};
constexpr int kBestQuality = 5;
constexpr float kEffectSeconds = 2.4166667f;

}  // namespace

void DiamondWorkshopUI::buildCombineBench() {
    m_combinePanel = find("ActionArea/Combine");

    for (int cell = 0; cell < kCombineCells; ++cell) {
        const char* frame = cell == 0 ? "common_itemRichBackFrame.png" : "common_itemBackFrame.png";
        m_combineCells[cell] =
            addImage(m_combinePanel, frame, kCellPositions[cell] + (isTallDisplay() ? kTallShift : Vec2{}));
        m_combineCells[cell]->setName(std::to_string(cell + 1));
    }

    // One drop area serves the three cells, so the player does not choose a cell by aiming;
    // dropOnCombineBench picks it.
    m_combineDropArea = PropDiamondIcon::create();
    m_combineDropArea->setName("combineSlot");
    m_combineDropArea->becomeDropArea(kDropArea);
    m_combinePanel->addChild(m_combineDropArea, -1);

    onTap({m_combinePanel, "combineBtn"}, [this] { CallbackCombineDiamond(); });
    setText({m_combinePanel, "Tips"}, localized("tips_diamondCombine"), TextColour::getColour(TextColour::GREEN));
}

// Among the items below, the first gem is marked and the other two are hidden.
void DiamondWorkshopUI::showCombine() {
    setBoxArray({m_combineDropArea});

    for (int cell = 0; cell < kCombineCells; ++cell) {
        // CallbackCombineSuccess hides the frames during its effect, and this brings them back.
        setVisible(m_combineCells[cell], true)->removeAllChildren();
        if (PropMes* gem = itemAt(m_combinePlaces[cell])) {
            m_combineCells[cell]->addChild(gem->getIcon());
            post(cell == 0 ? Event::SelectGemIcon : Event::HideGemIcon, gem->place);
        } else {
            // Forgets a place whose item has gone, so that the cell can be filled again.
            m_combinePlaces[cell].reset();
        }
    }
    showCombineOdds();
}

void DiamondWorkshopUI::showCombineOdds() {
    const auto* recipes = CombineConfigManager::getInstance();
    // Dereferences the item without a check, so it may be called only while the bench is full.
    // Below, a recipe that is not null implies that.
    const auto gemIn = [this](int cell) { return itemAt(m_combinePlaces[cell])->getId(); };
    const CombineStruct* recipe = isCombineBenchFull() ? recipes->getCombineBySourceId(gemIn(0)) : nullptr;

    Widget* sign = m_combinePanel->find("costType");
    Widget* amount = m_combinePanel->find("CostValue");
    Widget* chance = setVisible({m_combinePanel, "value"}, recipe != nullptr);
    if (!recipe) return hidePrice(sign, amount);

    showPrice(sign, amount, recipe->getCostType(), recipe->getCostVal());
    // The chance is held in hundredths of a percent and rounded down: 2550 is shown as 25%.
    setText(chance, formatText("%d%%", recipes->getBenchChance(gemIn(0), {gemIn(1), gemIn(2)}) / 100));
}

bool DiamondWorkshopUI::isCombineBenchFull() const {
    // Asks for items, not just for places: a remembered place whose item has gone does not count.
    return std::ranges::all_of(m_combinePlaces, itemAt);
}

// On a full bench the last cell gives way.
void DiamondWorkshopUI::dropOnCombineBench(const PropMes& item) {
    const EquipmentsConfig* config = configOf(&item);
    if (!config || !(config->isDiamond() || config->isCombineAble())) return;
    // The same item cannot fill two cells, as items are told apart by their place.
    if (std::ranges::count(m_combinePlaces, Place(item.place)) > 0) return;

    // The search covers the first two cells only, and its end is the third cell. With A in the
    // first cell it finds the second; with A, B and C it finds none empty and yields the third, so
    // C is replaced.
    Place& cell = *std::find(m_combinePlaces.begin(), m_combinePlaces.end() - 1, std::nullopt);
    // The gem that gives way was hidden among the items below and has to reappear there.
    if (cell) post(Event::ShowGemIcon, *cell);
    // Top quality is refused only for the first cell. That cell is chosen only when it is empty,
    // so the refusal leaves the bench as it was.
    if (&cell == &m_combinePlaces.front() && config->quality == kBestQuality) {
        return post(Event::TextTip, localized("diamond_maxlevel"));
    }
    cell = item.place;
    post(Event::RefreshGemWorkshop);
}

// Does not redraw the bench; callers post RefreshGemWorkshop afterwards.
void DiamondWorkshopUI::clearCombineBench() {
    m_combinePlaces = {};
    post(Event::ShowGemIcon);
}

void DiamondWorkshopUI::CallbackRemveCombiningItem() {
    // Skipping an empty bench saves a needless redraw.
    if (m_bench != Bench::Combine || m_combinePlaces == decltype(m_combinePlaces){}) return;
    clearCombineBench();
    post(Event::RefreshGemWorkshop);
}

void DiamondWorkshopUI::CallbackCombineDiamond() {
    if (m_bench != Bench::Combine || !isCombineBenchFull()) return;
    const auto& [first, second, third] = m_combinePlaces;
    DiamondWorkshopModule::getInstance()->combineRequest(itemAt(first), itemAt(second), itemAt(third));
}

// Plays the effect over the bench while the cells are hidden. The effect is built before the
// places are reset, since it needs the three items that they lead to.
void DiamondWorkshopUI::CallbackCombineSuccess(const PropMes* newGem) {
    using namespace engine::actions;
    auto& [first, second, third] = m_combinePlaces;

    Widget* effect = Widget::create();
    effect->setPosition(isTallDisplay() ? Vec2{312, 787} : Vec2{315, 670});
    effect->addChild(combiningEffect({itemAt(first), itemAt(second), itemAt(third)}, newGem));
    effect->runAction(sequence({delay(kEffectSeconds), call([this, effect] { CallbackRemoveItemSelf(effect); })}));
    addChild(effect);

    for (Widget* frame : m_combineCells) frame->setVisible(false);
    // The first place is kept, so the refresh after the effect shows whatever item lies there by
    // then.
    second.reset();
    third.reset();
}

// Runs when the effect's delay has passed. The refresh makes showCombine show the frames again.
void DiamondWorkshopUI::CallbackRemoveItemSelf(Widget* effect) {
    effect->removeFromParent();
    post(Event::RefreshGemWorkshop);
}
