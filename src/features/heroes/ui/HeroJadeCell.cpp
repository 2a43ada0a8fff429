/*
 * Lays out one list row and fills it for a given hero. The constructor places the fixed parts and
 * leaves the texts that depend on the hero empty, then setHero fills them and lines them up from
 * left to right. Taps on the icon or the button use the hero set last, so setHero has to come
 * before the first tap.
 */
#include "features/heroes/ui/HeroJadeCell.h"

#include "base/TextColour.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "features/equipment/ui/ItemWidgets.h"
#include "features/heroes/ui/AwardNewHeroUI.h"
#include "features/heroes/ui/HeroWidgets.h"

HeroJadeCell* HeroJadeCell::create() {
    return engine::make<HeroJadeCell>();
}

HeroJadeCell::HeroJadeCell() {
    constexpr TextLook kInk{24, {51, 51, 51}, anchors::BottomLeft};

    setSize(kSize);
    addImage(this, "common_listBackground.png", kSize.center());
    addImage(this, "heroResearchJade_iconFrame.png", {95, 74});
    m_icon = addImage(this, {}, {94, 75});
    m_icon->setName("heroIcon");
    // The hero is read at the moment of the tap, so a row that is given another hero opens the
    // right one.
    onTap(m_icon, [this] { openPopup(AwardNewHeroUI::createWithHeroes({m_hero}, true)); });

    addImage(this, "common_9Bg.png", {162, 95}, anchors::Left)->setNinePatchSize({260, 40});
    m_name = addLabel(this, {}, {170, 95}, {.fontSize = 30, .anchor = anchors::Left});
    // The back strip runs from x 162 to 422. A name of full width ends at 354, which leaves the
    // rest of the strip for the level.
    m_name->setMaxWidth(184);
    m_level = addLabel(this, {}, {}, {24, TextColour::getColour(TextColour::YELLOW), anchors::Left});
    m_beforeValue = addLabel(this, localized("heroAnalyzeJadeCell_preLabel"), {170, 35}, kInk);
    m_value = addLabel(this, {}, {}, {24, TextColour::getColour(TextColour::GREEN), anchors::BottomLeft});
    m_afterValue = addLabel(this, localized("heroAnalyzeJadeCell_afterLabel"), {}, kInk);

    auto* convert = Button::create("heroResearchJade_analyze.png", "heroResearchJade_analyze_press.png");
    convert->setName("convertButton");
    convert->setPosition({520, 75});
    addChild(convert);
    // Hands over the cell itself, from which the handler can ask for hero().
    onTap(convert, [this] { emit(m_onClick, this); });
}

void HeroJadeCell::setHero(Hero* hero) {
    const auto* table = HeroConfigManager::getInstance();
    m_hero = hero;
    // hero must not be null. The tag lets the row be found by the hero's id.
    setTag(hero->m_id);
    table->setHeroIconForImageViewWithFrame(m_icon, hero->m_id, true);
    setText(m_name, hero_ui::nameOf(hero->m_id), hero_ui::colourOf(hero->m_id));
    // Each text is set before the next is placed, because after() measures the one before it. A
    // longer name thus pushes the level to the right, and a longer jade value pushes the closing
    // words.
    setText(m_level, formatText("Lv%d", hero->m_level))->setPosition(after(m_name, 5) + Vec2{0, -3});
    setText(m_value, table->getJadeOffer(hero->m_id))->setPosition(after(m_beforeValue, 2));
    m_afterValue->setPosition(after(m_value, 2));
}
