/*
 * Drives the evolution popup with posted hero records and checks which heroes it lists, which one
 * it shows first and when its buttons work. The module keeps the heroes, and the popup must follow
 * it when an answer changes or removes one of them. The last test swaps a config table for a while
 * and has to put the real one back.
 */
#include "base/Format.h"
#include "base/Json.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/HeroTables.h"
#include "data/tables/TableList.h"
#include "engine/io/Files.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/heroes/ui/HeroEvolutionUI.h"
#include "resources/ModuleResources.h"
#include "tests/support/ScreenTest.h"
#include "toolkit/HeldResources.h"

namespace {

constexpr int kKnight = 9300040, kFarmhand = 9100001;

class HeroEvolutionScreen : public ScreenTest {
protected:
    HeroEvolutionScreen() {
        window();
        loadAllTables();
        HeroesModule::getInstance();
        // What the loading screen brings before the module opens.
        const ResourceSet needed = resourcesToLoad(ModuleName::MODULE_HERO_EVOLUTION);
        for (const auto& item : needed.items()) m_resources.hold(item.path);
    }

    // A member and not a local of the constructor, so that the resources stay held while the test
    // body has the popup open.
    HeldResources m_resources;

    // A bagPos is the position that a later answer uses to name the hero, and a stagePos of -1
    // means that he rests.
    static json::Value hero(int id, int bagPos, int stagePos, int evolution) {
        return json::object(
            {{"pro_id", id}, {"bp_pos", bagPos}, {"pos", stagePos}, {"level", 20}, {"evo_level", evolution}});
    }
    // The body is taken by value, so the success code goes into a copy and the caller's record
    // stays as it was.
    static void answer(Command command, json::Value body) {
        body["ret"] = 0;
        post(command, json::write(body));
    }
    static json::Value list(std::initializer_list<json::Value> values) {
        json::Value array(Json::arrayValue);
        for (const auto& value : values) array.append(value);
        return array;
    }
};

TEST_F(HeroEvolutionScreen, AHeroThatLeftTheBagLeavesTheList) {
    // The knight fights; the farmhand rests, but has evolved, so he is listed too.
    answer(Command::HeroList, json::object({{"hero", list({hero(kKnight, 0, 0, 1), hero(kFarmhand, 1, -1, 1)})}}));
    auto* screen = HeroEvolutionUI::create();
    openPopup(screen, vorn::MODULE_LAYER);
    ASSERT_EQ(screen->heroes().size(), 2U);
    EXPECT_EQ(screen->shownHero()->m_id, kKnight);

    // Undone, the farmhand can pay for the knight's next step; the screen must not keep him.
    answer(Command::UnevolveHero, json::object({{"new_hero", hero(kFarmhand, 1, -1, 0)}}));
    // The paid hero is named by bag position 1 alone. The knight sits before him at 0, so closing
    // the gap does not move him.
    answer(Command::EvolveHero, json::object({{"new_hero", hero(kKnight, 0, 0, 2)},
                                              {"del_hero", list({json::object({{"bp_pos", 1}})})},
                                              {"cur_gold", "100"},
                                              {"cur_diamond", 0}}));
    advance(3);
    ASSERT_EQ(screen->heroes().size(), 1U);
    EXPECT_EQ(screen->shownHero()->m_id, kKnight);
    EXPECT_EQ(screen->find("evoLevel1")->text(), "2");
}

TEST_F(HeroEvolutionScreen, TheHeroHandedOverIsShownFirst) {
    answer(Command::HeroList, json::object({{"hero", list({hero(kKnight, 0, 0, 0), hero(kFarmhand, 1, 1, 0)})}}));
    // The hero is handed over through this field, which must be set before the popup is created.
    // With nothing handed over, as in the test above, the knight in place 0 comes up first.
    HeroesModule::getInstance()->m_selectedHero = HeroesModule::getInstance()->getHeroByIndexPos(1);
    auto* screen = HeroEvolutionUI::create();
    openPopup(screen, vorn::MODULE_LAYER);
    EXPECT_EQ(screen->shownHero()->m_id, kFarmhand);
    // The popup takes the hero out of the field, so the next opening does not start on him again.
    EXPECT_EQ(HeroesModule::getInstance()->m_selectedHero, nullptr);
    EXPECT_FALSE(screen->find("unevolutionBtn")->isEnabled()) << "a hero that never evolved";
}

TEST_F(HeroEvolutionScreen, APathWithoutStepsCannotBeTaken) {
    const auto* heroes = HeroConfigManager::GetInstance();
    {
        // The root is kept here and set back before the folder goes out of scope, so nothing reads
        // from the temporary path afterwards.
        const std::string root = engine::files::resourceRoot();
        test::TempFolder folder;
        // The one row matches the knight by quality and career, so his path is found but has no
        // steps in it.
        folder.write("res/Config/HeroEvolutionConfig.json",
                     formatText(R"([{"quality": %d, "career": %d, "evolutionLevels": []}])",
                                heroes->getQualityByID(kKnight), heroes->getCareerByID(kKnight)));
        engine::files::setResourceRoot(folder.path());
        HeroEvolutionConfigManager::getInstance()->loadingConfig();
        engine::files::setResourceRoot(root);
    }
    answer(Command::HeroList, json::object({{"hero", list({hero(kKnight, 0, 0, 0)})}}));
    auto* screen = HeroEvolutionUI::create();
    openPopup(screen, vorn::MODULE_LAYER);
    EXPECT_EQ(screen->find<ImageView>("nextImage")->pictureName(), "HeroEvolution_cannotEvo.png");
    EXPECT_FALSE(screen->find("evolutionBtn")->isTouchable());
    tap(screen->find("evolutionBtn"));
    // The manager outlives this test, so the table is read again from the restored root to drop
    // the path without steps.
    HeroEvolutionConfigManager::getInstance()->loadingConfig();
}

}  // namespace
