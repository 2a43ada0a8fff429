/*
 * Checks the row of skill slots on a hero and the popups that a tap on a slot opens. bagHero posts
 * a backpack and a hero whose third slot refers to it, and the tests then look for popups anywhere
 * under the scene. What a tap does depends on whose hero it is and on the kind of skill: upgrading
 * is for the player's own heroes, and other cases are merely described.
 */
#include "base/Json.h"
#include "data/player/Hero.h"
#include "data/tables/SkillConfigManager.h"
#include "data/tables/TableList.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/heroes/model/SkillModule.h"
#include "features/heroes/ui/HeroSkillSlotPanel.h"
#include "features/heroes/ui/SkillDescribeUI.h"
#include "features/heroes/ui/SkillUpgradeUI.h"
#include "tests/support/ScreenTest.h"

namespace {

constexpr int kIcePrison = 120201, kIcePrisonTop = 120209;
constexpr int kKeenEdge = 122901, kClaws = 121201;  // a talent and a class skill
constexpr int kHeroId = 9300040;                    // its path opens the fifth slot at the fifth evolution
// The backpack record and the hero's slot record both carry this place, which is how an upgrade in
// the backpack finds its way to the slot.
constexpr int kBackpackPlace = 7;

// Searches the whole tree below the node, but not the node itself. A match comes before the
// matches beneath it, and a match does not end the search of its own children.
template <class T>
std::vector<T*> nodesOf(const engine::Node* node) {
    std::vector<T*> found;
    for (const auto& child : node->children()) {
        if (auto* typed = dynamic_cast<T*>(child.get())) found.push_back(typed);
        const auto below = nodesOf<T>(child.get());
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

class SkillScreens : public ScreenTest {
protected:
    SkillScreens() {
        window();
        loadAllTables();
        watch(Event::TextTip, "tip");
        // They listen from their first use on.
        HeroesModule::getInstance();
        SkillModule::getInstance();
    }

    static json::Value list(std::initializer_list<json::Value> values) {
        json::Value array(Json::arrayValue);
        for (const auto& value : values) array.append(value);
        return array;
    }
    // pos is the slot on a hero and bagPos the place in the backpack. Experience is sent as text.
    static json::Value skill(int id, SkillStatus status, int pos, int bagPos, int exp = 0) {
        return json::object({{"skill_id", id},
                             {"status", static_cast<int>(status)},
                             {"pos", pos},
                             {"bp_pos", bagPos},
                             {"exp", std::to_string(exp)}});
    }
    static void answer(Command command, json::Value body) {
        body["ret"] = 0;
        post(command, json::write(body));
    }
    // The backpack holds Ice Prison at place 7, and the hero in the bag has it on its third slot.
    static Hero* bagHero(int backpackSkill, int exp = 0) {
        // The backpack is posted first, so the skill is there when the hero's third slot refers to
        // it.
        answer(Command::SkillList,
               json::object({{"skill", list({skill(backpackSkill, SkillStatus::Open, 0, kBackpackPlace, exp)})},
                             {"skill_potion", "80"}}));
        json::Value hero = json::object({{"pro_id", kHeroId}, {"bp_pos", 0}, {"pos", 0}, {"level", 1}});
        // The five records cover the kinds of slot: two own skills, one from the backpack, an open
        // one that is empty, with id 0, and a locked one. The sixth slot has no record.
        hero["skill"] = list({skill(kKeenEdge, SkillStatus::Own, 0, 0), skill(kClaws, SkillStatus::Own, 1, 0),
                              skill(backpackSkill, SkillStatus::Open, 2, kBackpackPlace),
                              skill(0, SkillStatus::Open, 3, 0), skill(0, SkillStatus::Locked, 4, 0)});
        answer(Command::HeroList, json::object({{"hero", list({hero})}}));
        return HeroesModule::getInstance()->getHeroByIndexPos(0);
    }
    // Gives an empty text when the slot has no label, so empty slots can be compared like filled
    // ones.
    static std::string levelOn(const Widget* slot) {
        const auto* label = const_cast<Widget*>(slot)->tryFind<Widget>("levelLabel");
        return label ? label->text() : "";
    }
};

TEST_F(SkillScreens, TheSlotsShowTheBackpackSkillAndFollowItsUpgrade) {
    auto* panel = add(HeroSkillSlotPanel::create(true));
    panel->setHero(bagHero(kIcePrison), HeroSkillSlotPanel::kOwnBackground);
    EXPECT_EQ(levelOn(panel->slot(2)), "LV1");
    EXPECT_EQ(panel->slot(2)->pictureName(), "common_skillbg2.png");
    EXPECT_EQ(panel->slot(3)->tryFind<Widget>("skillButton"), nullptr) << "an empty open slot";
    EXPECT_EQ(levelOn(panel->slot(3)), "");
    EXPECT_EQ(panel->slot(4)->pictureName(), "common_skilllockEvoBack.png");
    EXPECT_EQ(panel->slot(5)->pictureName(), "common_skilllockEvoBack.png") << "a slot that the hero lacks";

    // setHero is not called again: the panel has to hear of the upgrade itself and redraw the slot
    // that shows place 7.
    answer(Command::UpgradeSkill,
           json::object({{"upgraded_skill", skill(kIcePrison + 1, SkillStatus::Open, 0, kBackpackPlace, 60)},
                         {"remain_exp", "20"}}));
    EXPECT_EQ(levelOn(panel->slot(2)), "LV2");

    panel->setHero(nullptr, HeroSkillSlotPanel::kOwnBackground);
    // Without a hero even the slot backgrounds go, not just the skills on them.
    for (int slot = 0; slot < Hero::kSkillSlots; ++slot) {
        EXPECT_TRUE(panel->slot(slot)->children().empty());
        EXPECT_EQ(panel->slot(slot)->pictureName(), "");
    }
}

TEST_F(SkillScreens, AnotherPlayersHeroShowsItsOwnRecordsAndOnlyDescribesThem) {
    Hero* stranger = Hero::create();
    // Place 3 refers to the stranger's backpack, which the player does not have. The level must
    // therefore come from the record's own id, two above the first level, which gives LV3.
    stranger->initWithJson(json::object(
        {{"pro_id", kHeroId},
         {"skill", list({skill(kKeenEdge, SkillStatus::Own, 0, 0),
                         json::object({{"skill_id", kIcePrison + 2}, {"status", 2}, {"pos", 1}, {"bp_pos", 3}})})}}));
    // Set after the record is read, which has no bag position in it. It marks the hero as one that
    // the player does not hold.
    stranger->bp_pos = Hero::kNotInBag;
    auto* panel = add(HeroSkillSlotPanel::create(true));
    panel->setHero(stranger, 2);
    EXPECT_EQ(panel->slot(1)->pictureName(), "common_skillbg2_2.png");
    EXPECT_EQ(levelOn(panel->slot(1)), "LV3");

    // The same tap that opens an upgrade for a hero in the bag may just describe the skill here.
    tap(panel->slot(1)->find("skillButton"));
    EXPECT_EQ(nodesOf<SkillUpgradeUI>(scene()).size(), 0U);
    EXPECT_EQ(nodesOf<SkillDescribeUI>(scene()).size(), 1U);
}

TEST_F(SkillScreens, OnlyTheSpecialSkillOfAHeroTakesPotions) {
    auto* panel = add(HeroSkillSlotPanel::create(true));
    panel->setHero(bagHero(kIcePrison), HeroSkillSlotPanel::kOwnBackground);

    // Slot 1 holds an own skill as well, but potions go to the one in slot 0, so this tap leads to
    // a description.
    tap(panel->slot(1)->find("skillButton"));
    EXPECT_EQ(nodesOf<SkillUpgradeUI>(scene()).size(), 0U) << "the second own skill";
    const auto descriptions = nodesOf<SkillDescribeUI>(scene());
    ASSERT_EQ(descriptions.size(), 1U);
    // Closed before the next tap, so that the popup does not lie over the panel.
    closePopup(descriptions[0]);

    tap(panel->slot(0)->find("skillButton"));
    const auto popups = nodesOf<SkillUpgradeUI>(scene());
    ASSERT_EQ(popups.size(), 1U);
    EXPECT_EQ(popups[0]->m_heroPos, 0);
}

TEST_F(SkillScreens, ASkillAtItsTopTakesNothingAndABareUpgradeNoticeIsIgnored) {
    // The skill is at its last level, so the bar is full and there is no need left to show.
    bagHero(kIcePrisonTop, 17610);
    auto* popup = SkillUpgradeUI::create();
    openPopup(popup);
    popup->setID(kIcePrisonTop, SkillUpgradeUI::kBackpackSkill);
    EXPECT_EQ(popup->find("upgradeNeedExp")->text(), "Max");
    EXPECT_FALSE(popup->find("expLoadingLabel")->isVisible());
    EXPECT_EQ(popup->find<LoadingBar>("expLoadingBar")->percent(), 100);

    tap(popup->find("upBtn"));
    advance(1);
    // The tap must not spend any of the 80 potions that bagHero put in the pool.
    EXPECT_EQ(SkillModule::getInstance()->getTotalPotionNum(), 80);
    EXPECT_EQ(popup->find<LoadingBar>("expLoadingBar")->percent(), 100);

    // The event comes without the upgraded skill that it otherwise carries, so the popup has to
    // check for it before reading and keep showing level 9.
    post(Event::SpecialSkillUpgraded);  // as the skill screen does when it closes
    EXPECT_EQ(popup->find("skillNameText")->text(), localized("SkillUI_nameLv", "Ice Prison", 9));
}

TEST_F(SkillScreens, AnEmptyPoolSaysSo) {
    bagHero(kIcePrison);
    // The call sets the total instead of adding to it: bagHero left 80 potions, and the tip needs
    // an empty pool.
    SkillModule::getInstance()->addTotalPotionNum(0);
    auto* popup = SkillUpgradeUI::create();
    openPopup(popup);
    popup->setID(kIcePrison, SkillUpgradeUI::kBackpackSkill);
    tap(popup->find("upBtn"));
    EXPECT_EQ(happened, std::vector<std::string>{"tip"});
}

}  // namespace
