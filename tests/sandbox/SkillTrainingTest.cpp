// Placing skills on heroes, pouring potions into them, and refreshing the backpack.

#include <algorithm>

#include "data/tables/SkillConfigManager.h"
#include "features/heroes/model/SkillGrowth.h"
#include "sandbox/core/Records.h"
#include "sandbox/rules/SkillBackpack.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

// The veteran's first hero stands on stage, with its own skill in slot 0 and open slots from slot 2 on.
class SkillTraining : public SandboxTest {
protected:
    // The slot after this one is used too, to try the same skill in a second place, so both must
    // be open.
    static constexpr int openSlot = 2;

    SkillTraining() { becomeVeteran(); }

    json::Value backpack() { return ask(Command::SkillList)["skill"]; }
    json::Value firstHero() { return ask(Command::HeroList)["hero"][0]; }
    // Only the three fields that name a hero are sent, not the whole hero from the list.
    json::Value requestForm(const json::Value& hero) {
        return json::object({{"pro_id", hero["pro_id"]}, {"bp_pos", hero["bp_pos"]}, {"pos", hero["pos"]}});
    }
    // One request serves both directions, and the skill is sent even when it is taken off. The
    // hero is fetched anew each time, so its positions are current.
    json::Value move(const json::Value& skill, int slot, bool takeOff) {
        return json::object({{"target_hero", requestForm(firstHero())},
                             {"src_skill", skill},
                             {"dest_pos", slot},
                             {"take_off", takeOff}});
    }
    // The tests place skills of status 2 and expect one of status 3 to be refused. With no match
    // the result is an empty value.
    json::Value firstWith(int status) {
        for (const auto& skill : backpack()) {
            if (skill["status"] == status) return skill;
        }
        return {};
    }
    // Spends the whole balance before giving, so the player ends with exactly this many potions
    // whatever was there before.
    void setPotions(int potions) {
        arrange([&](Player& player) {
            player.spend(Balance::SkillPotion, player.balance(Balance::SkillPotion));
            player.give(Balance::SkillPotion, potions);
        });
    }
    // The amount is what the client offers; the server may take less, as the pour past the end of
    // a level shows.
    json::Value pour(const json::Value& skill, int potions) {
        return json::object({{"target_skill", skill}, {"upgraded_skill", skill}, {"consumed_exp", potions}});
    }
};

TEST_F(SkillTraining, AnOpenSkillTakesOneOpenSlotOfAHeroAndComesOffAgain) {
    const auto skill = firstWith(2);
    // Each request is wrong in one way: first a skill that is not open for an open slot, then an
    // open skill for the slot of the hero's own skill.
    EXPECT_EQ(resultOf(Command::MoveSkill, move(firstWith(3), openSlot, false)), RetCode::E_INVALID_OP);
    EXPECT_EQ(resultOf(Command::MoveSkill, move(skill, 0, false)), RetCode::E_INVALID_OP);

    const auto placed = ask(Command::MoveSkill, move(skill, openSlot, false))["play_skill"];
    EXPECT_EQ(placed[openSlot]["skill_id"], skill["skill_id"]);
    EXPECT_EQ(placed[openSlot]["status"], 2);
    // The skill still sits in the first slot, so a second copy beside it is refused with a code of
    // its own.
    EXPECT_EQ(resultOf(Command::MoveSkill, move(skill, openSlot + 1, false)), RetCode::E_SKILL_MUTEX);
    EXPECT_EQ(firstHero()["skill"][openSlot]["skill_id"], skill["skill_id"]);

    const auto emptied = ask(Command::MoveSkill, move(skill, openSlot, true))["play_skill"];
    EXPECT_EQ(emptied[openSlot]["skill_id"], 0);
}

TEST_F(SkillTraining, APourFillsTheLevelAtMostAndKeepsTheRest) {
    const auto skill = firstWith(2);
    const int id = skill["skill_id"].asInt();
    const SkillConfig& row = *skill_growth::rowOf(id);
    // Placed before any potion is poured, so that the hero's copy can be seen to follow the
    // backpack when the id changes.
    ask(Command::MoveSkill, move(skill, openSlot, false));

    setPotions(30);
    auto answer = ask(Command::UpgradeSkill, pour(skill, 30));
    EXPECT_EQ(answer["upgraded_skill"]["skill_id"], id);
    EXPECT_EQ(answer["remain_exp"], "0");

    // More than the level needs: only the rest of it is taken, and the skill rises by one.
    setPotions(row.upNeedExp - 30 + 10);
    answer = ask(Command::UpgradeSkill, pour(answer["upgraded_skill"], row.upNeedExp));
    EXPECT_EQ(answer["upgraded_skill"]["skill_id"], row.nextSkillID);
    // Experience counts from the first level on, not from the start of the current one, and is
    // sent as decimal text.
    EXPECT_EQ(answer["upgraded_skill"]["exp"], json::decimal(row.totalCostExp + row.upNeedExp));
    EXPECT_EQ(answer["remain_exp"], "10");
    EXPECT_EQ(firstHero()["skill"][openSlot]["skill_id"], row.nextSkillID) << "the copy on the hero";

    // The old id no longer names the skill, and potions cannot be conjured.
    EXPECT_EQ(resultOf(Command::UpgradeSkill, pour(skill, 10)), RetCode::E_INVALID_OP);
    EXPECT_NE(resultOf(Command::UpgradeSkill, pour(answer["upgraded_skill"], 500)), RetCode::OK);
}

TEST_F(SkillTraining, TheSpecialSkillOfAHeroRisesByItsOwnRequest) {
    setPotions(5);
    // The skill is named by its slot and its hero's position, where an ordinary pour sends the
    // skill itself.
    const auto answer =
        ask(Command::UpgradeSpecialSkill, json::object({{"skill_pos", 0}, {"consumed_exp", 5}, {"hero_pos", 0}}));
    EXPECT_EQ(answer["hero_pos"], 0);
    EXPECT_EQ(answer["upgraded_skill"]["status"], 1);
    EXPECT_EQ(answer["upgraded_skill"]["exp"], "5");
    EXPECT_EQ(firstHero()["skill"][0]["exp"], "5");
    EXPECT_EQ(resultOf(Command::UpgradeSpecialSkill,
                       json::object({{"skill_pos", 0}, {"consumed_exp", 5}, {"hero_pos", 9999}})),
              RetCode::E_INVALID_OP);
}

TEST_F(SkillTraining, ARefreshDrawsAsManyOpenSkillsAnewAndEmptiesEverySlot) {
    // Taken before a skill is placed and before the refresh, as the measure for the size, the ids
    // and the number of open skills.
    const auto before = backpack();
    ask(Command::MoveSkill, move(firstWith(2), openSlot, false));
    const int open = std::ranges::count_if(before, [](const auto& skill) { return skill["status"] == 2; });
    const auto diamonds = me().balance(Balance::Diamond);

    const auto answer = ask(Command::RefreshSkills, json::object({{"use_refresh_stone", false}}));
    EXPECT_EQ(answer["cur_diamond"], static_cast<int>(diamonds - 20));
    EXPECT_FALSE(answer.isMember("del_item"));
    ASSERT_EQ(answer["skill"].size(), before.size());
    // The number of open skills must stay the same; which of them are open is not checked, because
    // the draw may change it.
    EXPECT_EQ(std::ranges::count_if(answer["skill"], [](const auto& skill) { return skill["status"] == 2; }), open);
    for (int bagPos = 0; bagPos < json::size(before); ++bagPos) {
        EXPECT_EQ(answer["skill"][bagPos]["skill_id"], before[bagPos]["skill_id"]) << "ids keep their places";
    }
    EXPECT_EQ(firstHero()["skill"][openSlot]["skill_id"], 0);

    const int stone = itemWith(AbilityType::RefreshStone);
    // The count must be above zero, or the refresh by stone would be refused and the expected
    // remainder would be negative.
    const int stones = me().bag.count(stone);
    ASSERT_GT(stones, 0);
    const auto paidWithStone = ask(Command::RefreshSkills, json::object({{"use_refresh_stone", true}}));
    EXPECT_EQ(paidWithStone["del_item"]["id"], stone);
    // The answer carries the stones left, not the stones taken: with 3 in the bag it says 2.
    EXPECT_EQ(paidWithStone["del_item"]["overlap_count"], stones - 1);

    // One stone went into the refresh, so taking the other stones - 1 leaves none.
    arrange([&](Player& player) { player.bag.takeById(stone, stones - 1); });
    EXPECT_EQ(resultOf(Command::RefreshSkills, json::object({{"use_refresh_stone", true}})), RetCode::E_INVALID_ITEM);
}

}  // namespace
}  // namespace sandbox
