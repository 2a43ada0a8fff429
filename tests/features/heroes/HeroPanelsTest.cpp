/*
 * Feeds hand-made heroes and table rows to the name panel and the attribute chart, then reads
 * their widgets back. Only the hero table is loaded, and no module or server answer takes part.
 * Several checks use one panel repeatedly, because a refresh must also undo what the one before it
 * did.
 */
#include <gmock/gmock.h>

#include "base/TextColour.h"
#include "data/player/Hero.h"
#include "data/tables/HeroConfigManager.h"
#include "features/heroes/ui/HeroHexPanel.h"
#include "features/heroes/ui/HeroNamePanel.h"
#include "tests/support/ScreenTest.h"
#include "toolkit/ShapedPanel.h"

namespace {

class HeroPanels : public ScreenTest {
protected:
    HeroPanels() { HeroConfigManager::getInstance()->loadingConfig(); }

    static const auto& roster() { return HeroConfigManager::getInstance()->all(); }

    static Hero* heroOf(int id, int level, int evolution) {
        auto* hero = Hero::create();
        hero->m_id = id;
        hero->m_level = level;
        hero->m_evolutionLevel = evolution;
        return hero;
    }
};

TEST_F(HeroPanels, EveryNameStaysClearOfTheEvolutionBadge) {
    // The whole table is walked, so a new hero whose name is too long for the panel fails here.
    for (const HeroConfig& config : roster()) {
        auto* panel = HeroNamePanel::create();
        panel->refreshWithHero(heroOf(config.id, 1, 3));
        const Widget* name = panel->find("heroName");
        EXPECT_EQ(name->text(), config.name);
        // Qualities count from 1 and colours from 0.
        EXPECT_EQ(name->color(), TextColour::getColour(config.quality - 1));
        EXPECT_FALSE(name->boundingBox().intersects(panel->find("heroEvolution")->boundingBox())) << config.name;
        EXPECT_NE(panel->find("heroQuality")->text(), localized("1"));
    }
}

TEST_F(HeroPanels, LevelOneHundredTakesTheIconsPlace) {
    auto* panel = HeroNamePanel::create();
    // Level 100 comes first on purpose: the round with 99 then shows that the label moves back
    // from 32 to 50 and the icon returns.
    for (const auto& [level, x] : {std::pair{100, 32.0f}, {99, 50.0f}}) {
        panel->refreshWithHero(heroOf(roster().begin()->id, level, 0));
        EXPECT_EQ(panel->find("heroLevel")->positionX(), x);
        EXPECT_EQ(panel->find("heroLevelIcon")->isVisible(), level == 99);
    }
    panel->refreshWithHero(nullptr);
    EXPECT_EQ(panel->find("heroName")->text(), "");
    EXPECT_FALSE(panel->find("heroRating")->isVisible());
}

TEST_F(HeroPanels, TheChartTakesAHerosRatios) {
    const HeroConfig& hero = *roster().begin();
    auto* chart = HeroHexPanel::create();
    // The chart's polygon is expected as its first widget; it has to stay there for this lookup.
    auto* shape = dynamic_cast<vorn::VNPanelPolygon*>(chart->widgets().front());

    chart->setHeroAttributes(hero.id);
    EXPECT_THAT(shape->getPercentClip(), testing::ElementsAreArray(hero.attributeRatios));

    const std::size_t parts = chart->widgets().size();
    chart->addHeroBreakAttributes(hero.id);
    // The second call must not stack another shape, so the count grows by one and not by two.
    chart->addHeroBreakAttributes(hero.id);
    EXPECT_EQ(chart->widgets().size(), parts + 1);
    // The break shape is added later but has to lie beneath the hero's own.
    EXPECT_GT(shape->zOrder(), chart->widgets().back()->zOrder());

    // No hero has id 0, so the chart hides its shape.
    chart->setHeroAttributes(0);
    EXPECT_FALSE(shape->isVisible());
}

}  // namespace
