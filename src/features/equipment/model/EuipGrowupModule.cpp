/*
 * Sends upgrade and power-up requests and turns their answers into bag changes, a new gold balance
 * and events. The two answers take different paths. An upgrade of a piece the bag holds is
 * compared with that piece and only reported, as a list of levels gained, while the bag stays as
 * it was. A power-up writes the changed item and the remaining stones into the bag at once, even
 * after some failed attempts.
 */
#include "features/equipment/model/EuipGrowupModule.h"

#include <algorithm>

#include "base/Answer.h"
#include "base/VNAnalyze.h"
#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/core/Values.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/equipment/model/ItemRequests.h"
#include "net/Net.h"

namespace {

// No answer gains more; the bound keeps a damaged one from making billions of copies.
constexpr unsigned kMostLevelsAtOnce = 1000;

// The equipment as it was, once at each level gained.
engine::Array* levelsBetween(const PropMes& before, const PropMes& after) {
    auto* levels = engine::Array::create();
    // Compared before subtracting, because the unsigned difference would wrap to a huge count if
    // the level had not risen.
    const unsigned gained = after.up_level > before.up_level ? after.up_level - before.up_level : 0;
    for (unsigned step = 1; step <= std::min(gained, kMostLevelsAtOnce); ++step) {
        // Each copy starts from the old record and differs only in its level. Going from 10 to 13
        // gives three copies, at 11, 12 and 13.
        PropMes* copy = PropMes::create(before.getJsonData());
        copy->up_level = before.up_level + step;
        levels->add(copy);
    }
    return levels;
}

void payGold(std::int64_t newBalance) {
    auto* user = UserInfo::getInstance();
    // The old balance must be read before setUserGold() replaces it. Going from 500 to 380 reports
    // 120 spent; a balance that rose gives a negative number, which is not reported.
    const auto spent = static_cast<int>(static_cast<unsigned>(user->getUserGold()) - static_cast<unsigned>(newBalance));
    if (spent > 0) VNAnalyze::use("gold", spent, 0);
    user->setUserGold(newBalance);
}

}  // namespace

EuipGrowupModule::EuipGrowupModule() {
    observeOwnAnswers(*this, Command::UpgradeEquipment, [this](auto* payload) { CallbackUpgradeItem(payload); });
    observeOwnAnswers(*this, Command::PowerUpEquipment, [this](auto* payload) { CallbackPowerup(payload); });
}

void EuipGrowupModule::requestUpgradeItem(const PropMes* target, const Props* consumed, bool autoUpgrade) {
    // A null list is sent as JSON null, an empty one as an empty array.
    json::Value consumedItems(consumed ? Json::arrayValue : Json::nullValue);
    if (consumed) {
        for (const auto& item : *consumed) consumedItems.append(item->getJsonData());
    }
    sendRequest(Command::UpgradeEquipment, json::object({{"target_item", target->getJsonData()},
                                                         {"consumed_item", consumedItems},
                                                         {"auto_upgrade", autoUpgrade}}));
}

void EuipGrowupModule::CallbackUpgradeItem(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    // Done ahead of the early returns below, so the balance is taken on even when no level was
    // gained or the bag lacks the piece.
    payGold(json::getInt64(*answer, "cur_gold"));

    const PropMes* upgraded = PropMes::create(json::member(*answer, "upgraded_item"));
    const PropMes* before = EquipmentsBagModule::getInstance()->getPropByPos(upgraded->place);
    // With nothing to compare against, no levels can be listed, so the item goes straight into the
    // bag.
    if (!before) {
        storeItem(*answer, "upgraded_item");
        return post(Event::RefreshSmithy);
    }

    engine::Array* levels = levelsBetween(*before, *upgraded);
    // An accepted answer whose level is not higher ends in a tip, and no upgrade event is posted.
    if (levels->empty()) return post(Event::TextTip, localized("equipgrowup_nogold"));
    post(Event::EquipmentUpgraded, levels);
}

void EuipGrowupModule::powerupRequest(const PropMes* item) {
    // Built anew from the record instead of keeping the caller's pointer, so it still shows the
    // old values once the answer has been stored.
    setPowerUpE(PropMes::create(item->getJsonData()));
    sendRequest(Command::PowerUpEquipment, json::object({{"src_item", item->getJsonData()}}));
}

void EuipGrowupModule::CallbackPowerup(engine::Object* payload) {
    // Read without insisting on success, because two of the failure codes below also carry items
    // to store.
    const auto answer = readAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    // Bad luck and a degrade still change the items: both are stored, the smithy is refreshed and
    // the error tip follows. Other failures show only the tip.
    const bool stonesSpent = answer->ok() || answer->ret == RetCode::E_BAD_LUCK || answer->ret == RetCode::E_DEGRADE;
    if (stonesSpent) {
        storeItem(answer->body, "amplified_item");
        storeRemainder(json::member(answer->body, "del_item"));
        post(answer->ok() ? Event::EquipmentPoweredUp : Event::RefreshSmithy);
    }
    if (!answer->ok()) showErrorTip(answer->ret);
}
