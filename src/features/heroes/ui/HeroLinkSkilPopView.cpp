/*
 * Shows a hero's link bonuses on a board that slides in over a dark veil. create() opens the view
 * as a pop-up at once, with the board parked out of sight, and m_shown then decides whether show()
 * or hide() has anything to do. With no hero set, nothing is filled in and show() does nothing, so
 * an owner that starts with a null hero calls setHero first. Hiding keeps the view for another
 * show() unless it is for good.
 */
#include "features/heroes/ui/HeroLinkSkilPopView.h"

#include "base/Format.h"
#include "data/tables/HeroTables.h"
#include "engine/action/Actions.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/heroes/ui/HeroWidgets.h"

namespace {

using namespace engine::actions;

constexpr int kBlocks = 3;
// Both heights are counted on top of the display's extra height. The board moves from 1250 to 430,
// which is 20 past its place, and settles at 450.
constexpr float kShownFromOffset = 450;
constexpr float kHiddenFromOffset = 1250;
constexpr float kOvershoot = 20;
constexpr int kVeilOpacity = 128;

}  // namespace

HeroLinkSkilPopView* HeroLinkSkilPopView::create(Hero* hero, bool show) {
    auto* view = engine::make<HeroLinkSkilPopView>(hero);
    view->startWork(show);
    return view;
}

HeroLinkSkilPopView::HeroLinkSkilPopView(Hero* hero)
    : m_hero(hero),
      m_shownY(extraDisplayHeight() + kShownFromOffset),
      m_hiddenY(extraDisplayHeight() + kHiddenFromOffset) {
    useResource("res/Module/HeroLinkSkilPopView/HeroLinkSkilPopView0.plist");
}

void HeroLinkSkilPopView::startWork(bool show) {
    addLayout("res/Module/HeroLinkSkilPopView/HeroLinkSkilPopView_1.ExportJson");
    m_blackBack = find("blackBack");
    m_board = find("light");
    m_blackBack->onRelease([this] { hide(true); });
    m_blackBack->setTouchable(false);
    m_blackBack->setOpacity(0);
    openPopup(this);
    m_board->setPositionY(m_hiddenY);
    if (!show) return;
    reloadView();
    // The parameter hides the method of the same name, hence this->.
    this->show();
}

void HeroLinkSkilPopView::setHero(Hero* hero) {
    m_hero = hero;
    reloadView();
}

void HeroLinkSkilPopView::reloadView() {
    if (!m_hero) return;

    const auto* link = HeroLinkConfigManager::getInstance()->getHeroLinkConfigByHeroID(m_hero->m_id);
    // A hero without a link record counts as having no bonuses. All blocks are then hidden, and
    // the loop goes on before it would touch the null link.
    const int bonuses = link ? static_cast<int>(link->linkAdditionals.size()) : 0;
    const int level = m_hero->activeLinkSkillLevel();
    for (int index = 0; index < kBlocks; ++index) {
        Widget* block = find(formatText("skillBlock_%d", index + 1));
        block->setVisible(index < bonuses);
        if (index >= bonuses) continue;
        // Levels count from 1 and blocks from 0: level 2 lights the block at index 1, and level 0
        // lights none.
        setVisible({block, "activeImage"}, level == index + 1);
        setImage({block, "nameImage"}, link->title);
        setText({block, "infoText"}, link->linkAdditionals[index].description);
    }
    const Widget* name = setText("heroNameLabel", hero_ui::nameOf(m_hero->m_id), hero_ui::colourOf(m_hero->m_id));
    Widget* title = find("titleLabel");
    // Puts the title at the name's right edge whatever the name's anchor. A name 80 wide at x 100
    // with its anchor in the middle gives 100 + 80 * 0.5 = 140.
    title->setPositionX(name->positionX() + name->size().width * (1 - name->anchor().x));
}

void HeroLinkSkilPopView::show() {
    if (!m_hero || m_shown) return;
    m_shown = true;
    playSound("sound_showLinkSkillPop");
    const float x = m_board->positionX();
    // A hide() may still be under way, and its moves would pull against the new ones.
    m_board->stopAllActions();
    m_board->runAction(
        sequence({easeInOut(moveTo(0.5F, {x, m_shownY - kOvershoot}), 2), easeInOut(moveTo(0.3F, {x, m_shownY}), 2)}));
    m_blackBack->stopAllActions();
    m_blackBack->runAction(fadeTo(0.5F, kVeilOpacity));
    m_blackBack->setTouchable(true);
}

void HeroLinkSkilPopView::hide(bool forGood) {
    if (!m_shown) return;
    m_shown = false;
    const float x = m_board->positionX();
    m_blackBack->stopAllActions();
    // Starts from the full veil even when show() was cut off in the middle of its fade.
    m_blackBack->setOpacity(kVeilOpacity);
    m_blackBack->runAction(sequence({delay(0.3F), fadeTo(0.5F, 0)}));
    m_board->stopAllActions();
    m_board->runAction(
        sequence({easeInOut(moveTo(0.3F, {x, m_shownY - kOvershoot}), 2), easeInOut(moveTo(0.5F, {x, m_hiddenY}), 2)}));
    m_blackBack->setTouchable(false);
    if (!forGood) return;
    m_blackBack->onRelease({});
    // The board takes 0.3 + 0.5 seconds and the veil waits 0.3 and fades for 0.5, so both are done
    // when the view closes at 0.8.
    hero_ui::runAfter(this, 0.8F, [this] { closePopup(this); });
}
