/*
 * Sends the workshop's hole and gem requests and stores the returned items in the bag. Punching,
 * setting and removing share storeAndTell(), which differs between them only in the answer's keys
 * and the event posted. Combining has its own handler, because its answer carries a list of used
 * gems and a new balance.
 */
#include "features/equipment/model/StrengthModule.h"

#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/equipment/model/ItemRequests.h"
#include "net/Net.h"

StrengthModule::StrengthModule() {
    observeOwnAnswers(*this, Command::CombineGems, [this](auto* payload) { receiveCombineData(payload); });
    observeOwnAnswers(*this, Command::PunchHole, [this](auto* payload) { receiveAddHoleData(payload); });
    observeOwnAnswers(*this, Command::RemoveGem, [this](auto* payload) { receiveRemoveData(payload); });
    observeOwnAnswers(*this, Command::SetGem, [this](auto* payload) { receiveSetData(payload); });
}

void StrengthModule::sendAddHoleRequest(const PropMes* equipment) {
    requestHole(equipment);
}

void StrengthModule::sendSetRequest(const PropMes* equipment, int hole, const PropMes* gem) {
    requestGemSetting(equipment, hole, gem);
}

void StrengthModule::sendRemoveRequest(const PropMes* equipment) {
    // Tests whether a hole was chosen, not its number, so hole 0 is sent too. Sending does not
    // clear the choice.
    if (m_nextRemovePos) requestGemRemoval(equipment, *m_nextRemovePos);
}

void StrengthModule::sendCombineRequest(const PropMes* first, const PropMes* second, const PropMes* third) {
    // recordsOf() leaves out null gems, so two gems and a null send a list of two.
    sendRequest(Command::CombineGems, json::object({{"item_chip", recordsOf({first, second, third})}}));
}

void StrengthModule::receiveAddHoleData(engine::Object* payload) {
    storeAndTell(payload, {"punched_item"}, Event::WorkshopHolePunched);
}

void StrengthModule::receiveSetData(engine::Object* payload) {
    storeAndTell(payload, {"del_item", "setted_item"}, Event::WorkshopGemSet);
}

void StrengthModule::receiveRemoveData(engine::Object* payload) {
    storeAndTell(payload, {"diamond", "extracted_item"}, Event::WorkshopGemRemoved);
}

// An answer that cannot be read is a failure with code 0.
void StrengthModule::storeAndTell(engine::Object* payload, std::initializer_list<const char*> itemKeys, Event done) {
    const auto answer = readAnswer(payload, MissingRet::Fails);
    // A refusal ends here, before the bag is touched or the event posted.
    if (!answer || !answer->ok()) return showErrorTips(answer ? answer->ret : RetCode::OK);

    // Stored before the event goes out, so that its listeners can read the new state from the bag.
    for (const char* key : itemKeys) storeItem(answer->body, key);
    post(done);
}

void StrengthModule::receiveCombineData(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    // Unlike in storeAndTell(), the event precedes the changes to bag and balance. A listener
    // should use the gem it is handed and not look for it in the bag.
    post(Event::WorkshopGemCombined, PropMes::create(json::member(*answer, "new_item")));
    for (const auto& record : json::elements(*answer, "del_item"))
        EquipmentsBagModule::getInstance()->addNewEquip(record);
    // Follows the "del_item" records, so if both name the same place, the new gem is written last.
    storeItem(*answer, "new_item");
    storeNewBalance(*answer);
}
