/*
 * Posts hero lists as if they had just arrived, opens the heroes popup over them and checks the
 * page label, the page buttons and the chosen hero. A round fills the bag before it opens the
 * popup, and closes that popup before the next list replaces the bag.
 */
#include "base/Json.h"
#include "data/tables/TableList.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/heroes/ui/HeroCardFrame.h"
#include "features/heroes/ui/HeroesMainUI.h"
#include "tests/support/ScreenTest.h"

namespace {

constexpr int kHeroId = 9100001;

class HeroBagScreen : public ScreenTest {
protected:
    HeroBagScreen() {
        window();
        loadAllTables();
        // The module listens from its first use on, so it has to exist before fillBag posts a
        // list.
        HeroesModule::getInstance();
    }

    // `count` heroes, none of them on stage unless `lineUp`.
    static void fillBag(int count, bool lineUp) {
        json::Value heroes(Json::arrayValue);
        for (int place = 0; place < count; ++place) {
            // The condition covers both tests together: with lineUp hero 0 gets place 0 and the
            // rest -1, without it hero 0 gets -1 too.
            heroes.append(json::object(
                {{"pro_id", kHeroId}, {"bp_pos", place}, {"pos", lineUp && place == 0 ? 0 : -1}, {"level", 2}}));
        }
        post(Command::HeroList, json::write(json::object({{"ret", 0}, {"hero", heroes}})));
    }

    HeroesMainUI* open() {
        auto* bag = HeroesMainUI::create();
        openPopup(bag, vorn::MODULE_LAYER);
        step();
        return bag;
    }
};

TEST_F(HeroBagScreen, TenHeroesFillAPageAndTheEleventhOpensAnother) {
    // Ten cards make a page, so 10 heroes give one page and the eleventh starts a second.
    for (const auto& [heroes, pages] : {std::pair{10, "1/1"}, std::pair{11, "1/2"}}) {
        fillBag(heroes, true);
        HeroesMainUI* bag = open();
        EXPECT_EQ(bag->find("pageNumLabel")->text(), pages);
        EXPECT_EQ(bag->find<Button>("rightPage")->isTouchable(), heroes > 10);
        EXPECT_FALSE(bag->find<Button>("leftPage")->isTouchable());
        ASSERT_NE(bag->selectedHero(), nullptr) << "the first of the line-up";
        EXPECT_EQ(bag->selectedHero()->bp_pos, 0);
        closePopup(bag, vorn::MODULE_LAYER);
    }
}

TEST_F(HeroBagScreen, ABagWithoutALineUpOpensOnTheFirstPageWithNothingChosen) {
    for (const int heroes : {0, 12}) {
        fillBag(heroes, false);
        HeroesMainUI* bag = open();
        EXPECT_EQ(bag->selectedHero(), nullptr);
        EXPECT_FALSE(bag->find("monsterImage")->isVisible());
        EXPECT_EQ(bag->find("shengmingLabel")->text(), "");
        EXPECT_EQ(bag->find("pageNumLabel")->text(), heroes == 0 ? "1/1" : "1/2");

        // An empty card does nothing.
        HeroCardFrame* last = bag->cards().back();
        // With 12 heroes the first page is full, yet the last card must be empty, so cards() has
        // to reach beyond that page.
        ASSERT_EQ(last->hero(), nullptr);
        tap(last);
        EXPECT_EQ(bag->selectedHero(), nullptr);
        closePopup(bag, vorn::MODULE_LAYER);
    }
}

}  // namespace
