/*
 * Lays out an album of cards in a fixed five-by-five grid and fills it with heroes or items, a
 * page at a time. The constructor loads the album's tables, builds the grid and opens the hero
 * tab; the destructor drops the tables again. Choosing a tab sets the list that entries() returns,
 * goes back to page 0 and rebuilds the page dots, while turning a page only refills the grid. The
 * card frames live as long as the screen, and their contents are replaced at each fill.
 */
#include "features/heroes/ui/CardHandBook.h"

#include "base/Json.h"
#include "data/items/PropMes.h"
#include "data/tables/CardHandBookConfigManager.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "features/common/ui/InfoPopups.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/heroes/ui/HeroWidgets.h"

namespace {

constexpr int kColumns = 5;
constexpr int kCardsPerPage = 25;
constexpr float kDotPitch = 25;
constexpr Vec2 kNamePlace{0, -65};

// A touch that slides off the card opens it too.
void addCard(Widget* slot, Widget* card, const char* name, int id, void (*explain)(int)) {
    // The resting scale is captured once, so repeated presses do not add up: an item icon resting
    // at 1.3 grows to 1.43 and returns to 1.3. The caller must therefore set the card's scale
    // before handing it over, as showItem does.
    const auto zoom = [card, resting = card->scale()](float factor) {
        card->runAction(engine::actions::scaleTo(0.08F, resting * factor));
    };
    const auto open = [=] {
        zoom(1);
        explain(id);
    };
    card->setName(name);
    card->setTag(id);
    card->onPress([zoom] { zoom(1.1F); });
    card->onCancel(open);
    bindTap(card, open);
    slot->addChild(card);
}

void showHero(Widget* slot, int heroId) {
    const HeroConfig& hero = HeroConfigManager::getInstance()->all().orBlank(heroId);
    addImage(slot, formatText("common_heroCardBack%d.png", hero.quality))->setScale(1.136F);
    addCard(slot, hero_ui::makeHead(heroId), "card", heroId, showHeroInfoPopView);
    addLabel(slot, hero.name, kNamePlace, {18, qualityColour(hero.quality), anchors::Center})
        ->setMaxWidth(slot->size().width);
    addImage(slot, heroBadgeName(hero.quality, hero.rating));
}

void showItem(Widget* slot, int itemId) {
    const auto* items = EquipmentsConfigManager::getInstance();
    const int duration = items->getTimeDurationByID(itemId);
    // The icon is taken from an item record built from JSON, with a count of 1 and the duration
    // that the table gives.
    ImageView* icon =
        PropMes::create(json::object({{"id", itemId}, {"overlap_count", 1}, {"duration", duration}}))->getIcon();
    icon->setScale(1.3F);
    addCard(slot, icon, "equip", itemId, showItemInfoPopView);
    addLabel(slot, items->getNameByID(itemId), kNamePlace,
             {14, qualityColour(items->getQualityByID(itemId)), anchors::Center});
}

}  // namespace

CardHandBook* CardHandBook::create() {
    return engine::make<CardHandBook>();
}

CardHandBook::CardHandBook() {
    // Must come before showTab, which counts and draws the entries of these tables.
    CardHandBookConfigManager::getInstance()->loadingConfig();
    observe(Event::ClosePopups, [this] { closePopup(this); });

    addLayout("res/Module/ExtractCard/CardHandBook_1.ExportJson");
    onTap("closeBtn", [this] { closePopup(this); });
    for (const auto& [name, tab] : {std::pair{"xiyouBtn", Tab::Items}, {"chuanshuoBtn", Tab::Heroes}}) {
        // The button's tag carries the number of its tab, 2 for items and 3 for heroes.
        onTap(name, [this, chosen = tab] { showTab(chosen); })->setTag(static_cast<int>(tab));
    }
    for (const auto& [name, direction] : {std::pair{"heroUpbtn", -1}, {"heroNextBtn", 1}}) {
        onTap(name, [this, step = direction] { turnPage(step); });
        find<Button>(name)->setZoomsWhenPressed(true);
    }
    // Before showTab, since fillPage draws into the slots made here.
    buildGrid();
    showTab(Tab::Heroes);
}

CardHandBook::~CardHandBook() {
    post(Event::ShowCardDrawScreen);
    CardHandBookConfigManager::getInstance()->removeAllConfig();
}

void CardHandBook::buildGrid() {
    const int top = isTallDisplay() ? 825 : 645;
    for (int slot = 0; slot < kCardsPerPage; ++slot) {
        // Slots run left to right, then down. Slot 7 is column 2 of row 1, so x is 105 + 220 = 325
        // and y is 135 below the top row.
        const Vec2 place{105 + 110 * (slot % kColumns), top - 135 * (slot / kColumns)};
        m_slots.push_back(addImage(find("heroBg"), "common_heroCardFrame.png", place));
    }
}

// The reference points into the manager's own table, so it must not be kept past removeAllConfig.
const std::vector<CardHandBookConfig>& CardHandBook::entries() const {
    const auto* album = CardHandBookConfigManager::getInstance();
    return m_tab == Tab::Heroes ? album->getHighCardHandBook() : album->getMiddlePropsHandBook();
}

void CardHandBook::showTab(Tab tab) {
    m_tab = tab;
    m_page = 0;
    selectTab(tab == Tab::Heroes ? "chuanshuoBtn" : "xiyouBtn", {"chuanshuoBtn", "xiyouBtn"});
    setText("titleLabel", localized("cardHandBookHero"));
    // Rounds up, so a part-filled last page counts: 25 entries give 1 page, 26 give 2, and none
    // give 0.
    buildDots((static_cast<int>(entries().size()) + kCardsPerPage - 1) / kCardsPerPage);
    fillPage();
}

void CardHandBook::buildDots(int pageCount) {
    for (Widget* dot : std::exchange(m_dots, {})) dot->removeFromParent();
    for (int page = 0; page < pageCount; ++page) {
        // Dots are spread around heroPoint: three pages give offsets of -25, 0 and 25.
        const Vec2 offset = Vec2{page - pageCount / 2, 0} * kDotPitch;
        m_dots.push_back(addImage(find("heroBg"), "CardHandBook_point.png", find("heroPoint")->position() + offset));
    }
}

void CardHandBook::turnPage(int direction) {
    const int page = m_page + direction;
    // There is one dot for each page, so their number serves as the page count. A step before the
    // first page or past the last is ignored, and an empty list, having no dots, cannot be turned
    // at all.
    if (page < 0 || page >= std::ssize(m_dots)) return;
    m_page = page;
    fillPage();
}

void CardHandBook::fillPage() {
    int entry = m_page * kCardsPerPage;
    for (Widget* slot : m_slots) {
        slot->removeAllChildren();
        // Page 1 starts at entry 25. Slots past the end of the list stay as empty frames.
        if (entry < std::ssize(entries())) (m_tab == Tab::Heroes ? showHero : showItem)(slot, entries()[entry].cardID);
        ++entry;
    }
    for (int page = 0; page < std::ssize(m_dots); ++page) m_dots[page]->setOpacity(page == m_page ? 255 : 50);
}
