/*
 * Shows heroes as pages of cards on a board that slides in from below, and keeps track of the
 * selected one. The cards are filled from source(), which is either the list set by the owner or
 * the whole bag. A tap goes through cardPressed, where the owner's listener may refuse it, and
 * then markSelectedCard redraws the highlight. Showing and hiding share slideBoardTo, which first
 * stops whatever the board and mask are still doing, so either may interrupt the other.
 */
#include "features/heroes/ui/HeroSelectPanel.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/action/Actions.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/heroes/ui/HeroCardFrame.h"
#include "features/heroes/ui/HeroWidgets.h"
#include "toolkit/VNPageView.h"

namespace {

using namespace engine::actions;

constexpr Size kBoardSize{640, 290};
constexpr float kSlideSeconds = 0.2F;
constexpr int kMaskOpacity = 128;

}  // namespace

HeroSelectPanel* HeroSelectPanel::createWithDefaultHero(Hero* selected, bool withMask) {
    return engine::make<HeroSelectPanel>(selected, withMask);
}

// The order of the last three calls matters: the pages need the board's page area, label and
// buttons, and selecting a hero needs the cards. The panel starts hidden, with the board one
// height below the screen and the mask fully transparent.
HeroSelectPanel::HeroSelectPanel(Hero* selected, bool withMask)
    : m_withMask(withMask), m_root(hero_ui::makeInputCover(0)) {
    m_root->setName("pickerRoot");
    m_root->onRelease([this] { hide(); });
    addChild(m_root);

    m_mask = addImage(m_root, "common_littleBlack.png", {}, anchors::BottomLeft);
    m_mask->setNinePatchSize(m_root->size());
    m_mask->setOpacity(0);

    buildBoard();
    reloadNewPageView();
    changeSelectedHero(selected);
}

void HeroSelectPanel::buildBoard() {
    m_board = Layout::create(kBoardSize);
    m_board->setName("bagPanel");
    // The board takes its own touches, so that only a tap beside it reaches the root and hides the
    // panel.
    m_board->setTouchable(true);
    m_board->setPositionY(-kBoardSize.height);
    m_root->addChild(m_board);

    ImageView* back = addImage(m_board, "common_bg5.png", kBoardSize.center());
    back->setCenterRect({10, 40, 10, 290});
    back->setNinePatchSize(kBoardSize);

    m_pageArea = Layout::create({612, kBoardSize.height});
    // A 612 wide area starting at 14 ends at 626, which leaves the same 14 margin on the right of
    // the 640 wide board.
    m_pageArea->setPositionX(14);
    m_board->addChild(m_pageArea, 1);

    onTap(addPageButton("prevPageBtn", 36), [this] { prevPage(); });
    Button* next = addPageButton("nextPageBtn", 604);
    next->setFlippedX(true);
    onTap(next, [this] { nextPage(); });

    Label* pageLabel = addLabel(m_board, {}, {320, 30}, {.fontSize = 20, .anchor = anchors::Center});
    pageLabel->setName("pageNumLabel");
    pageLabel->setZOrder(2);
}

Button* HeroSelectPanel::addPageButton(const char* name, float x) {
    auto* button = Button::create("common_UpPageN.png", "common_UpPageS.png", "common_UpPageD.png");
    button->setName(name);
    button->setPosition({x, 146});
    button->setScale(0.9F);
    m_board->addChild(button, 2);
    return button;
}

// No list means the bag, but a list that is present and empty offers nobody.
const Heroes& HeroSelectPanel::source() const {
    return m_selectableHeroes ? *m_selectableHeroes : HeroesModule::getInstance()->m_heroList;
}

void HeroSelectPanel::reloadNewPageView() {
    m_pageArea->removeAllChildren();
    m_pageView = VNPageView::create(m_pageArea->size());
    m_pageView->setTouchable(false);
    m_pageView->onPageTurned([this] { pageViewChanged(); });
    m_pageArea->addChild(m_pageView);

    // These cards replace the ones that went with the old page view, so they need their listeners,
    // heroes and highlight again.
    m_cards = HeroCardFrame::addPages(m_pageView, static_cast<int>(source().size()));
    for (HeroCardFrame* card : m_cards) card->onPicked([this](HeroCardFrame* picked) { cardPressed(picked); });
    refreshCards();
    pageViewChanged();
    markSelectedCard();
}

void HeroSelectPanel::refreshCards() {
    const Heroes& heroes = source();
    for (std::size_t index = 0; index < m_cards.size(); ++index) {
        const bool filled = index < heroes.size();
        // Cards past the end of the list are emptied, which clears what a longer list left in
        // them.
        m_cards[index]->setHero(filled ? heroes[index].get() : nullptr);
        // The tag is the hero's index in the list, from which changeSelectedHero works out the
        // page. If a page held 8 cards, tag 10 would give 10 / 8 = 1, the second page.
        if (filled) m_cards[index]->setTag(static_cast<int>(index));
    }
}

void HeroSelectPanel::setSelectableHeroes(std::optional<Heroes> heroes) {
    m_selectableHeroes = std::move(heroes);
    // The old selection may not be in the new list, so it goes before the cards are refilled. The
    // number of cards stays as it was; reloadNewPageView is what changes it.
    changeSelectedHero(nullptr);
    refreshCards();
}

void HeroSelectPanel::changeSelectedHero(Hero* hero) {
    m_selectedHero = hero;
    if (const HeroCardFrame* card = markSelectedCard()) {
        m_pageView->jumpToPage(card->tag() / HeroCardFrame::kCardsPerPage);
    }
}

HeroCardFrame* HeroSelectPanel::markSelectedCard() {
    HeroCardFrame* selected = nullptr;
    for (HeroCardFrame* card : m_cards) {
        // The first test matters when nobody is selected: an empty card's hero is null too and
        // would otherwise match.
        if (m_selectedHero && card->hero() == m_selectedHero.get()) selected = card;
        card->setSelected(card == selected);
    }
    return selected;
}

void HeroSelectPanel::cardPressed(HeroCardFrame* card) {
    // Holds on to the hero while the listener runs. An empty card or a refusal leaves the
    // selection as it was and plays no sound.
    const RefPtr hero(card->hero());
    if (!hero || (m_onSelect && !m_onSelect(hero))) return;

    m_selectedHero = hero;
    markSelectedCard();
    playSound("sound_selectItem");
}

void HeroSelectPanel::prevPage() {
    turnPage(-1);
    playSound("sound_leftSlide");
}

void HeroSelectPanel::nextPage() {
    turnPage(1);
    playSound("sound_rightSlide");
}

void HeroSelectPanel::turnPage(int direction) {
    m_pageView->scrollToPage(m_pageView->currentPage() + direction);
}

void HeroSelectPanel::pageViewChanged() {
    // Pages count from 0 but are shown from 1: of three pages, page 0 reads "1/3" with the
    // previous button off, and page 2 reads "3/3" with the next button off.
    const int page = m_pageView->currentPage();
    setText("pageNumLabel", formatText("%d/%d", page + 1, m_pageView->pageCount()));
    setUsable("prevPageBtn", page > 0);
    setUsable("nextPageBtn", page + 1 < m_pageView->pageCount());
}

void HeroSelectPanel::show() {
    slideBoardTo(0);
    m_mask->setOpacity(0);
    if (m_withMask) m_mask->runAction(fadeTo(kSlideSeconds, kMaskOpacity));
    m_root->setTouchable(true);
}

void HeroSelectPanel::hide() {
    slideBoardTo(-kBoardSize.height);
    if (m_withMask) {
        m_mask->setOpacity(kMaskOpacity);
        m_mask->runAction(fadeTo(kSlideSeconds, 0));
    }
    m_root->setTouchable(false);
    // This must come after slideBoardTo, which stops the board's actions and would cancel it. For
    // the same reason, a show() within the 0.2 s keeps hideDone from running.
    hero_ui::runAfter(m_board, kSlideSeconds, [this] { hideDone(); });
    if (m_onHide) m_onHide();
}

void HeroSelectPanel::slideBoardTo(float y) {
    playClickSound();
    m_mask->stopAllActions();
    m_board->stopAllActions();
    m_board->runAction(easeInOut(moveTo(kSlideSeconds, {0, y}), 2));
}

void HeroSelectPanel::hideDone() {
    // The jump back to the first page waits until the board is out of sight.
    m_pageView->jumpToPage(0);
    if (m_onHideDone) m_onHideDone();
}
