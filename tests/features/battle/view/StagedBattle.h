/*
 * Stands in for a game mode and its server: it describes two teams as the battle module expects
 * them, opens the battle screen and takes the result. prepare comes first and enter second, with
 * room between them for flags and scripts; start does both in a row. When the battle ends, the
 * module calls sendBattleOver, which stores the outcome and then runs the answer, by default the
 * event that the rewards are there. Tests follow along with awaitOutcome and awaitHome, which keep
 * the session running until the stored result or the home scene appears.
 */
#pragma once

#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/scene/Director.h"
#include "features/battle/sim/BattleModule.h"
#include "features/battle/view/BattleScene.h"
#include "scene/SceneController.h"
#include "toolkit/VNScene.h"
#include "tools/drive/Screen.h"
#include "tools/drive/Session.h"

namespace test {

// Tests fill this by position, as in {kBrenna, 60000, 100, {}, 100}, so a new field belongs at the
// end; in between it would shift the values after it.
struct Fighter {
    int id = 0;
    int hp = 1000;
    int attack = 100;
    std::vector<int> skills;
    int level = 10;
    int place = -1;  ///< the next one unless given
};

// Ids above 9000000 are described to the battle as human and the others are not, so the first four
// here are human and the last three are not.
constexpr int kPip = 9100001;
constexpr int kHrolf = 9200001;
constexpr int kOrrin = 9901001;
constexpr int kBrenna = 9900501;
constexpr int kSlime = 1141;
constexpr int kScorpion = 1153;
constexpr int kWyvern = 1223;

/// The sample game's skill of that type.
constexpr int skillOfType(int type, int level = 1) {
    // Type 18 at level 9 gives (1200 + 18) * 100 + 9 = 121809. The level has the last two digits,
    // so it must stay below 100.
    return (1200 + type) * 100 + level;
}

/// A game mode that starts whatever battle it is told to, with the sample game's skills, and answers at once.
class StagedBattle final : public BattleDelegate {
public:
    StagedBattle(drive::Session& game, const std::string& buildFolder) : m_game(game) {
        std::ifstream file(buildFolder + "/server/SkillNumbers.json");
        m_skillNumbers = json::parse(std::string(std::istreambuf_iterator<char>(file), {})).value();
    }

    /// Hands the teams over; flags and scripts may follow before enter().
    void prepare(const std::vector<Fighter>& own, const std::vector<Fighter>& foes, unsigned seed = 7) {
        auto& battle = *BattleModule::GetInstance();
        // The seed is fixed unless given, so a test gets the same battle on each run.
        battle.setBattleFieldMessage(json::object({{"random_factor", seed},
                                                   {"att_player_attri", describe(own, kFirstAttackerPlace)},
                                                   {"def_player_attri", describe(foes, kFirstDefenderPlace)}}));
        // The module calls back into this object, so it has to live until the battle is over.
        battle.setBattleOverDelegate(this);
        battle.setBattleOverCall([] { post(Event::BattleRewardsReady); });
        // Takes the battle scene off the stack, which brings back the scene below it; awaitHome
        // waits for that.
        battle.setShowBattleOverCall([] { engine::Director::instance().popScene(); });
        // Without this, awaitOutcome would return at once with the result of the battle before.
        // Friend requests and the reported seed are kept.
        outcomes.clear();
    }

    // Needs prepare first. Waits until the battle scene is on stage, so the returned pointer can
    // be used right away.
    BattleScene* enter() {
        post(Event::BattleDataReady);
        return static_cast<BattleScene*>(m_game.wait(":BattleScene"));
    }

    BattleScene* start(const std::vector<Fighter>& own, const std::vector<Fighter>& foes, unsigned seed = 7) {
        prepare(own, foes, seed);
        return enter();
    }

    // The limit is generous because a battle between even teams can be long; scripted tests pass a
    // shorter one.
    void awaitOutcome(float seconds = 600) {
        m_game.waitUntil([this] { return !outcomes.empty(); }, "the end of the battle", seconds);
    }

    void awaitHome() {
        // Being on stage is only the first half: settle then lets the home scene come to rest
        // before the test goes on.
        m_game.waitUntil([] { return SceneController::getInstance()->getScene()->isOnStage(); }, "the home scene");
        m_game.settle();
    }

    void sendBattleOver(bool isWin, unsigned randomFactor) override {
        outcomes.push_back(isWin);
        reportedSeed = randomFactor;
        // Runs last, so that whatever the answer sets off already finds the outcome and the seed
        // stored.
        answer();
    }
    void sendFriendRequest(bool add) override { friendRequests.push_back(add); }
    bool isPVP() override { return pvp; }
    void setBattleType(int type) { m_battleType = type; }

    bool pvp = false;
    // A test may replace this to answer differently or later, but it is called unchecked and so
    // must not be left empty.
    std::function<void()> answer = [] { post(Event::BattleRewardsReady); };
    std::vector<bool> outcomes;
    std::vector<bool> friendRequests;
    unsigned reportedSeed = 0;

private:
    json::Value describe(const std::vector<Fighter>& team, int place) const {
        constexpr int kNormalAttack = 110001;
        constexpr int kFirstHeroID = 9000000;
        constexpr int kSlots = 6;
        json::Value side;
        for (const Fighter& fighter : team) {
            // A given place also moves the count for those after it: in a team starting at 0,
            // fighters with places -1, 4 and -1 stand at 0, 4 and 5.
            if (fighter.place >= 0) place = fighter.place;
            // Some values follow from others: level 10 gives ev_level 1, anything below 10 gives
            // 0, and the default fighter's battle_index is 1000 + 100 = 1100.
            json::Value& entry = side.append(json::object({{"pos", place++},
                                                           {"id", fighter.id},
                                                           {"human", fighter.id > kFirstHeroID},
                                                           {"level", fighter.level},
                                                           {"ev_level", fighter.level / 10},
                                                           {"battle_index", fighter.hp + fighter.attack},
                                                           {"base_attri", json::object({{"hp", fighter.hp},
                                                                                        {"ad", fighter.attack},
                                                                                        {"def", 20},
                                                                                        {"skill_speed", 1000},
                                                                                        {"dod_prob", 1000},
                                                                                        {"crit_prob", 1500},
                                                                                        {"crit_prop", 15000},
                                                                                        {"suck_prob", 1500},
                                                                                        {"suck_prop", 2000}})}}));
            // The normal attack is listed with the numbers only and takes up none of the six slots
            // below.
            entry["skill_attri"].append(m_skillNumbers[std::to_string(kNormalAttack)]);
            for (const int skill : fighter.skills) {
                entry["skill_attri"].append(m_skillNumbers[std::to_string(skill)]);
                entry["skill_item"].append(json::object({{"skill_id", skill}, {"status", 1}}));
            }
            // Fills the list up to six. A fighter with two skills gets two entries of status 2 and
            // then two of status 3; one with six or more gets none.
            while (json::size(entry["skill_item"]) < kSlots) {
                const int status = json::size(entry["skill_item"]) < 4 ? 2 : 3;
                entry["skill_item"].append(json::object({{"status", status}}));
            }
        }
        return side;
    }

    // Only a reference, so the session must be created before this object and outlive it.
    drive::Session& m_game;
    json::Value m_skillNumbers;
};

}  // namespace test
