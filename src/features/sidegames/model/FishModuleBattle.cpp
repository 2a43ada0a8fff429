// The battle for a seat that somebody holds.

#include "base/Answer.h"
#include "data/player/UserInfo.h"
#include "engine/scene/Director.h"
#include "features/battle/sim/BattleModule.h"
#include "features/sidegames/model/FishModule.h"
#include "features/social/model/FriendModule.h"
#include "net/Net.h"
#include "scene/SceneController.h"

void FishModule::sendBattleOver(bool win, unsigned randomFactor) {
    auto body = seatRequest();
    body["random_factor"] = randomFactor;
    body["win"] = win;
    // Both fields are added to the body from seatRequest(), so the result names its seat the same
    // way as the other requests built on it.
    sendRequest(Command::FishingBattleResult, body);
}

void FishModule::sendFriendRequest(bool arenaWin) {
    FriendModule::getInstance()->applyBuddyRequest(m_destUserId, ACTION_SRC_FISHING, arenaWin);
}

void FishModule::verifyFGBattleResponse(engine::Object* payload) {
    const auto answer = readAnswer(payload, MissingRet::Fails);
    // No usable answer ends here without an event, while one that was read but is not ok() posts
    // BattleAborted.
    if (!answer) return;
    if (!answer->ok()) return post(Event::BattleAborted);

    const json::Value& body = answer->body;
    // Held until showBattleOverCall() has popped the battle scene and can reload the seat.
    m_battleSeat = FishingPosition::create(json::member(body, "fishing_seat"));
    auto* user = UserInfo::getInstance();
    if (json::has(body, "unexpected_award")) {
        user->addAwardInfo(json::member(body, "unexpected_award"), Bonus_unexpected, true);
    } else {
        // Clears what an earlier battle may have left there.
        user->setunexpectedChangedInfo(nullptr);
    }
    user->addAwardInfo(json::member(body, "award"), Bonus_fish, false);
    user->setKick(json::getBool(body, "kick"));
    Props missed;
    if (json::has(body, "miss_item")) {
        const auto& items = json::member(body, "miss_item");
        missed = {PropMes::create(json::at(items, 0)), PropMes::create(json::at(items, 1))};
    }
    user->setnotGetReward(std::move(missed));
    // Posted last, so that listeners find the seat, awards, kick flag and missed items already
    // stored.
    post(Event::BattleRewardsReady);
}

void FishModule::showBattleOverCall() {
    engine::Director::instance().popScene();
    auto* scenes = SceneController::getInstance();
    if (const ModuleName target = scenes->getChangeToTargetModule(); target != ModuleName::MODULE_NONE) {
        scenes->changeToModuleSync(target);
        // Reset after use, or the next battle's end would jump to the same module again.
        scenes->setChangeToTargetModule(ModuleName::MODULE_NONE);
    }
    // The exchange empties m_battleSeat first, so a second call reloads nothing.
    if (const auto seat = std::exchange(m_battleSeat, nullptr)) reloadFishingSeatData(seat.get());
}
