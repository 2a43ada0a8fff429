/*
 * Builds the hole and gem requests, and writes items, remainders and balances from answers into
 * the bag and the user's data. The request functions change nothing locally; the state moves only
 * when a caller hands an answer to one of the store functions.
 */
#include "features/equipment/model/ItemRequests.h"

#include "base/VNAnalyze.h"
#include "data/player/UserInfo.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "net/Net.h"

void requestHole(const PropMes* equipment) {
    sendRequest(Command::PunchHole, json::object({{"src_item", equipment->getJsonData()}}));
}

void requestGemSetting(const PropMes* equipment, int hole, const PropMes* gem) {
    sendRequest(
        Command::SetGem,
        json::object({{"src_item", equipment->getJsonData()}, {"slot_pos", hole}, {"diamond", gem->getJsonData()}}));
}

void requestGemRemoval(const PropMes* equipment, int hole) {
    sendRequest(Command::RemoveGem, json::object({{"src_item", equipment->getJsonData()}, {"slot_pos", hole}}));
}

json::Value recordsOf(std::initializer_list<const PropMes*> items) {
    // A default JSON value is null and turns into an array at the first append, so null arguments
    // leave no gaps in the list.
    json::Value records;
    for (const PropMes* item : items) {
        if (item) records.append(item->getJsonData());
    }
    return records;
}

void storeItem(const json::Value& answer, const char* key) {
    if (json::has(answer, key)) EquipmentsBagModule::getInstance()->addNewEquip(answer[key]);
}

void storeRemainder(const json::Value& record) {
    // Anything but an object is skipped, with neither a report nor a change to the bag.
    if (!record.isObject()) return;

    auto* bag = EquipmentsBagModule::getInstance();
    PropMes* left = PropMes::create(record);
    // The old stack has to be read before addNewEquip() below stores the new one. A stack of 10
    // that comes back as 7 is reported as 3 used.
    const PropMes* used = ItemMinus<PropMes>(bag->getPropByPos(left->place), left);
    if (used->getNum() > 0) VNAnalyze::use(std::to_string(used->getId()), used->getNum(), 0);
    bag->addNewEquip(left);
}

void storeNewBalance(const json::Value& answer) {
    const auto currency = static_cast<CurrencyType>(json::getInt(answer, "currency"));
    UserInfo::getInstance()->setCost(currency, json::getInt64(answer, "cur_val"));
}
