/*
 * Runs a challenge against another player in one of two ways and shows its reward at the end. In
 * the first, getPubBattleDataRequest() fetches the battle, the battle reports back through
 * sendBattleOver(), and the server's answer brings the result. In the second, startChallenge()
 * gets battle and result in one answer, and the result waits in m_award and m_winStreak until the
 * battle is over. Both ways go through holdResult() and then showResult(), and leave by
 * battleExit().
 */
#include "base/Answer.h"
#include "base/VNAnalyze.h"
#include "data/player/UserInfo.h"
#include "data/tables/PlayerTables.h"
#include "engine/core/Values.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"
#include "features/battle/sim/BattleModule.h"
#include "features/social/model/FriendModule.h"
#include "features/social/model/OtherInfoModule.h"
#include "net/Net.h"
#include "scene/SceneController.h"
#include "scene/SceneHooks.h"

namespace {

// Like acceptAnswer(), but a challenge that the rules forbid comes with its own explanation.
std::optional<json::Value> acceptChallenge(const engine::Object* payload) {
    const auto answer = readAnswer(payload, MissingRet::Fails);
    // The limit is caught before acceptAnswer() can see it, so only the server's own text is
    // shown. All other answers go on to acceptAnswer() with the same payload.
    if (answer && answer->ret == RetCode::E_PUB_PVP_LIMIT) {
        post(Event::TextTip, json::getString(answer->body, "limit_tips"));
        return std::nullopt;
    }
    return acceptAnswer(payload, MissingRet::Fails);
}

bool handOverBattle(const json::Value& battleInfo) {
    const RetCode result = BattleModule::getInstance()->setBattleFieldMessage(battleInfo);
    if (result != RetCode::OK) showErrorTip(result);
    return result == RetCode::OK;
}

// An array with a single member, as the request takes teams: id 42 gives one entry with "human"
// true and the id as text.
json::Value soloTeam(UserId userId) {
    json::Value team;
    team.append(json::object({{"human", true}, {"id", json::decimal(userId)}}));
    return team;
}

// Without "miss_item" the list is empty; otherwise it takes the entries at 0 and 1 and no others.
Props missedPrizes(const json::Value& answer) {
    if (!json::has(answer, "miss_item")) return {};
    const auto& items = json::member(answer, "miss_item");
    return {PropMes::create(json::at(items, 0)), PropMes::create(json::at(items, 1))};
}

// Needs both avatars, or nothing is posted. A figure that could not be made is left out, so a
// listener must be ready for either key to be absent.
void announceNewFigures(const json::Value& answer) {
    const auto& myself = json::member(answer, "self_avatar");
    const auto& enemy = json::member(answer, "other_side_avatar");
    if (myself.empty() || enemy.empty()) return;

    auto* figures = engine::Dictionary::create();
    if (auto* figure = sceneHooks().makeFigure(myself)) figures->set("myself", figure);
    if (auto* figure = sceneHooks().makeFigure(enemy)) figures->set("enemy", figure);
    post(Event::ChallengeFiguresChanged, figures);
}

}  // namespace

void OtherInfoModule::getPubBattleDataRequest(UserId destUserId, BattleType type) {
    // Kept because sendBattleOver() and sendFriendRequest() need them after the battle, when the
    // caller is long gone.
    m_challengedId = destUserId;
    m_challengeType = type;
    sendRequest(Command::ChallengeBattle, json::object({{"dest_user_id", json::decimal(destUserId)}}));
}

void OtherInfoModule::onChallengeAccepted(engine::Object* payload) {
    const auto answer = acceptChallenge(payload);
    if (!answer || !handOverBattle(*answer)) return;

    auto* battle = BattleModule::getInstance();
    battle->setBattleOverDelegate(this);
    // Clears the call that onSettledBattle() sets: here the result is not known until the server
    // has answered sendBattleOver().
    battle->setBattleOverCall({});
    // Already now, because a result that is refused leaves the battle by the same way.
    battle->setShowBattleOverCall([this] { battleExit(); });
    post(Event::BattleDataReady);
}

void OtherInfoModule::sendFriendRequest(bool arenaWin) {
    FriendModule::getInstance()->applyBuddyRequest(m_challengedId, ACTION_SRC_PUB, arenaWin);
}

void OtherInfoModule::sendBattleOver(bool win, unsigned randomFactor) {
    // onChallengeResult() decides by this value, not by the answer, whether to post ChallengeWon.
    m_won = win;
    sendRequest(Command::ChallengeBattleResult, json::object({{"dest_user_id", json::decimal(m_challengedId)},
                                                              {"random_factor", randomFactor},
                                                              {"win", win},
                                                              {"battle_type", static_cast<int>(m_challengeType)}}));
}

void OtherInfoModule::onChallengeResult(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return post(Event::BattleAborted);

    // Must come before showResult(), which reads the award and the streak stored here.
    holdResult(*answer);
    announceNewFigures(*answer);
    showResult();
    m_incBrawlCredit = json::getUInt(*answer, "inc_brawl_credits", m_incBrawlCredit);
    m_brawlDiffProp = json::getUInt(*answer, "brawl_diff_prop", m_brawlDiffProp);
    m_brawlProp = json::getUInt(*answer, "brawl_prop", m_brawlProp);
    if (m_won) post(Event::ChallengeWon);
}

void OtherInfoModule::startChallenge(UserId destUserId, BattleType type) {
    m_challengedId = destUserId;
    sendRequest(Command::BattleData, json::object({{"team_player", soloTeam(ownUserId())},
                                                   {"enemy_player", soloTeam(destUserId)},
                                                   {"battle_type", static_cast<int>(type)}}));
}

// The result comes with the battle, and waits until the player has watched it.
void OtherInfoModule::onSettledBattle(engine::Object* payload) {
    const auto answer = acceptChallenge(payload);
    if (!answer) return;

    // Stored in members because the call set below runs later, when this answer is gone.
    holdResult(*answer);
    if (!handOverBattle(json::member(*answer, "battle_info"))) return;

    auto* battle = BattleModule::getInstance();
    battle->setBattleQueueMessage(json::member(*answer, "battle_record"));
    battle->setBattleOverCall([this] { showResult(); });
    announceNewFigures(*answer);
    post(Event::BattleDataReady);
}

// Windfall, grab and missed prizes go to UserInfo at once; award and win streak wait for
// showResult().
void OtherInfoModule::holdResult(const json::Value& answer) {
    VNAnalyze::use("energy", BaseCostConfigManager::getInstance()->tavern_cost, 0);
    m_award = json::member(answer, "award");
    m_winStreak = json::getInt(answer, "pub_con_win");

    auto* user = UserInfo::getInstance();
    if (const auto& windfall = json::member(answer, "unexpected_award"); !windfall.empty()) {
        user->addAwardInfo(windfall, Bonus_unexpected, true);
    } else {
        // Clears what an earlier battle may have left.
        user->setunexpectedChangedInfo(nullptr);
    }
    user->setGrab(json::getBool(answer, "grab"));
    user->setnotGetReward(missedPrizes(answer));
}

void OtherInfoModule::showResult() {
    auto* user = UserInfo::getInstance();
    user->addAwardInfo(m_award, Bonus_system);
    user->setPubConWin(m_winStreak);

    auto* battle = BattleModule::getInstance();
    // A settled battle gets its way out only here, so it has to be set before the reward is shown.
    battle->setShowBattleOverCall([this] { battleExit(); });
    battle->showBattleOverRewardMes(m_award);
}

void OtherInfoModule::battleExit() {
    engine::Director::instance().popScene();

    auto* scenes = SceneController::getInstance();
    if (const ModuleName target = scenes->getChangeToTargetModule(); target != ModuleName::MODULE_NONE) {
        scenes->changeToModuleSync(target);
        post(Event::ChallengeWon, false);
        // Cleared after the jump, so that the next battle does not lead to the same module again.
        scenes->setChangeToTargetModule(ModuleName::MODULE_NONE);
    }
    post(Event::ChallengeBattleLeft);
}
