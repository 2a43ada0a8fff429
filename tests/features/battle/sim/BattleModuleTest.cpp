/*
 * Feeds the battle module with battles, server records, scripts and pushed messages as JSON, and
 * reads back what it kept. The module is a single instance that outlives each test, so flags and
 * lists set by one test are still there in the next. Tests that need an empty module call
 * forgetRole first, and some call it again at the end.
 */
#include "features/battle/sim/BattleModule.h"

#include "data/player/SkillMes.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "features/battle/sim/BattleJson.h"
#include "tests/features/battle/sim/Duel.h"
#include "tests/support/Paths.h"

namespace {

using testing::ElementsAre;

class BattleModuleTest : public testing::Test {
protected:
    // The folder member is built before this body runs, so files already go to a temporary place
    // when the test begins.
    BattleModuleTest() { engine::files::setWritablePath(m_folder.path()); }
    // This body runs before the members are destroyed, so pooled objects are let go while the
    // folder still exists.
    ~BattleModuleTest() override { engine::drainPool(); }

    static BattleModule& battle() { return *BattleModule::GetInstance(); }
    static json::Value parsed(std::string_view text) { return json::parse(text).value(); }

    test::TempFolder m_folder;
};

TEST_F(BattleModuleTest, AHandOverSeedsTheControlAndClearsTheFlags) {
    Duel duel;
    // Above 2147483647, so the seed must pass through JSON and the module without being squeezed
    // into a signed 32-bit number.
    duel.info.random_factor = 4'000'000'000;
    duel.teach(duel.foeInfo(), SpecType::Cleanse, {.ap_prop_ex = 700});
    auto info = toJson(duel.info);
    info["def_player_attri"][0]["skill_item"] = parsed(R"([{"skill_id": 12, "level": 3}])");
    battle().setIsEpicBattle(true);
    // The epic flag alone makes the battle count as custom. Without this check, the flags being
    // clear afterwards would prove nothing.
    ASSERT_TRUE(battle().isCustomBattle());

    ASSERT_EQ(battle().setBattleFieldMessage(info), RetCode::OK);
    EXPECT_FALSE(battle().isCustomBattle() || battle().getIsEpicBattle());
    EXPECT_EQ(*BattleControl::GetInstance()->getSeed(), 4'000'000'000);
    EXPECT_EQ(battle().getSkillMesArray(3).at(0)->m_level, 3);
    // The skill raises the tenacity of the fighter on the field, while the attributes that came
    // with the battle keep their 0.
    EXPECT_EQ(battle().getPlayer(3)->gettenacity(), 700);
    EXPECT_EQ(battle().getHeroattri(3)->tenacity, 0);
    // The duel gives 6250; attributes arrive here as a tenth of the number sent.
    EXPECT_EQ(battle().getHeroattri(3)->skill_speed, 625);
}

TEST_F(BattleModuleTest, ARefusedBattleLeavesTheLastOne) {
    const auto good = toJson(Duel().info);
    battle().setBattleFieldMessage(good);
    battle().setIsGuideBattle(true);

    // Each entry breaks a good battle in one way: an error code, a missing side, a place that does
    // not exist or belongs to the other side, a place used twice, or a fighter without skills.
    void (*const spoilers[])(json::Value&) = {
        [](json::Value& info) { info["ret"] = 1; },
        [](json::Value& info) { info.removeMember("def_player_attri"); },
        [](json::Value& info) { info["def_player_attri"][0]["pos"] = 6; },
        [](json::Value& info) { info["def_player_attri"][0]["pos"] = 1; },
        [](json::Value& info) { info["att_player_attri"][0]["pos"] = -1; },
        [](json::Value& info) {
            // Place 3 is already held by the duel's own defender.
            info["def_player_attri"].append(json::object({{"pos", 3}}));
        },
        [](json::Value& info) { info["att_player_attri"][0].removeMember("skill_attri"); },
    };
    for (const auto spoil : spoilers) {
        auto info = good;
        // Differs from the good battle's 1, so a message that was refused only after part of it
        // had been stored would show in the checks below.
        info["random_factor"] = 99;
        spoil(info);
        EXPECT_EQ(battle().setBattleFieldMessage(info), RetCode::E_FAIL);
        EXPECT_EQ(battle().getRandomFactor(), 1U);
        EXPECT_EQ(battle().getAllPlayer().size(), 2U);
        EXPECT_TRUE(battle().getIsguideBattle());
    }
}

// As at the first start, or after another role's battle: nobody stands on the field, and no scene may open on it.
TEST_F(BattleModuleTest, AFieldThatCannotBeFoughtNeverReachesItsScene) {
    // The listener is held to the end of the test, and its two counters tell whether the scene was
    // opened or the request turned down.
    const auto listener = engine::makeRef<Observer>();
    int started = 0;
    int refused = 0;
    listener->observe(Event::StartBattle, [&] { ++started; });
    listener->observe(Event::HookBattleRequestFailed, [&] { ++refused; });

    battle().forgetRole();
    EXPECT_FALSE(battle().canBeFought());
    battle().beginBattle(true, false);
    EXPECT_EQ(std::pair(started, refused), std::pair(0, 1));

    ASSERT_EQ(battle().setBattleFieldMessage(toJson(Duel().info)), RetCode::OK);
    battle().beginBattle(true, false);
    EXPECT_EQ(std::pair(started, refused), std::pair(1, 1));
    // Leaves no fighters behind in the shared module for the tests that follow.
    battle().forgetRole();
}

// A scripted battle whose entry holds no field, as when the list is empty, is not handed to the scene.
TEST_F(BattleModuleTest, AScriptedBattleThatCannotBeFoughtIsNotHandedOver) {
    const auto listener = engine::makeRef<Observer>();
    int ready = 0;
    listener->observe(Event::BattleDataReady, [&] { ++ready; });
    // Clears the field first, since a battle left by an earlier test could still be fought.
    battle().forgetRole();
    battle().startCustomBattle();
    EXPECT_FALSE(battle().isHaveNextCustomBattle());
    EXPECT_EQ(ready, 0);
    EXPECT_FALSE(battle().canBeFought());
}

TEST_F(BattleModuleTest, TheServersRecordNamesTheAnimationsToLoad) {
    // Must be set before the record is read, because that is when the sides are swapped: attacker
    // 0 ends up at place 3, and player 3 at place 0. It is switched off again right after, as the
    // module is shared.
    battle().setIsSeeBack(true);
    battle().setBattleQueueMessage(parsed(R"({"winner": 0, "timeout": true, "attack_record": [
        {"attacker_id": 0, "skill_id": 1, "dam_result": null},
        {"attacker_id": 0, "skill_id": 500, "dam_result": 0},
        {"attacker_id": 0, "skill_id": 110001, "dam_result": [
            {"player_id": 3, "status": 4, "cur_hp": -5, "skill_id": 600, "buff_effect": [{"buff_id": 7}, {"buff_id": 7}]},
            {"player_id": 0, "buff_effect": 0}]}]})"));
    battle().setIsSeeBack(false);

    EXPECT_EQ(battle().getIsWin(), 0);
    EXPECT_TRUE(battle().getIsTimeOut());
    // Buff 7 appears twice in the record but is listed once.
    EXPECT_THAT(battle().getAllBuffID(), ElementsAre(7));
    // The ids come from the steps and also from the single results inside them, as 600 does.
    EXPECT_THAT(battle().getBattlUseSkillID(), testing::IsSupersetOf({500, 600, StepID::NormalAttackCrit}));
    EXPECT_THAT(battle().getBattlUseSkillID(), testing::Not(testing::Contains(1)));
    // The entry whose result is null is dropped together with its skill 1, while a result of 0
    // still counts as a step.
    ASSERT_EQ(battle().getAttackArray().size(), 2U);
    const auto& crit = battle().getAttackArray()[1];
    EXPECT_EQ(crit.skillID, StepID::NormalAttackCrit);
    EXPECT_EQ(crit.attackPlace, 3);
    // The health of -5 is raised to 0, and a buff list that is a number instead of an array is
    // passed over.
    EXPECT_EQ(recordsOf(crit), (Records{{0, 0, 0, HarmStatus::Crit}, {3, 0, 0}}));
}

TEST_F(BattleModuleTest, AScriptIsPlayedBackAndThenLost) {
    // Nearly every field has a value of its own, so two fields swapped on the way through JSON
    // would be noticed.
    const BattleOneAttack step{.delayTime = 1.5F,
                               .attackPlace = 3,
                               .attackArray = {{0, 10, 90, HarmStatus::Parry, 5, 2, {{1, 2, 3, 4, 5, true}}}},
                               .skillID = 42};
    battle().addCustomizationBattle(json::write(json::object({{"oneAttack", json::array(std::vector{toJson(step)})}})));

    const auto played = battle().getCustomAttack();
    EXPECT_EQ(played.attackArray, step.attackArray);
    // Comparing the JSON covers the rest of the step too, such as the delay and the place.
    EXPECT_EQ(toJson(played), toJson(step));
    // Reading the script uses it up, so the second call reports the end of the battle. Text that
    // cannot be parsed gives the same answer.
    EXPECT_TRUE(battle().getCustomAttack().isBattleOver());

    battle().addCustomizationBattle("{");
    EXPECT_TRUE(battle().getCustomAttack().isBattleOver());
}

TEST_F(BattleModuleTest, AScriptsNumberComesFromItsName) {
    // The digits after the common beginning count, up to the file extension. A minus sign or a
    // name that is too short gives 0.
    for (const auto& [name, number] : {std::pair{"custom_battle12.json", 12}, {"custom_battle-3", 0}, {"short", 0}}) {
        battle().loadingBattle(name);
        EXPECT_EQ(battle().getNowCustomNum(), number) << name;
    }
}

TEST_F(BattleModuleTest, RemembersTheLastThreeAttacks) {
    battle().forgetRole();
    // The last id does not fit into 32 bits and must come back whole.
    for (const char* id : {"1", "2", "1", "9000000000"}) {
        post(Command::BeingBattledPush, json::write(json::object({{"user_id", id}, {"battle_info", id}})));
    }
    // An answer with an error code is ignored: its id 5 turns up in none of the lists.
    post(Command::BeingBattledPush, R"({"ret": 1, "user_id": "5"})");

    EXPECT_EQ(battle().getTotalBeBattledCount(), 3);
    EXPECT_EQ(battle().getNowBeBattledCount(), 1);
    EXPECT_EQ(battle().getUserID(0), 9'000'000'000U);
    EXPECT_EQ(battle().getBeBattledCardValue(1), "2");
    battle().setIsHaveRevenge(1, true);
    EXPECT_TRUE(battle().isHaveRevengeByIndex(1));
    EXPECT_FALSE(battle().isHaveRevengeByIndex(2));
    battle().removeOneEnemyByID(1);
    EXPECT_THAT(battle().getEnemyArray(), ElementsAre("2", "1", "9000000000"));
}

TEST_F(BattleModuleTest, TheSpeedIsKeptForEachServer) {
    auto& settings = engine::Settings::instance();
    // The server's number becomes part of the key, so the speed chosen here is stored as
    // quickNum7.
    settings.setInt("LoginedServerID", 7);
    battle().setQuickPlay(2);
    EXPECT_EQ(settings.getInt("quickNum7"), 2);
    EXPECT_FALSE(settings.has("quickNum0"));

    // A role on another realm, and then the first one again.
    settings.setInt("LoginedServerID", 8);
    // The speed is read again at this call, so the server must be set before it. Server 8 has
    // nothing stored and gives 0.
    battle().forgetRole();
    EXPECT_EQ(battle().getSpeedNum(), 0);
    settings.setInt("LoginedServerID", 7);
    battle().forgetRole();
    EXPECT_EQ(battle().getSpeedNum(), 2);
}

// What a replayed record said of its end does not carry over to the battle after it.
TEST_F(BattleModuleTest, ABattleAfterATimedOutRecordHasNotTimedOut) {
    battle().setBattleQueueMessage(parsed(R"({"winner": 1, "timeout": true, "attack_record": []})"));
    // Makes sure that the flag was really set, so that finding it clear later shows the new battle
    // reset it.
    ASSERT_TRUE(battle().getIsTimeOut());
    ASSERT_EQ(battle().setBattleFieldMessage(toJson(Duel().info)), RetCode::OK);
    EXPECT_FALSE(battle().getIsTimeOut());
}

}  // namespace
