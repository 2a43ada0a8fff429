// A stage battle: from the request for its teams to the answer to its result.

#include "base/Answer.h"
#include "base/VNAnalyze.h"
#include "data/items/Piece.h"
#include "data/player/Hero.h"
#include "data/player/UserInfo.h"
#include "data/player/userChangedInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/NewWorldMapConfigManager.h"
#include "data/tables/PlayerTables.h"
#include "engine/scene/Director.h"
#include "features/battle/sim/BattleModule.h"
#include "features/campaign/model/WorldMapModule.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "net/Net.h"

namespace {

constexpr int kUnscriptedSubVersion = 3;
constexpr int kEpicMission = 5;

void reportBonus(int id, int count) {
    VNAnalyze::bonus(std::to_string(id), count, 0, Bonus_advature);
}

// Adds the normal and the extra amount first, so each currency makes one report: 10 diamonds and 5
// extra are reported as 15. Absent amounts count as 0, and a sum of 0 is not reported.
void reportGains(const userChangedInfo& gains) {
    const int diamonds = gains.getDiamond().value_or(0) + gains.getExtraDiamond().value_or(0);
    if (diamonds > 0) VNAnalyze::bonus(diamonds, Bonus_advature);
    const int gold = gains.getGold().value_or(0) + gains.getExtraGold().value_or(0);
    if (gold > 0) VNAnalyze::bonus("gold", gold, 0, Bonus_advature);

    for (const auto& item : gains.getPropList()) reportBonus(item->getId(), item->getNum());
    for (const auto& hero : gains.getMonsterList()) reportBonus(hero->m_id, 1);
    for (const auto& piece : gains.getPieceList()) reportBonus(piece->getId(), piece->getNum());
}

}  // namespace

void WorldMapModule::getDungeonBattleDataRequest(int dungeonNumber, int missionNumber, int difficulty) {
    // Must come first: the request body, isScripted() and the handlers of the later answers all
    // read m_stage.
    chooseStage({dungeonNumber, missionNumber, difficulty});

    json::Value body = m_stage.toJson();
    body["spec_vecsion"] = UserInfo::getInstance()->getSubVersion();
    // For the guide dungeon the key is left out altogether rather than sent as false.
    if (dungeonNumber != kGuideDungeon) body["spec_battle"] = isScripted();
    sendRequest(Command::StageBattle, body);
}

void WorldMapModule::chooseStage(Stage stage) {
    m_stage = stage;
    m_challengeId = stage.missionId();
}

// The stage's record, if it has a script and its star is still to be won.
const NewWorldMapStruct* WorldMapModule::unplayedScript() const {
    const NewWorldMapStruct* record = m_stage.record();
    return record && !record->getSimulate().empty() && stateOf(m_stage) == mission_state::Open ? record : nullptr;
}

// Asked for the request and again when its answer arrives. It turns false once the stage's star is
// won, because unplayedScript() wants an Open stage.
bool WorldMapModule::isScripted() const {
    return m_stage.dungeon != kGuideDungeon && unplayedScript() &&
           UserInfo::getInstance()->getSubVersion() != kUnscriptedSubVersion;
}

// Drop cards would get in the way of a guide.
bool WorldMapModule::mayDropTreasure() const {
    return !guides().haveGuideWhenBattleDone(m_stage.missionId());
}

// Gives the body only if the answer is OK. After any other code it posts the failure for automatic
// repetition first, then the reason: a tip, or BattleAborted for a rejected battle. When no answer
// can be read, it posts nothing itself.
std::optional<json::Value> WorldMapModule::acceptBattleAnswer(engine::Object* payload) {
    const auto answer = readAnswer(payload, MissingRet::Succeeds);
    if (!answer) return std::nullopt;
    if (answer->ok()) return answer->body;

    post(Event::HookBattleRequestFailed);
    switch (answer->ret) {
        case RetCode::E_SYSERR: post(Event::TextTip, localized("worldmap_net_error")); break;
        case RetCode::E_BATTLE_REJECTED: post(Event::BattleAborted); break;
        default: showErrorTip(answer->ret);
    }
    return std::nullopt;
}

void WorldMapModule::CallbackDungeonBattleData(engine::Object* payload) {
    const auto answer = acceptBattleAnswer(payload);
    if (!answer) return;

    // This clears the flags that are set below. It keeps the previous battle if the new one cannot be fought.
    BattleModule& battle = *BattleModule::getInstance();
    if (const RetCode ret = battle.setBattleFieldMessage(*answer); ret != RetCode::OK) {
        post(Event::HookBattleRequestFailed);
        showErrorTip(ret);
        return;
    }
    battle.setBattleOverDelegate(this);
    // The wish to win holds for one battle: exchange() hands it over and resets it. A battle
    // refused above leaves it set for the next attempt.
    battle.setIsGuideBattle(std::exchange(m_mustWin, false));
    if (isScripted()) {
        // isScripted() is true only when the stage has a record, so record() is not null here.
        battle.loadingBattle(m_stage.record()->getBattleJson());
        battle.setCustomText(m_stage.record()->getCoefficient());
        battle.setIsCustomBattle(true);
    }
    if (m_stage == Stage{kGuideDungeon, kEpicMission, 1}) battle.setIsEpicBattle(true);
    post(Event::StageBattleLoaded);
}

void WorldMapModule::CallbackstartBattle() {
    // Set before the event, so that its listeners already find the battle running.
    m_inBattle = true;
    post(Event::BattleDataReady);
}

void WorldMapModule::sendBattleOver(bool win, unsigned randomFactor) {
    // Set ahead of the early return, because the guide dungeon sends no result and goes straight
    // to the reward.
    BattleModule::getInstance()->setShowBattleOverCall(CallbackafterBattle);
    if (m_stage.dungeon == kGuideDungeon) return CallbackbattleShowReward();

    json::Value body = m_stage.toJson();
    body["random_factor"] = randomFactor;
    body["win"] = win;
    body["spec_vecsion"] = UserInfo::getInstance()->getSubVersion();
    body["drop_treasure"] = mayDropTreasure();
    // Kept for callbackBattleOver, which takes the outcome from here and not from the answer.
    m_won = win;
    sendRequest(Command::StageBattleResult, body);
}

void WorldMapModule::callbackBattleOver(engine::Object* payload) {
    const auto answer = readAnswer(payload, MissingRet::Succeeds);
    // A failed answer ends here: no awards, no star and no progress are applied.
    if (!answer || !answer->ok()) return post(Event::BattleAborted);

    applyBattleAwards(answer->body);
    applyOutcome(m_won, answer->body);
    BattleModule::getInstance()->setShowBattleOverCall(CallbackafterBattle);
    CallbackbattleShowReward();
}

void WorldMapModule::applyUnexpectedAward(const json::Value& answer) {
    UserInfo& user = *UserInfo::getInstance();
    if (json::has(answer, "unexpected_award")) {
        user.addAwardInfo(json::member(answer, "unexpected_award"), Bonus_unexpected, true);
    } else {
        // Clears what an earlier battle may have left, so that its award does not pass for this
        // one's.
        user.setunexpectedChangedInfo(nullptr);
    }
}

void WorldMapModule::applyBattleAwards(const json::Value& answer) {
    // The amount reported is the configured cost, not a figure from the answer.
    VNAnalyze::use("stamina", BaseCostConfigManager::getInstance()->adv_cost, 0);
    applyUnexpectedAward(answer);

    UserInfo& user = *UserInfo::getInstance();
    user.addAwardInfo(json::member(answer, "award"), Bonus_advature);
    if (const userChangedInfo* gains = user.getChangedInfo()) reportGains(*gains);
}

// Applies the star rule to the local record, then announces the flags before the result. A loss,
// or a dungeon without a record, posts STAR_NONE. Stages carry numbers while progress is kept by
// index, so dungeon 3, mission 2 becomes 2 and 1; the difficulty stays as it is.
void WorldMapModule::applyOutcome(bool won, const json::Value& answer) {
    InstanceStars* progress = findProgress(m_stage.dungeon - 1);
    post(Event::StageStarFlags,
         won && progress ? progress->getStars(m_stage.mission - 1, m_stage.difficulty) : STAR_NONE);
    post(Event::StageBattleResult, won ? BattleResult::Won : BattleResult::Lost);
    // Comes after the star has been taken, so getStars works on the progress as it stood before
    // this answer.
    applyProgress(answer);
}

void WorldMapModule::applyProgress(const json::Value& answer) {
    if (json::has(answer, "stage_slot")) {
        m_getItemList = readStageSlots(answer);
        // Only drops remain in the list. An answer without "stage_slot" leaves the previous list
        // in place.
        std::erase_if(m_getItemList, [](const auto& slot) { return slot->MonsterID.has_value(); });
    }

    UserInfo& user = *UserInfo::getInstance();
    // Progress only moves forward. Going from 4 to 5 creates the record of dungeon number 5 and
    // stores it under index 4. The new value is kept even if the table has no such dungeon.
    if (const int reached = json::getInt(answer, "main_progress"); reached > user.getMainProgress()) {
        if (auto fresh = InstanceStars::createWithInstance(reached)) m_allStarsState[reached - 1] = *fresh;
        user.setMainProgress(reached);
    }
}

void WorldMapModule::CallbackbattleShowReward() {
    // The guide dungeon gets here directly from sendBattleOver, other stages once their result has
    // been accepted.
    BattleModule::getInstance()->showBattleOverRewardMes({});
}

void WorldMapModule::CallbackafterBattle() {
    // Handed to BattleModule by setShowBattleOverCall; it leaves the scene on top of the
    // director's stack.
    engine::Director::instance().popScene();
}
