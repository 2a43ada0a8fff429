/*
 * Shows the hero bag as pages of cards and fills the detail area from the selected card. A card's
 * place in m_cards is its hero's bp_pos, while its tag is the hero's index in the module's list,
 * and selectedHero goes through the tag. Events from the model lead either to reloadNewPageView,
 * which builds the cards anew, or to refreshCards, which puts the heroes on the existing cards
 * again. Both bring the details up to date through reloadMonsterView. In multi-select mode a press
 * also ticks or unticks a card.
 */
#include "features/heroes/ui/HeroesMainUI.h"

#include "base/Format.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/HeroTables.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "features/battle/view/CardActionsFactory.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/heroes/ui/AwardNewHeroUI.h"
#include "features/heroes/ui/HeroCardFrame.h"
#include "features/heroes/ui/HeroHexPanel.h"
#include "features/heroes/ui/HeroLinkSkilPopView.h"
#include "features/heroes/ui/HeroNamePanel.h"
#include "features/heroes/ui/HeroOnStageUI.h"
#include "features/heroes/ui/HeroResearchJadeUI.h"
#include "features/heroes/ui/HeroSkillSlotPanel.h"
#include "features/heroes/ui/HeroWidgets.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/home/model/FunctionUnlockModule.h"
#include "features/home/ui/UnlockEffect.h"
#include "scene/SceneController.h"
#include "toolkit/VNPageView.h"

namespace {

using namespace engine::actions;

constexpr int kLeastLevelToGiveUp = 2;
constexpr float kConvertSeconds = 3.3F;
constexpr Vec2 kUnlockEffectPosition{60, 20};

// The labels of the detail area, and the attribute that each shows.
constexpr std::array<std::pair<const char*, const char*>, 9> kAttributeLabels{{
    {"shengmingLabel", "hp"},
    {"gongjiLabel", "ad"},
    {"fangyuLabel", "def"},
    {"shanbiLabel", "dod_prob"},
    {"baojiLabel", "crit_prob"},
    {"suduLabel", "skill_speed"},
    {"renxingLabel", "tenacity"},
    {"mingzhongLabel", "hit_target"},
    {"pofangLabel", "def_pen"},
}};

// Gives null for an index outside the list, a negative one included. The result is a plain pointer
// that holds no reference, so look it up again after the list changes.
Hero* heroAtIndex(int index) {
    const Heroes& bag = HeroesModule::getInstance()->m_heroList;
    return index >= 0 && index < static_cast<int>(bag.size()) ? bag[static_cast<std::size_t>(index)].get() : nullptr;
}

// Joins the two tests that cardPressed makes one by one to choose its alert. Keep them in step, or
// a check box will appear on a card that refuses the tick.
bool canBeTicked(const Hero& hero) {
    return hero.canBeRemoved() && hero.m_level >= kLeastLevelToGiveUp;
}

}  // namespace

HeroesMainUI* HeroesMainUI::create(bool /*unused*/) {
    return engine::make<HeroesMainUI>();
}

// The tab bar is asked to hide here and to come back in the destructor. Changes to the list or to
// the new marks build the pages again, because the marks are added there; a change of line-up
// needs just a refresh of the cards.
HeroesMainUI::HeroesMainUI() {
    post(Event::HideTabBar);
    observe(Event::HeroSold, [this] { heroSellDoneCall(); });
    observe(Event::HeroConvertedToExp, [this] { heroConvertToExpCall(); });
    observe(Event::HeroConvertedToJade, [this] { heroConvertToJadeCall(); });
    observe(Event::HeroUpgraded, [this] { heroUpgradeCall(); });
    observe(Event::HeroListChanged, [this] { reloadNewPageView(); });
    observe(Event::MarkNewHero, [this] { reloadNewPageView(); });
    observe(Event::LineUpChanged, [this] { heroOnStageCall(); });
    observe(Event::UnlocksChanged, [this] { checkUnlockState(); });
    build();
}

HeroesMainUI::~HeroesMainUI() {
    post(Event::ShowTabBar);
    post(Event::ClearNewHeroMarks);
}

void HeroesMainUI::build() {
    addLayout("res/Module/HeroesMainUI/HeroesMainUI.ExportJson");

    m_monsterImage = find<ImageView>("monsterImage");
    m_monsterImage->setZOrder(0);
    // The resting height is read before a hero's picture can move it. reloadMonsterView starts
    // from this value, so shifts for tall pictures do not add up.
    m_monsterBaseY = m_monsterImage->position().y;
    m_monsterImage->runAction(CardActionsFactory::getBreatheAction(1, 2));
    m_monsterImage->setTouchable(true);
    m_monsterImage->onRelease([this] { showHeroInfo(); });

    const float offsetY = extraDisplayHeight();
    Widget* top = find("topBack");
    m_hexagon = HeroHexPanel::create();
    m_hexagon->setPosition({-210, 130});
    top->addChild(m_hexagon, 1);
    m_skillPanel = HeroSkillSlotPanel::create(true);
    // Placed by its middle.
    const Vec2 skillsAt{190, offsetY + 40};
    // The panel is positioned by its corner, so half its size is taken off the wanted middle.
    m_skillPanel->setPosition(skillsAt - Vec2{HeroSkillSlotPanel::kSize.width, HeroSkillSlotPanel::kSize.height} / 2);
    top->addChild(m_skillPanel, 1);
    m_careerIcon = addImage(top, {}, skillsAt + Vec2{50, 150});
    m_careerIcon->setName("careerIcon");
    m_careerIcon->setZOrder(1);
    m_namePanel = HeroNamePanel::create();
    m_namePanel->setPosition({-210, offsetY + 310});
    top->addChild(m_namePanel, 1);

    onClick("closeButton", returnToHub);
    onTap("linkSkillBtn", [this] { showLinkSkillInfo(); });
    onTap("onStageButton", [] { HeroOnStageUI::create(); });
    onClick("feedButton", [this] { contractExchange(); });
    onClick("analyzeButton", [this] { analyzeJade(); });
    onTap("leftPage", [this] { prevPage(); });
    onTap("rightPage", [this] { nextPage(); });

    // Must come after the panels and the career icon are made, since it ends in reloadMonsterView,
    // which uses them all without a null check.
    reloadNewPageView();

    m_overlay = hero_ui::makeInputCover();
    m_overlay->setName("convertOverlay");
    // The cover lets touches through until heroConvertToExpCall turns it on.
    m_overlay->setTouchable(false);
    addChild(m_overlay, 1);

    checkUnlockState();
    guides().postFinishStepNotification(Event::GuideNextStep);
}

void HeroesMainUI::onEnterFinished() {
    Screen::onEnterFinished();
    if (const Hero* first = HeroesModule::getInstance()->getHeroByOnStagePos(0)) {
        // Whole division gives the page: with ten cards to a page, position 23 is on page 2,
        // counted from 0. If the first line-up place is empty, the view stays where it is.
        m_pageView->jumpToPage(first->bp_pos / HeroCardFrame::kCardsPerPage);
    }
}

// Null when no card is selected or when the card's tag is outside the list, so callers have to
// test it.
Hero* HeroesMainUI::selectedHero() const {
    return m_selectedCard ? heroAtIndex(m_selectedCard->tag()) : nullptr;
}

// The cards are about to be replaced, so the selection is carried over as a place in m_cards and
// not as a pointer. With nothing selected, the hero in the first line-up place is chosen, and -1
// means none.
void HeroesMainUI::reloadNewPageView() {
    const Hero* first = HeroesModule::getInstance()->getHeroByOnStagePos(0);
    int selectIndex = first ? first->bp_pos : -1;
    if (m_selectedCard) {
        selectIndex = static_cast<int>(std::ranges::find(m_cards, m_selectedCard) - m_cards.begin());
    }

    // Forget the card before its page is removed: refreshCards below calls reloadMonsterView,
    // which would otherwise read the tag of a removed card.
    m_selectedCard = nullptr;
    m_monsterImage->setVisible(false);
    Widget* block = find("cardsBlock");
    block->removeAllChildren();
    m_pageView = VNPageView::create(block->size());
    m_pageView->setName("heroPages");
    m_pageView->setTouchable(false);
    m_pageView->onPageTurned([this] { pageViewChanged(); });
    block->addChild(m_pageView, 0);

    const Heroes& bag = HeroesModule::getInstance()->m_heroList;
    m_cards = HeroCardFrame::addPages(m_pageView, static_cast<int>(bag.size()));
    for (HeroCardFrame* card : m_cards) {
        card->onPicked([this](HeroCardFrame* picked) { cardPressed(picked); });
        card->onLeft([this](HeroCardFrame* left) { cancelEvent(left); });
    }
    refreshCards();

    const NewMarks& marks = HeroesModule::getInstance()->getNewHero();
    for (const auto& hero : bag) {
        // A marked hero whose place has no card is passed over, as it would index outside m_cards.
        if (!marks.contains(hero->bp_pos) || hero->bp_pos < 0 || hero->bp_pos >= static_cast<int>(m_cards.size())) {
            continue;
        }
        ImageView* head = m_cards[static_cast<std::size_t>(hero->bp_pos)]->headView();
        const Size size = head->size();
        // Ten beyond the head's upper left corner: a head of 100 by 100 puts it at (-60, 60).
        // clearNewMark finds the tip by its name, so the two names must match.
        addImage(head, "common_newTipsBackNew.png", {-size.width / 2 - 10, size.height / 2 + 10}, anchors::TopLeft)
            ->setName("newTip");
    }
    pageViewChanged();

    if (selectIndex >= 0 && selectIndex < static_cast<int>(bag.size())) {
        m_selectedCard = m_cards[static_cast<std::size_t>(selectIndex)];
        m_selectedCard->setSelected(true);
    }
    // Needed a second time, because refreshCards ran while nothing was selected and so cleared the
    // details.
    reloadMonsterView();
}

void HeroesMainUI::refreshCards() {
    reloadMonsterView();
    // Empty every card first, so that a place whose hero has moved or gone does not go on showing
    // it.
    for (HeroCardFrame* card : m_cards) card->setHero(nullptr);
    const Heroes& bag = HeroesModule::getInstance()->m_heroList;
    for (std::size_t index = 0; index < bag.size(); ++index) {
        // Two numberings meet here: a hero at list index 3 with bp_pos 12 is shown on card 12,
        // which gets tag 3.
        const int place = bag[index]->bp_pos;
        if (place < 0 || place >= static_cast<int>(m_cards.size())) continue;
        m_cards[static_cast<std::size_t>(place)]->setHero(bag[index]);
        m_cards[static_cast<std::size_t>(place)]->setTag(static_cast<int>(index));
    }
    if (m_multiSelect) showCheckBoxes();
}

void HeroesMainUI::pageViewChanged() {
    const int page = m_pageView->currentPage();
    const int pages = m_pageView->pageCount();
    // Pages count from 0 inside and from 1 on the label: page 2 of 3 reads "3/3", and then the
    // right arrow is unusable.
    setText("pageNumLabel", formatText("%d/%d", page + 1, pages));
    setUsable("leftPage", page > 0);
    setUsable("rightPage", page + 1 < pages);
}

// Tests the edge itself and plays the sound even when there is no page to turn to. The label and
// arrows follow through onPageTurned.
void HeroesMainUI::prevPage() {
    if (m_pageView->currentPage() > 0) m_pageView->scrollToPage(m_pageView->currentPage() - 1);
    playSound("sound_leftSlide");
}

void HeroesMainUI::nextPage() {
    if (m_pageView->currentPage() + 1 < m_pageView->pageCount()) {
        m_pageView->scrollToPage(m_pageView->currentPage() + 1);
    }
    playSound("sound_rightSlide");
}

// Fills the detail area from the selected hero, or clears it when there is none. Call it after
// each change of m_selectedCard.
void HeroesMainUI::reloadMonsterView() {
    Hero* hero = selectedHero();
    if (!hero) return clearDetails();

    const auto* heroes = HeroConfigManager::getInstance();
    for (const auto& [label, key] : kAttributeLabels) {
        setText(label, heroes->getAttributeValue(hero->m_id, key, hero->m_level, hero->m_evolutionLevel));
    }

    heroes->setHeroImageForImageView(m_monsterImage, hero->m_id);
    m_monsterImage->setVisible(true);
    // The picture must be set before this, since its height is measured here. With no extra
    // display height the room is 380, so a picture 400 high is placed 20 below its resting height,
    // and one that fits goes back to that height.
    const float room = extraDisplayHeight() + 380;
    const float height = m_monsterImage->size().height * m_monsterImage->scaleY();
    m_monsterImage->setPositionY(height > room ? m_monsterBaseY + room - height : m_monsterBaseY);

    m_hexagon->setHeroAttributes(hero->m_id);
    m_skillPanel->setVisible(true);
    m_skillPanel->setHero(hero, HeroSkillSlotPanel::kOwnBackground);
    for (int slot = 0; slot < Hero::kSkillSlots; ++slot) {
        const SkillMes* skill = hero->getSkillBySkillPos(slot);
        // An empty slot has no skill, so the null test comes first; a skill that is present but
        // not owned leaves the slot disabled too.
        m_skillPanel->slot(slot)->setEnabled(skill && skill->isOwn());
    }
    m_careerIcon->setVisible(true);
    m_careerIcon->setPicture(formatText("common_heroCarrer%d.png", heroes->getCareerByID(hero->m_id)));
    m_namePanel->refreshWithHero(hero);
    showLinks(*hero);
}

void HeroesMainUI::showLinks(const Hero& hero) {
    // Without an active link skill the button is hidden and the rest is left alone, as the next
    // linked hero sets the names again.
    const bool linked = hero.activeLinkSkillLevel() > 0;
    setShown("linkSkillBtn", linked);
    if (!linked) return;

    const auto* links = HeroLinkConfigManager::getInstance();
    if (const HeroLinkConfig* link = links->getHeroLinkConfigByHeroID(hero.m_id)) {
        setImage("linkSkillNameImage", link->title);
    }
    const std::vector<int> partners = links->getCanLinkedHeroIDs(hero.m_id);
    // There are two labels. A missing partner blanks its label, so that a name from the hero shown
    // before does not stay, and partners past the second are not listed.
    for (std::size_t index = 0; index < 2; ++index) {
        const char* label = index == 0 ? "heroName1" : "heroName2";
        if (index < partners.size()) {
            setText(label, hero_ui::nameOf(partners[index]), hero_ui::colourOf(partners[index]));
        } else {
            setText(label, "");
        }
    }
}

void HeroesMainUI::clearDetails() {
    for (const auto& [label, key] : kAttributeLabels) setText(label, "");
    setText("sellPriceLabel", "");
    m_monsterImage->setVisible(false);
    m_skillPanel->setVisible(false);
    m_careerIcon->setVisible(false);
    setShown("linkSkillBtn", false);
    // Here 0 and null stand for no hero.
    m_hexagon->setHeroAttributes(0);
    m_namePanel->refreshWithHero(nullptr);
}

void HeroesMainUI::cardPressed(HeroCardFrame* card) {
    // The mark goes as soon as the card is touched, before the tests below can end the method.
    clearNewMark(card);
    Hero* hero = heroAtIndex(card->tag());
    if (!hero) return;

    if (!m_multiSelect) {
        if (m_selectedCard) m_selectedCard->setSelected(false);
        card->setSelected(true);
    } else {
        // A refused hero returns here, so neither the ticks nor the selected card change.
        if (!hero->canBeRemoved()) return (void)alert(hero->canNotBeRemoveAlertText());
        if (hero->m_level < kLeastLevelToGiveUp) return (void)alert(localized("hero_level1"));
        // A second press on a ticked card takes the tick away. The list keeps the order in which
        // the cards were ticked.
        const auto ticked = std::ranges::find(m_tickedCards, card);
        if (ticked == m_tickedCards.end()) {
            m_tickedCards.push_back(card);
            card->checkBox()->setPicture("common_HeroCardCheckBoxSel.png");
        } else {
            m_tickedCards.erase(ticked);
            card->checkBox()->setPicture("common_HeroCardCheckBoxBg.png");
        }
    }
    // In multi-select mode too the last pressed card becomes the selected one, so the details show
    // it even when the press has just unticked it.
    m_selectedCard = card;
    reloadMonsterView();
    playSound("sound_selectItem");
    guides().postFinishStepNotification(Event::GuideHeroCardPressed);
}

void HeroesMainUI::cancelEvent(HeroCardFrame* card) {
    clearNewMark(card);
}

void HeroesMainUI::clearNewMark(HeroCardFrame* card) {
    // A card may have no tip, for example on a second press, hence the lookup that can come back
    // empty.
    if (Widget* tip = card->headView()->tryFind<Widget>("newTip")) tip->removeFromParent();
    if (card->tag() >= 0) post(Event::ClearNewHeroMark, card->tag());
}

// Shared by the sale and both conversions. The selection is dropped before refreshCards, so that
// reloadMonsterView clears the details and does not look up a hero by an old tag.
void HeroesMainUI::forgetSelection() {
    if (m_selectedCard) m_selectedCard->setSelected(false);
    m_selectedCard = nullptr;
    m_tickedCards.clear();
    refreshCards();
}

void HeroesMainUI::heroConvertToExpCall() {
    // The bag's own resources hold no effects; the research screen's may be gone.
    for (const char* effect : {"res/Module/HeroesMainUI/effect/Hero_EXPSpecialEffects0.plist",
                               "res/Module/HeroesMainUI/effect/Hero_EXPSpecialEffectslizi.plist",
                               "res/Module/HeroesMainUI/effect/Hero_EXPSpecialEffects.ExportJson"}) {
        useResource(effect);
    }
    playSound("sound_hero_convertToExp");
    forgetSelection();
    // From here the cover swallows touches until effectAnimEnd, 3.3 seconds later.
    m_overlay->setTouchable(true);
    const Size window = VNAutoLayoutController::sharedInstance()->getCurrentDisplaySize();
    hero_ui::addEffect(m_overlay, "Hero_EXPSpecialEffects", window.center());
    guides().postFinishStepNotification(Event::GuideExpConverted);
    // The wait is an action of the cover, which is a child of this screen, so it ends when the
    // cover's actions do.
    hero_ui::runAfter(m_overlay, kConvertSeconds, [this] { effectAnimEnd(); });
}

void HeroesMainUI::effectAnimEnd() {
    m_overlay->setTouchable(false);
    // Takes the finished skeleton away; otherwise each conversion would leave one more on the
    // cover.
    m_overlay->removeAllNodes();
}

void HeroesMainUI::heroUpgradeCall() {
    if (Hero* hero = selectedHero()) m_namePanel->refreshWithHero(hero);
}

void HeroesMainUI::heroOnStageCall() {
    refreshCards();
}

void HeroesMainUI::heroSellDoneCall() {
    playSound("sound_BuyOrSaleItem");
    forgetSelection();
}

void HeroesMainUI::heroConvertToJadeCall() {
    forgetSelection();
}

void HeroesMainUI::showLinkSkillInfo() {
    if (Hero* hero = selectedHero()) HeroLinkSkilPopView::create(hero, true);
}

// Runs once at the end of build and again whenever the unlocks change.
void HeroesMainUI::checkUnlockState() {
    markNewFeatures(find("analyzeButton"), {Feature::JadeAnalysis}, kUnlockEffectPosition);
    markNewFeatures(find("feedButton"), {Feature::HeroFeeding}, kUnlockEffectPosition);
}

// The button answers even while the feature is locked; the press then explains why and does not
// leave the screen.
void HeroesMainUI::contractExchange() {
    if (!unlocks().functionEnable(Feature::HeroFeeding))
        return unlocks().showFunctionDisableAlert(Feature::HeroFeeding);
    goToModule(ModuleName::MODULE_FEED_HERO);
}

void HeroesMainUI::analyzeJade() {
    if (!unlocks().functionEnable(Feature::JadeAnalysis)) {
        return unlocks().showFunctionDisableAlert(Feature::JadeAnalysis);
    }
    HeroResearchJadeUI::open(false);
}

void HeroesMainUI::showHeroInfo() {
    if (Hero* hero = selectedHero()) openPopup(AwardNewHeroUI::createWithHeroes({RefPtr(hero)}, true));
}

// Switches the mode; the ticking itself is done in cardPressed. Leaving the mode drops the ticks,
// and the selection frame is shown only outside it, on the card that was pressed last.
void HeroesMainUI::pressMultiSelect() {
    m_multiSelect = !m_multiSelect;
    if (!m_multiSelect) m_tickedCards.clear();
    if (m_selectedCard) m_selectedCard->setSelected(!m_multiSelect);
    reloadMonsterView();
    showCheckBoxes();
}

void HeroesMainUI::showCheckBoxes() {
    for (HeroCardFrame* card : m_cards) {
        const Hero* hero = card->hero();
        // Empty cards and heroes that cannot be ticked are passed over, so their boxes are not
        // touched.
        if (!hero || !canBeTicked(*hero)) continue;
        card->checkBox()->setVisible(m_multiSelect);
        card->checkBox()->setPicture("common_HeroCardCheckBoxBg.png");
    }
}
