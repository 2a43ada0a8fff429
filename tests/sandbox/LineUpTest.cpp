// What the login asks about heroes, skills and the bag, and how strong the heroes are.

#include <algorithm>

#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/HeroTables.h"
#include "sandbox/rules/HeroAttributes.h"
#include "sandbox/rules/WornEquipment.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class LineUp : public SandboxTest {
protected:
    // Stage position -1 asks for the panels of all three places, and a position from 0 to 2 for
    // one, still inside an array.
    json::Value panelOf(int stagePos) {
        return ask(Command::HeroAttributes, json::object({{"pos", stagePos}}))["show_attri"];
    }
    // Asks the server each time, so a value taken before a change can be compared with one taken
    // after it.
    int power() { return panelOf(0)[0]["battle_index"].asInt(); }

    // Finds a suit through the first item whose ability is to be a suit piece; that ability's
    // argument is the suit's ID.
    static std::vector<const EquipmentsConfig*> firstSuit() {
        const auto* items = EquipmentsConfigManager::getInstance();
        return items->getSuitBySuitID(items->getConfigByID(itemWith(AbilityType::SuitPiece))->abylityArgs);
    }
    // Writes the item straight into the first fighter's worn place, past the commands and their
    // conditions. An item worn there before is replaced, and value() throws for an item that
    // cannot be worn.
    void wear(const Item& item) {
        arrange([&](Player& player) { player.bag.items[Bag::wornPlace(0, wornIndexOf(item.id).value())] = item; });
    }
    int openSkills() {
        const auto answer = ask(Command::SkillList);
        return std::ranges::count_if(answer["skill"], [](const auto& skill) { return skill["status"] == 2; });
    }
};

TEST_F(LineUp, ANewPlayerHasOneHeroOnStageAndSixEmptyLinks) {
    const auto heroes = ask(Command::HeroList)["hero"];
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes[0]["pos"], 0);

    const auto links = ask(Command::LinkHeroList)["link_hero"];
    ASSERT_EQ(links.size(), 6u);
    // An empty slot is sent with its position alone and no hero member.
    EXPECT_EQ(links[5], json::object({{"pos", 5}}));

    const auto panels = panelOf(-1);
    ASSERT_EQ(panels.size(), 3u);
    EXPECT_GT(panels[0]["hp"].asInt(), 0);
    EXPECT_EQ(panels[1]["battle_index"], 0);
    EXPECT_NE(resultOf(Command::HeroAttributes, json::object({{"pos", 3}})), RetCode::OK);
}

TEST_F(LineUp, ABareHeroIsAsStrongAsTheClientWorksOut) {
    for (const auto& row : HeroConfigManager::getInstance()->all()) {
        const OwnedHero hero{.id = row.id, .level = 37, .evolution = 3};
        const auto attributes = bareAttributes(hero);
        const auto panel = attributes.panelJson();
        // The panel and the hero table call the same attribute by different names, so each pair
        // holds the panel's name first and the table's key second.
        for (const auto& [shown, key] :
             {std::pair{"hp", "hp"}, {"ad", "ad"}, {"dod", "dod_prob"}, {"speed", "skill_speed"}}) {
            EXPECT_EQ(panel[shown], HeroConfigManager::getInstance()->getAttributeValue(row.id, key, 37, 3))
                << row.name;
        }
        // The battle figure is ten times finer than the shown one, and integer division drops its
        // last digit: 123 in battle shows as 12.
        EXPECT_EQ(attributes.battleJson()["skill_speed"].asInt() / 10, panel["speed"].asInt());
    }
}

TEST_F(LineUp, EveryImprovementOfEquipmentAddsPower) {
    Item weapon{.id = firstSuit().front()->ID, .count = 1};
    const int gem = EquipmentsConfigManager::getInstance()->getEquipByDiamondType(1).front()->ID;
    // The first step changes nothing, so its round measures the bare weapon against no weapon. The
    // later ones change the same weapon through the reference and build on each other.
    const std::function<void()> improvements[] = {[] {}, [&] { weapon.upLevel = 10; }, [&] { weapon.level = 5; },
                                                  [&] {
                                                      weapon.holes[0] = {1, gem};
                                                  }};
    for (const auto& improve : improvements) {
        // Must be read before wear(), since improve() alters only the local item and the server
        // learns of it when it is worn.
        const int before = power();
        improve();
        wear(weapon);
        EXPECT_GT(power(), before);
    }
    EXPECT_EQ(figureJson(me())["battle_index"], json::array(std::array{power(), 0, 0}));
}

TEST_F(LineUp, ASuitIsWorthMoreThanItsPieces) {
    // Starts from the hero without equipment and adds each piece on its own, so whatever power()
    // shows above it comes from wearing the pieces together.
    Attributes apart = heroAttributes(me(), *me().roster.onStage(0));
    for (const auto* piece : firstSuit()) {
        const Item item{.id = piece->ID, .count = 1};
        wear(item);
        apart += itemAttributes(item);
    }
    EXPECT_GT(power(), apart.fightingPower());
}

TEST_F(LineUp, ALinkedHeroStrengthensOnlyItsOwnPlace) {
    const auto& heroes = HeroConfigManager::getInstance()->all();
    // Not every hero has a link configuration, hence the null check, and one without bonuses could
    // not raise the power.
    const auto companion = std::ranges::find_if(heroes, [](const auto& row) {
        const auto* link = HeroLinkConfigManager::getInstance()->getHeroLinkConfigByHeroID(row.id);
        return link && !link->linkAdditionals.empty();
    });
    const int alone = power();
    // Slot 2 serves the second place, where nobody stands, so the first fighter gains nothing;
    // slot 1 below is one of its own. Setting the slot directly skips the check that the fighter
    // names this companion.
    arrange([&](Player& player) { player.roster.add(companion->id).linkSlot = 2; });
    EXPECT_EQ(power(), alone);

    arrange([&](Player& player) { player.roster.heroes[1].linkSlot = 1; });
    EXPECT_GT(power(), alone);
    EXPECT_EQ(ask(Command::LinkHeroList)["link_hero"][1]["hero"]["bp_pos"], 1);
}

TEST_F(LineUp, SkillsOpenWithTheLevelAndKeepTheirPlaces) {
    const auto atFirst = ask(Command::SkillList)["skill"];
    EXPECT_EQ(openSkills(), 2);

    arrange([](Player& player) { player.setLevel(8); });
    EXPECT_EQ(openSkills(), 4);
    const auto later = ask(Command::SkillList)["skill"];
    // The loop indexes both lists by the same position, so it must not run on lists of different
    // length.
    ASSERT_EQ(later.size(), atFirst.size());
    for (int bagPos = 0; bagPos < json::size(later); ++bagPos) {
        EXPECT_EQ(later[bagPos]["skill_id"], atFirst[bagPos]["skill_id"]);
        EXPECT_EQ(later[bagPos]["bp_pos"], bagPos);
    }
}

TEST_F(LineUp, AVeteranIsDressedAndHasDenseFragments) {
    becomeVeteran();
    const auto bag = ask(Command::BagItems);
    EXPECT_EQ(bag["equip_item"].size(), 5 * me().roster.lineUp().size());
    // The remainder by 20 leaves the kind of worn place, whichever hero wears the item: position
    // 23 gives 3.
    for (const auto& item : bag["equip_item"]) EXPECT_EQ(wornIndexOf(item["id"].asInt()), item["pos"].asInt() % 20);
    EXPECT_EQ(bag["backpack_item"][0]["pos"], Bag::firstCell);

    const auto stacks = ask(Command::FragmentList)["hero_chip"];
    ASSERT_GT(stacks.size(), 1u);
    // Positions are dense when the last one is the count less one: three stacks end at 2.
    EXPECT_EQ(stacks[stacks.size() - 1]["pos"].asUInt(), stacks.size() - 1);
}

}  // namespace
}  // namespace sandbox
