/*
 * Posts skill answers and checks the player's backpack, the skills in the slots of the one hero on
 * stage, and the events. The module treats skill lists differently: a list that follows
 * upgradeGetAllSkill is compared with the old backpack to find newly opened skills, and another
 * one simply replaces it. Upgrades, moves and refreshes also have to reach the hero's slots, which
 * the heroes module keeps.
 */
#include "features/heroes/model/SkillModule.h"

#include "data/player/UserInfo.h"
#include "features/heroes/model/HeroesModule.h"
#include "tests/support/PlayerTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int Frost = 1201;

// Fireball is open and Frost locked. The hero in place 0 has a skill of its own, and Fireball in slot 1.
class SkillBackpack : public PlayerTest {
protected:
    SkillBackpack() {
        HeroesModule::getInstance();  // it must be listening before the hero list arrives
        answer(Command::SkillList, {{"skill", backpack(SkillStatus::Locked)}, {"skill_potion", "80"}});
        auto knight = hero(Knight, 0, 0);
        knight["skill"] = list({skill(Fireball, SkillStatus::Own, 0), skill(Fireball, SkillStatus::Open, 1)});
        answer(Command::HeroList, {{"hero", list({knight})}});
        post(Event::ClearNewSkillMarks);
    }

    // The position is written twice, so one helper serves both for a place in the backpack and for
    // a slot on a hero.
    static json::Value skill(int id, SkillStatus status, int pos) {
        return json::object({{"skill_id", id}, {"status", static_cast<int>(status)}, {"pos", pos}, {"bp_pos", pos}});
    }
    static json::Value backpack(SkillStatus frost) {
        return list({skill(Fireball, SkillStatus::Open, 0), skill(Frost, frost, 1)});
    }
    // Goes through the hero on each call, so a test sees the slot as the last answer left it.
    static SkillMes* slot(int pos) {
        return HeroesModule::getInstance()->getHeroByOnStagePos(0)->getSkillBySkillPos(pos);
    }

    SkillModule& skills = *SkillModule::getInstance();
};

TEST_F(SkillBackpack, OnlyAnUpgradeReloadNoticesOpenedSkills) {
    // A counted reference keeps the old record alive after the backpack is replaced. The last
    // check compares addresses, and a freed one could be used again.
    const engine::RefPtr<SkillMes> frost = skills.getPlayerSkillBySkillID(Frost);
    skills.upgradeGetAllSkill();
    // The refusal must neither announce anything nor use up the request, since the next list still
    // counts as the upgrade reload.
    answer(Command::SkillList, {{"ret", 260}});
    EXPECT_THAT(posted(), IsEmpty());

    answer(Command::SkillList, {{"skill", backpack(SkillStatus::Open)}});
    // Frost went from locked to open. The same object is reported, so this reload updates the
    // records in place.
    EXPECT_THAT(skills.getNewSkillArray(), ElementsAre(frost));
    EXPECT_TRUE(skills.getNewSkillOpen().contains(1));
    EXPECT_EQ(skills.getCanUseSkillNum(), 2);

    // No request came before this list, so it replaces the records and clears the news, although
    // Frost is still open.
    answer(Command::SkillList, {{"skill", backpack(SkillStatus::Open)}});
    EXPECT_THAT(skills.getNewSkillArray(), IsEmpty());
    EXPECT_NE(skills.getPlayerSkillBySkillID(Frost), frost);
}

TEST_F(SkillBackpack, AnUpgradedSkillIsFoundUnderItsNewId) {
    // The record calls the skill locked, but the status must stay open. The id changes, so the
    // lookup by id has to follow it.
    answer(Command::UpgradeSkill,
           {{"upgraded_skill", skill(Fireball + 1, SkillStatus::Locked, 0)}, {"remain_exp", "10"}});
    const SkillMes* upgraded = skills.getPlayerSkillByPos(0);
    EXPECT_EQ(skills.getPlayerSkillBySkillID(Fireball + 1), upgraded);
    EXPECT_EQ(skills.getPlayerSkillBySkillID(Fireball), nullptr);
    EXPECT_EQ(upgraded->m_level, 2) << "from the table";
    EXPECT_EQ(upgraded->m_status, SkillStatus::Open);
    EXPECT_EQ(skills.getTotalPotionNum(), 10);
}

TEST_F(SkillBackpack, TheSpecialSkillIsTheHerosFirst) {
    const auto upgraded = skill(Fireball + 1, SkillStatus::Own, 0);
    // There is no hero at position 5, so the answer is dropped without an event.
    answer(Command::UpgradeSpecialSkill, {{"hero_pos", 5}, {"upgraded_skill", upgraded}});
    EXPECT_THAT(posted(), IsEmpty());
    EXPECT_EQ(skills.getTotalPotionNum(), 80);

    answer(Command::UpgradeSpecialSkill, {{"hero_pos", 0}, {"upgraded_skill", upgraded}});
    EXPECT_EQ(slot(0)->m_skillId, Fireball + 1);
    EXPECT_EQ(payloadAs<SkillSpecialUpgradeCall>(payloadOf(Event::SpecialSkillUpgraded))->m_skillId, Fireball + 1);
}

TEST_F(SkillBackpack, PlacingAThirdSkillTellsTheGuide) {
    const auto placed = [](int pos) { return skill(Fireball, SkillStatus::Open, pos); };
    skills.sendMesMoveSkill(Fireball, false, 2, 0);
    // Two filled slots are not enough for the guide; the third one in the next answer is.
    answer(Command::MoveSkill, {{"play_skill", list({placed(1), placed(2)})}});
    EXPECT_THAT(posted(), ElementsAre(Event::SkillMoved));

    answer(Command::MoveSkill, {{"play_skill", list({placed(1), placed(2), placed(3)})}});
    EXPECT_THAT(posted(), ElementsAre(Event::GuideSkillPlaced, Event::SkillMoved));

    // SkillMoved is posted after a refusal too, so whoever waits for the move is released, and the
    // slots keep what they had.
    answer(Command::MoveSkill, {{"ret", 318}});
    EXPECT_THAT(posted(), ElementsAre(Event::ErrorTip, Event::SkillMoved));
    EXPECT_NE(slot(3), nullptr);
}

TEST_F(SkillBackpack, ARefreshEmptiesTheOpenSlots) {
    // The hero's own skill in slot 0 survives. Slot 1 keeps its record with id 0, which stands for
    // an open but empty slot.
    answer(Command::RefreshSkills, {{"skill", backpack(SkillStatus::Open)}, {"cur_diamond", 80}});
    EXPECT_EQ(slot(0)->m_skillId, Fireball);
    EXPECT_EQ(slot(1)->m_skillId, 0);
    EXPECT_EQ(user().getDiamond(), 80);
    // Frost opens through this answer, so it counts as new without upgradeGetAllSkill having been
    // called.
    EXPECT_EQ(skills.getNewSkillArray().size(), 1u);
    EXPECT_EQ(skills.getCanUseSkillNum(), 1) << "counted by the full list only";
    EXPECT_THAT(posted(), Contains(Event::SkillsRefreshed));
}

}  // namespace
