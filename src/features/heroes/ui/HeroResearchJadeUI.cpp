/*
 * Lists the player's heroes that can be turned into jade and converts the one tapped. A tap keeps
 * its row in m_selectedCell, asks first if the hero is rare or of high level, and sends the
 * request through HeroesModule; the outcome arrives as an event. Success plays a timed animation
 * that takes the row out and then updates the total, while failure only lifts the cover. The cover
 * goes up with the request, and uncover must follow either outcome or the screen stays blocked.
 */
#include "features/heroes/ui/HeroResearchJadeUI.h"

#include "base/SoundController.h"
#include "data/player/UserInfo.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/heroes/ui/HeroJadeCell.h"
#include "features/heroes/ui/HeroWidgets.h"
#include "features/home/model/FunctionUnlockModule.h"
#include "scene/SceneController.h"
#include "toolkit/VNAlertView.h"
#include "toolkit/VNTableView.h"

namespace {

using namespace engine::actions;
using hero_ui::runAfter;

// A hero beyond either is too precious to convert without asking.
constexpr int kTopPlainQuality = 3;
// Both limits are inclusive: quality 3 at level 49 converts at once, while quality 4 or level 50
// brings up the question.
constexpr int kTopPlainLevel = 49;

// A hero is listed only if the table offers jade for it, it may be removed, and its position lies
// beyond kChurchPos.
bool yieldsJade(const Hero& hero) {
    return HeroConfigManager::getInstance()->getJadeOffer(hero.m_id) > 0 && hero.canBeRemoved() &&
           hero.bp_pos > HeroesModule::kChurchPos;
}

}  // namespace

void HeroResearchJadeUI::open(bool fromShop) {
    if (!unlocks().admits(Feature::JadeAnalysis)) return;

    auto* popup = create();
    popup->m_fromShop = fromShop;
    openPopup(popup);
    popup->reloadViewAndRemovCell(false);
}

HeroResearchJadeUI* HeroResearchJadeUI::create() {
    return engine::make<HeroResearchJadeUI>();
}

HeroResearchJadeUI::HeroResearchJadeUI() : m_cover(hero_ui::makeInputCover()) {
    useResource("res/Module/HeroResearchJadeUI/HeroResearchJadeUI0.plist");
    useResource("res/Module/HeroesMainUI/effect/GuiYuDecomposition_KuoSanLiZi.plist");
    useResource("res/Module/HeroesMainUI/effect/GuiYuDecomposition_LiZi0.plist");
    useResource("res/Module/HeroesMainUI/effect/GuiYuDecomposition_LiZi.ExportJson");
    observe(Event::HeroConvertedToJade, [this] { playResult(); });
    observe(Event::HeroJadeConversionFailed, [this] { uncover(); });
    observe(Event::HeroListChanged, [this] { reloadViewAndRemovCell(false); });
    observe(Event::ClosePopups, [this] { closePopup(this); });

    addLayout("res/Module/HeroResearchJadeUI/HeroResearchJadeUI.ExportJson");
    addChild(m_cover);
    onClick("backButton", [this] { closePopup(this); });
    onClick("exchangeButton", [this] {
        // When the pop-up was opened from the shop, closing it is enough to get back there.
        if (!m_fromShop) goToModule(ModuleName::MODULE_STORE_MYSTERY);
        closePopup(this);
    });
    unlocks().enterTheUnlockUI(Feature::JadeAnalysis);
}

void HeroResearchJadeUI::reloadViewAndRemovCell(bool onlyRemoveSelected) {
    if (!onlyRemoveSelected) {
        fillList();
        showJade();
    } else if (m_selectedCell) {
        m_table->deleteCellWithAnimation(m_selectedCell, true);
    }
    // Dropped after either kind of reload: the row has left the table or belongs to the list just
    // replaced.
    m_selectedCell = nullptr;
    setVisible("emptyLabel", !m_table || m_table->cells().empty());
}

void HeroResearchJadeUI::fillList() {
    std::vector<HeroJadeCell*> cells;
    for (const auto& hero : HeroesModule::getInstance()->m_heroList) {
        if (!yieldsJade(*hero)) continue;
        HeroJadeCell* cell = cells.emplace_back(HeroJadeCell::create());
        cell->setHero(hero);
        cell->addClickEvent([this](HeroJadeCell* pressed) { askToConvert(pressed); });
    }

    Widget* block = find("listPanel");
    block->removeAllChildren();
    m_table = VNTableView::create(cells, block->size(), HeroJadeCell::kSize.height, 0, VNScrollDirection::Vertical, 4);
    block->addChild(m_table);
}

void HeroResearchJadeUI::showJade() {
    const Widget* total = setText("jadeLabel", UserInfo::getInstance()->getJade());
    find("jadeLabel_kuai")->setPosition(after(total, 2));
}

void HeroResearchJadeUI::askToConvert(HeroJadeCell* cell) {
    playClickSound();
    m_selectedCell = cell;
    const Hero& hero = *cell->hero();
    const int quality = HeroConfigManager::getInstance()->getQualityByID(hero.m_id);
    if (quality <= kTopPlainQuality && hero.m_level <= kTopPlainLevel) return convert();

    const std::string question = localized("hero_convertAlert", hero_ui::nameOf(hero.m_id),
                                           localized(formatText("heroQuality%d", quality)), hero.m_level);
    confirm(question, [this] { convert(); })->setTextColor(qualityColour(quality));
}

void HeroResearchJadeUI::convert() {
    // A HeroListChanged event can rebuild the list while the question is still open, which clears
    // the selection; a yes then converts nobody.
    if (!m_selectedCell) return;

    HeroesModule::getInstance()->convertHeroesToJade({m_selectedCell->hero()});
    // Until the result arrives the cover has no release handler, so a tap on it does nothing;
    // playResult adds the one that skips.
    m_cover->setTouchable(true);
}

void HeroResearchJadeUI::playResult() {
    playSound("sound_hero_convertToJade");
    if (m_selectedCell) {
        // The icon's place must be read now, while its row is still in the table. The effect waits
        // 0.5 s and flies for 0.83 s, so it reaches the jade icon at about 1.33 s, shortly before
        // the total changes at 1.5 s.
        hero_ui::addEffect(m_cover, "GuiYuDecomposition_LiZi", m_selectedCell->icon()->worldPosition())
            ->runAction(sequence({delay(0.5F), easeIn(moveTo(0.83F, find("jadeIcon")->worldPosition()), 2)}));
    }
    m_cover->onRelease([this] { skipResult(); });
    runAfter(this, 0.5F, [this] { reloadViewAndRemovCell(true); });
    runAfter(this, 1.5F, [this] { showJade(); });
    runAfter(this, 2, [this] { uncover(); });
}

void HeroResearchJadeUI::skipResult() {
    // Cancels the steps playResult still has waiting, then does their work at once. If the row is
    // already out, m_selectedCell is null and the reload removes nothing more.
    stopAllActions();
    reloadViewAndRemovCell(true);
    showJade();
    SoundController::getInstance()->stopAllEffects();
    uncover();
}

void HeroResearchJadeUI::uncover() {
    m_cover->setTouchable(false);
    m_cover->removeAllNodes();
    // Without this, a tap during the next request would run skipResult before any result had come.
    m_cover->onRelease({});
}
