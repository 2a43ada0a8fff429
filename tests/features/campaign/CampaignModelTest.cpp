/*
 * Checks the campaign model by feeding it server answers and reading back its records, the events
 * posted and the player's totals. Progress records are built from strings of digits and turned
 * back into them, so the star rule can be tested as a table and then compared, win by win, with
 * the one the session's server runs. The other session tests post an answer or send a request, let
 * it settle where needed, and look at what was kept or sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "base/Answer.h"
#include "data/player/UserInfo.h"
#include "data/player/userChangedInfo.h"
#include "engine/core/Values.h"
#include "features/campaign/model/CleanStruct.h"
#include "features/campaign/model/WorldMapModule.h"
#include "tools/drive/Session.h"

namespace {

using enum mission_state;
using CleanType = CleanStruct::CleanType;

constexpr int kHerb = 400060;
constexpr int kFeather = 400061;

json::Value parsed(const std::string& text) {
    return json::parse(text).value();
}

// Each mission is the digits of its stages' states, the easiest first.
InstanceStars progressOf(int id, const std::vector<std::string>& missions) {
    auto entry = json::object({{"dungeon_id", id}});
    for (const std::string& states : missions) {
        // The count is read before this mission is appended, so missions get stage_id 0, 1 and so
        // on, while difficulties start at 1: "210" becomes difficulty 1 in state 2, 2 in state 1
        // and 3 in state 0.
        auto mission = json::object({{"stage_id", json::size(entry["stage_info"])}});
        for (int i = 0; i < std::ssize(states); ++i) {
            mission["sub_stage_info"].append(json::object({{"difficulty", i + 1}, {"stage_state", states[i] - '0'}}));
        }
        entry["stage_info"].append(mission);
    }
    return InstanceStars::create(entry);
}

std::vector<std::string> statesOf(const InstanceStars& progress) {
    std::vector<std::string> missions;
    for (const auto& [index, mission] : progress.getMissions()) {
        std::string& states = missions.emplace_back();
        for (const auto& [difficulty, stage] : mission.getStages()) states += '0' + static_cast<int>(stage.getOpen());
    }
    return missions;
}

std::vector<int> idsOf(const StageSlots& slots) {
    std::vector<int> ids;
    for (const auto& slot : slots) ids.push_back(slot->ID);
    return ids;
}

class Campaign : public ::testing::Test {
protected:
    Campaign() { game.login(); }

    // The server's next answer to the command is this text.
    void script(Command command, const std::string& text) {
        game.control("fault", json::object({{"command", static_cast<int>(command)}, {"text", text}}));
    }

    drive::Session game{{.veteran = true}};
};

TEST_F(Campaign, TheStarRuleOpensWhatFollows) {
    struct Case {
        int id;
        std::vector<std::string> before;
        int mission, difficulty, flags;
        std::vector<std::string> after;
    };
    // A win on an open stage turns its 1 into 2; a stage already won, still locked or out of range
    // returns 0 and changes nothing. In these rows 5 goes with the next mission opening, and 3
    // with the harder difficulty opening in all missions: winning mission 0 of {"210", "220"}
    // gives {"221", "221"}. Finishing the easiest difficulty returns 11, or 9 where no harder
    // stage opens. The same win returns 9 in dungeon 29 and 1 in dungeon 30.
    const Case cases[] = {
        {0, {"100", "000"}, 0, 1, 5, {"200", "100"}},
        {0, {"200", "100"}, 0, 1, 0, {"200", "100"}},
        {0, {"100", "000"}, 1, 1, 0, {"100", "000"}},
        {0, {"100"}, 3, 1, 0, {"100"}},
        {0, {"200", "100"}, 1, 1, 11, {"210", "210"}},
        {0, {"1"}, 0, 1, 9, {"2"}},
        {0, {"210", "210"}, 1, 2, 1, {"210", "220"}},
        {0, {"210", "220"}, 0, 2, 3, {"221", "221"}},
        {0, {"20", "1"}, 1, 1, 9, {"20", "2"}},  // the mission won has no harder stage
        {29, {"1"}, 0, 1, 9, {"2"}},             // the last dungeon, as the server numbers it
        {30, {"1"}, 0, 1, 1, {"2"}},             // and as the client does
    };
    for (const Case& each : cases) {
        // Names the row by its index on failure. The subtraction needs each to be a reference into
        // the array; a copy would have an unrelated address.
        SCOPED_TRACE(&each - cases);
        InstanceStars progress = progressOf(each.id, each.before);
        // getStars adds to the player's total, which carries over from row to row, so it is read
        // first and the difference compared.
        const int total = UserInfo::getInstance()->getTotalStar();
        EXPECT_EQ(progress.getStars(each.mission, each.difficulty), each.flags);
        EXPECT_EQ(statesOf(progress), each.after);
        EXPECT_EQ(progress.getGetStars(), each.flags & STAR_GET);
        EXPECT_EQ(UserInfo::getInstance()->getTotalStar() - total, each.flags & STAR_GET);
    }
}

TEST_F(Campaign, TheServerRunsTheSameStarRule) {
    game.control("campaign");
    game.control("player", json::object({{"stamina", 500}}));
    InstanceStars progress = InstanceStars::createWithInstance(1).value();
    const auto ask = [&](Command command, const json::Value& body) {
        return game.control("ask", json::object({{"command", static_cast<int>(command)}, {"body", body}}));
    };

    for (int difficulty = 1; difficulty <= kDifficultyCount; ++difficulty) {
        for (int step = 0; step < progress.missionCount(); ++step) {
            // The easiest difficulty has to go in order, as each win opens the next mission.
            // Harder ones open for all missions at once, so they are played backwards: with three
            // missions, 0, 1, 2 and then 2, 1, 0.
            const int mission = difficulty == 1 ? step : progress.missionCount() - 1 - step;
            auto stage =
                json::object({{"dungeon_id", 1}, {"stage_id", mission + 1}, {"difficulty", difficulty}, {"win", true}});
            // The right side of the assignment runs first, so the battle is asked for without the
            // factor, and the answer's factor then goes back with the result request.
            stage["random_factor"] = ask(Command::StageBattle, stage)["random_factor"];
            ask(Command::StageBattleResult, stage);
            progress.getStars(mission, difficulty);

            const auto kept = InstanceStars::create(ask(Command::StarsSummary, json::object())["dungeon_summary"][0]);
            ASSERT_EQ(statesOf(kept), statesOf(progress));
            ASSERT_EQ(kept.getGetStars(), progress.getGetStars());
        }
    }
    EXPECT_EQ(progress.getGetStars(), 18);
}

TEST_F(Campaign, KnowsTheStateOfAMissionId) {
    // A mission id holds the dungeon in its thousands and the mission in its tens: 12041 is the
    // fourth mission of dungeon 12. The veteran has records for 12 dungeons, so 13011 is Unknown
    // and not Locked.
    EXPECT_EQ(campaign().getMissionState(1011), Cleared);
    EXPECT_EQ(campaign().getMissionState(12041), Open);
    EXPECT_EQ(campaign().getMissionState(12051), Locked);
    EXPECT_EQ(campaign().getMissionState(13011), Unknown);
    EXPECT_EQ(campaign().getMissionState(7), Unknown);
    EXPECT_FALSE(InstanceStars::createWithInstance(31));
}

TEST_F(Campaign, AResultKeepsOnlyDropsAndOnlyRealDungeons) {
    post(Command::StageBattleResult,
         R"({"ret": 0, "main_progress": 99, "stage_slot": [{"id": 4, "monster_id": 1141}, {"id": 2}]})");
    EXPECT_EQ(idsOf(campaign().getGetItemList()), std::vector{2});
    EXPECT_EQ(campaign().getAllStarsState().size(), 12u);
}

TEST_F(Campaign, ARefusedBattleStopsAutoBattleAndSaysWhy) {
    const std::pair<int, Event> cases[] = {{260, Event::TextTip}, {351, Event::BattleAborted}, {325, Event::ErrorTip}};
    for (const auto& [ret, event] : cases) {
        const int before = game.posted(event);
        post(Command::StageBattle, json::write(json::object({{"ret", ret}})));
        EXPECT_EQ(game.posted(event), before + 1) << ret;
    }
    post(Command::StageBattle, R"({"ret": 0})");  // no teams
    // Three refusals, and one answer that succeeded but held no teams.
    EXPECT_EQ(game.posted(Event::HookBattleRequestFailed), 4);
    EXPECT_EQ(game.posted(Event::StageBattleLoaded), 0);
}

// The server has already spent the stamina, taken the slot and given the award: the game shows them, and the
// battle alone is refused.
TEST_F(Campaign, ASlotOrQuickBattleWithNobodyOnTheFieldIsRefusedWithWhatTheServerGaveApplied) {
    UserInfo& user = *UserInfo::getInstance();
    const int reached = user.getMainProgress() + 1;
    // An award's figures are the player's new totals. The quick battle's answer opens the next dungeon and lays
    // out the stage's drops too.
    for (const auto& [command, gold, more] :
         {std::tuple{Command::ChallengeStageSlot, 11, std::string{}},
          {Command::QuickChallengeStage, 12,
           R"(, "main_progress": )" + std::to_string(reached) + R"(, "stage_slot": [{"id": 5}, {"id": 6}])"}}) {
        // The battle part reports success but holds no fighters, so the rest of the answer applies
        // and just the battle cannot be loaded.
        post(command, R"({"ret": 0, "award": {"gold": ")" + std::to_string(gold) + R"("}, "remain_stamina": 7,
                          "battle_info": {"ret": 0}, "battle_record": {"attack_record": []})" +
                          more + "}");
        EXPECT_EQ(user.getUserGold(), gold);
    }
    EXPECT_EQ(game.posted(Event::HookBattleRequestFailed), 2);
    EXPECT_EQ(game.posted(Event::StageBattleLoaded), 0);
    EXPECT_EQ(game.posted(Event::StageBattleResult), 0);
    EXPECT_EQ(game.posted(Event::StageSlotTaken), 1);
    EXPECT_EQ(user.getCurStamina(), 7);
    EXPECT_EQ(user.getMainProgress(), reached);
    EXPECT_EQ(idsOf(campaign().getGetItemList()), (std::vector{5, 6}));
}

TEST_F(Campaign, TheGuideDungeonReportsNoResult) {
    campaign().getDungeonBattleDataRequest(WorldMapModule::kGuideDungeon, 5, 1);
    campaign().sendBattleOver(true, 7);
    // The requests are read after the queue has settled, so a null one means that it was never
    // sent.
    game.settle();
    EXPECT_FALSE(json::has(game.request(Command::StageBattle), "spec_battle"));
    EXPECT_TRUE(game.request(Command::StageBattleResult).isNull());
    EXPECT_EQ(game.posted(Event::BattleRewardsReady), 1);
}

TEST_F(Campaign, ASweptPassMakesACardOnlyForWhatFitsOnOne) {
    auto* changes = userChangedInfo::create();
    EXPECT_EQ(CleanStruct::create(nullptr, CleanType::ExtraDrop), nullptr);
    EXPECT_EQ(CleanStruct::create(changes, CleanType::DressUp), nullptr);
    EXPECT_NE(CleanStruct::create(nullptr, CleanType::Treasure), nullptr);
    EXPECT_EQ(CleanStruct::create(changes, CleanType::ExtraDrop)->Exp, 0);

    changes->setDiamond(3);
    changes->setJade(5);
    const CleanStruct* money = CleanStruct::create(changes, CleanType::ExtraDrop);
    // A card shows one currency: with both changed, the diamonds win and the jade stays at 0.
    EXPECT_EQ(std::pair(money->Diamond, money->Jade), std::pair(3, 0));

    const auto item = [](int id) { return PropMes::create(json::object({{"id", id}})); };
    changes->setPropList({item(kHerb)});
    EXPECT_EQ(CleanStruct::create(changes, CleanType::ExtraDrop)->Item->getId(), kHerb);
    changes->setPropList({item(kHerb), item(kFeather)});
    changes->setAvatarList({json::object({{"sex", 1}})});
    EXPECT_EQ(CleanStruct::create(changes, CleanType::ExtraDrop), nullptr);
    EXPECT_NE(CleanStruct::create(changes, CleanType::DressUp), nullptr);
}

TEST_F(Campaign, ASlotMapIsReportedOnceItsLastSlotIsPickedUp) {
    post(Command::StageLayout, R"({"ret": 0, "remain_stamina": 9, "stage_slot": [
        {"id": 1}, {"id": 4, "monster_id": 1141, "done": true}, {"id": 2}, {"id": 3, "monster_id": 1142, "done": true}]})");
    // Slots with a monster come first, and each group runs by rising id: 1, 4, 2, 3 becomes 3, 4,
    // 1, 2. Since 3 and 4 are done, getOneSlot gives 1.
    EXPECT_EQ(idsOf(campaign().getStageLayout().getStageArr()), (std::vector{3, 4, 1, 2}));
    EXPECT_EQ(campaign().getStageLayout().getOneSlot()->ID, 1);
    EXPECT_EQ(UserInfo::getInstance()->getCurStamina(), 9);

    script(Command::CollectStageSlots, R"({"ret": 0, "total_stars": 77})");
    campaign().pickUpItems(101, 0, 2, 2);
    game.settle();
    // Slot 1 has not been picked up yet, so nothing is sent. The last pickup sends the request,
    // with the ids in rising order although 2 was picked up before 1, and without the done monster
    // slots.
    EXPECT_TRUE(game.request(Command::CollectStageSlots).isNull());
    campaign().pickUpItems(101, 0, 2, 1);
    game.settle();
    const json::Value sent = game.request(Command::CollectStageSlots);
    EXPECT_EQ(json::getInts(sent, "slot_id"), (std::vector{1, 2}));
    EXPECT_TRUE(json::getBool(sent, "campaign_dungeon"));
    EXPECT_EQ(UserInfo::getInstance()->getTotalStar(), 77);
}

TEST(CampaignRecords, ChestsAreKeyedByPosition) {
    const auto progress =
        InstanceStars::create(parsed(R"({"treasure_chest": [{"chest_id": 2, "recved": true}, {"chest_id": 0}]})"));
    // The chest with chest_id 2 stands first in the list, so it is found at position 0. Position 2
    // is past the two chests and counts as not received.
    EXPECT_EQ(progress.getTreasure().at(0).getType(), BOX_GOLD);
    EXPECT_TRUE(progress.isChestReceived(0));
    EXPECT_FALSE(progress.isChestReceived(2));
}

}  // namespace
