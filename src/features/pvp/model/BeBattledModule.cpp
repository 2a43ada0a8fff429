/*
 * Feeds a stored attack to the battle module as a replay, and settles a revenge after its battle.
 * BattleModule holds all the state: the records, the replay flag and the slot being avenged. A
 * replay loads its data, sets its callbacks and then announces the battle; a revenge is settled
 * when ChallengeBattleLeft arrives.
 */
#include "features/pvp/model/BeBattledModule.h"

#include <string>
#include <utility>

#include "engine/scene/Director.h"
#include "features/battle/sim/BattleModule.h"
#include "features/social/model/OtherInfoModule.h"
#include "scene/SceneController.h"

namespace {

// Any negative slot means that no revenge is under way.
constexpr int kNoRevenge = -1;

}  // namespace

BeBattledModule::BeBattledModule() {
    // The rows of the list are gone by the time a revenge ends, so the mark is set here.
    observe(Event::ChallengeBattleLeft, [this] { CallbackRevengeOver(); });
}

void BeBattledModule::playBattle(int index) {
    BattleModule& battle = *BattleModule::getInstance();
    // Set before the field data is loaded and taken back if loading fails, so that a failed replay
    // does not leave the next battle marked as one.
    battle.setIsSeeBack(true);
    if (battle.setBattleFieldMessage(battle.getBeBattledCardValue(index), true) != RetCode::OK) {
        battle.setIsSeeBack(false);
        return;
    }
    battle.setBattleQueueMessage(battle.getBeBattledListValue(index));
    // A replay reports to no game mode: the last one would send a result of its own.
    battle.setBattleOverDelegate(nullptr);
    battle.setBattleOverCall(CallbackshowBeatOver);
    battle.setShowBattleOverCall(CallbackbeatFinish);
    post(Event::CloseAttackHistory);
    // Comes last, when the queue and both callbacks are in place for whoever starts the battle on
    // this event.
    post(Event::BattleDataReady);
}

void BeBattledModule::CallbackshowBeatOver() {
    post(Event::BattleRewardsReady);
}

// Leaves the battle scene first and then follows a module change that was waiting. The target is
// reset to MODULE_NONE, or the next replay would jump there again.
void BeBattledModule::CallbackbeatFinish() {
    engine::Director::instance().popScene();

    auto* scenes = SceneController::getInstance();
    if (const ModuleName target = scenes->getChangeToTargetModule(); target != ModuleName::MODULE_NONE) {
        scenes->changToModule(target);
        scenes->setChangeToTargetModule(ModuleName::MODULE_NONE);
        post(Event::CloseAttackHistory);
    }
}

void BeBattledModule::CallbackRevengeOver() {
    BattleModule& battle = *BattleModule::getInstance();
    // The slot is taken and cleared before any check, so no early return leaves it behind. A
    // second event then finds -1 and stops at the range test. With 5 records, slots 0 to 4 pass.
    const int slot = battle.getIsRevenge();
    battle.setIsRevenge(kNoRevenge);
    if (slot < 0 || slot >= battle.getTotalBeBattledCount()) return;
    if (OtherInfoModule::getInstance()->getChallengeType() != OtherInfoModule::BattleType::Revenge) return;
    if (!battle.getIsWin()) return;

    // The 64-bit id is sent on as text in the event.
    const std::uint64_t attacker = battle.getUserID(slot);
    battle.setIsHaveRevenge(slot, true);
    battle.removeOneEnemyByID(attacker);
    post(Event::RevengeDone, std::to_string(attacker));
}
