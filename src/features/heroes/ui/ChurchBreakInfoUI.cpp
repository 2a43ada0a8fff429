/*
 * Shows a hero beside the form it would take after a breakthrough, with names, hexagon panels and
 * attribute rows for both, and the cost below. The target comes from the break table, keyed by the
 * hero's present id. Confirming only sends the request through ChurchModule; the popup stays up
 * until the BrokenThrough event closes it.
 */
#include "features/heroes/ui/ChurchBreakInfoUI.h"

#include "base/Numbers.h"
#include "data/items/CurrencyTexts.h"
#include "data/player/UserInfo.h"
#include "data/tables/ChurchTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/LocalizedStrings.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/heroes/model/ChurchModule.h"
#include "features/heroes/ui/HeroHexPanel.h"
#include "features/heroes/ui/HeroWidgets.h"
#include "scene/SceneController.h"

namespace {

// The set that decides which attributes are listed: the first step of the hero's evolution. No path lists none.
int listedAttributes(int heroId) {
    const auto* path = HeroEvolutionConfigManager::getInstance()->getHeroEvolutionConfigByHeroID(heroId);
    return path && !path->evolutionLevels.empty() ? path->evolutionLevels.front().propertyId : 0;
}

}  // namespace

ChurchBreakInfoUI* ChurchBreakInfoUI::create(Hero* hero) {
    return engine::make<ChurchBreakInfoUI>(hero);
}

// The RefPtr keeps the hero alive while the popup is open, since breakHero uses it long after
// construction.
ChurchBreakInfoUI::ChurchBreakInfoUI(Hero* hero) : m_hero(hero) {
    observe(Event::BrokenThrough, [this] { close(); });
    startWork();
}

void ChurchBreakInfoUI::startWork() {
    addLayout("res/Module/Church/Church_BreakInfo.ExportJson");
    onTap("closeBtn", [this] { close(); });
    onTap("breakBtn", [this] { breakHero(); });
    onTap("gotoShopBtn", [this] { gotoShop(); });
    setShown("gotoShopBtn", false);
    Widget* breakButton = find("breakBtn");
    breakButton->setPositionX(0);

    const auto* item = ChurchBreakConfigManager::getInstance()->getItemByID(m_hero->m_id);
    // A hero with no entry in the break table is compared with itself, so both sides then show the
    // same name and id.
    const int afterId = item ? item->getNewID() : m_hero->m_id;
    setText("preNameLabel", hero_ui::nameOf(m_hero->m_id), hero_ui::colourOf(m_hero->m_id));
    setText("afterNameLabel", hero_ui::nameOf(afterId), hero_ui::colourOf(afterId));

    Widget* frame = find("mainBackFrame");
    HeroHexPanel* before = HeroHexPanel::create();
    before->setPosition({-135, 120});
    before->setHeroAttributes(m_hero->m_id);
    frame->addChild(before);
    HeroHexPanel* after = HeroHexPanel::create();
    after->setPosition({135, 120});
    after->setHeroAttributes(m_hero->m_id);
    // The right-hand panel starts from the hero's present attributes and has those of the new form
    // added, so the two hexagons can be compared directly.
    after->addHeroBreakAttributes(afterId);
    frame->addChild(after);

    // Both blocks list the set found for the present hero, so their rows name the same attributes
    // in the same order.
    const int listed = listedAttributes(m_hero->m_id);
    for (const char* panel : {"preAttriPanel", "afterAttriPanel"}) {
        Widget* block = find(panel);
        const hero_ui::AttributeRows rows{block->size().height - 28, 40, 20, 35, 80};
        // The first letter of the panel's name picks the side: "preAttriPanel" shows the present
        // id, the other the new one. Level and evolution level are the same on both, so the rows
        // differ by the id alone.
        const int shownId = panel[0] == 'p' ? m_hero->m_id : afterId;
        hero_ui::addAttributeRows(block, rows, listed, {shownId, m_hero->m_level, m_hero->m_evolutionLevel});
    }

    const auto* user = UserInfo::getInstance();
    // The number shown counts the breakthrough on offer: after 3 earlier ones it reads 4. The
    // addition saturates instead of overflowing.
    setText("breakCostLabel", localized("church_breakAlert", saturatingAdd(user->getBreakNumber(), 1),
                                        user->getBreakCost(), getCurrencyName(CURRENCY_TYPE_DIAMOND)));
}

void ChurchBreakInfoUI::breakHero() {
    playClickSound();
    ChurchModule::getInstance()->breakRequest(m_hero);
}

void ChurchBreakInfoUI::close() {
    playClickSound();
    closePopup(this);
}

void ChurchBreakInfoUI::gotoShop() {
    playClickSound();
    closePopup(this);
    goToModule(ModuleName::MODULE_STORE_NORMAL);
}
