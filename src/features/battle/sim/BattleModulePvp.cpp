// Attacks on the player, and the reward of a fight between players.

#include <algorithm>

#include "base/Answer.h"
#include "data/items/PropMes.h"
#include "features/battle/sim/BattleModule.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "net/Net.h"

namespace {

constexpr int kPvpAwardCount = 4;

// Ids from 2^63 up come out negative: 18446744073709551615 gives "-1". Adding and removing both go
// through here, so the texts still match.
std::string enemyEntry(std::uint64_t userID) {
    return std::to_string(static_cast<std::int64_t>(userID));
}

}  // namespace

void BattleModule::beBattledMesCall(engine::Object* payload) {
    const auto push = readAnswer(payload, MissingRet::Succeeds);
    // Setting a key on a Json value that is neither an object nor null is an error, so other
    // bodies are dropped.
    if (!push || !push->ok() || !push->body.isObject()) return;

    // Kept because m_nowBeBattledIndex moves on before the user id is read below.
    const int slot = m_nowBeBattledIndex;
    m_beBattledList[slot] = push->body;
    m_beBattledList[slot]["isNew"] = true;
    m_totalBeBattledCount = std::min(m_totalBeBattledCount + 1, kBeBattledSlots);
    // The slots form a ring. Attacks go to 0, 1 and 2; the fourth replaces slot 0 and the count
    // stays at 3.
    m_nowBeBattledIndex = (slot + 1) % kBeBattledSlots;
    post(Event::BeingBattled);
    // Grows by one for each attack, even when a slot is reused, so it can be longer than the slot
    // list.
    m_enemyArray.push_back(enemyEntry(getUserID(slot)));
}

json::Value BattleModule::getBeBattledCardValue(int index) const {
    return json::member(json::at(m_beBattledList, index), "battle_info");
}

json::Value BattleModule::getBeBattledListValue(int index) const {
    return json::member(json::at(m_beBattledList, index), "battle_record");
}

std::uint64_t BattleModule::getUserID(int index) const {
    return json::getUInt64(json::at(m_beBattledList, index), "user_id");
}

bool BattleModule::isHaveRevengeByIndex(int index) const {
    return json::getBool(json::at(m_beBattledList, index), "isHaveRevenge");
}

void BattleModule::setIsHaveRevenge(int index, bool haveRevenge) {
    // Writing through operator[] would create a missing entry, so only filled slots are accepted.
    if (index >= 0 && index < m_totalBeBattledCount) m_beBattledList[index]["isHaveRevenge"] = haveRevenge;
}

void BattleModule::removeOneEnemyByID(std::uint64_t userID) {
    // Only the first match is removed. Someone who attacked twice is still listed once afterwards.
    const auto found = std::find(m_enemyArray.begin(), m_enemyArray.end(), enemyEntry(userID));
    if (found != m_enemyArray.end()) m_enemyArray.erase(found);
}

void BattleModule::sendMesPvPRewards() {
    sendRequest(Command::PvpReward, json::object({{"pvp_type", m_pvpType}}));
}

void BattleModule::PVPRewardCall(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Succeeds);
    if (!answer) return;

    auto* bag = EquipmentsBagModule::getInstance();
    const auto& award = json::member(*answer, "award");
    m_pvpAwardArray.clear();
    bag->addNewEquip(award);
    // The award is looked up by its place, so it has to be in the bag first.
    m_pvpAward = bag->getPropByPos(json::getInt(award, "pos"));
    for (const auto& item : json::elements(*answer, "item")) m_pvpAwardArray.push_back(PropMes::create(item));
    post(Event::PvpRewardLoaded);
}

PropMes* BattleModule::getPvpAwardMes() const {
    return EquipmentsBagModule::getInstance()->getPropByPos(places::kFirstBackpackCell);
}

BattleModule::Items BattleModule::getPvpAwardArray() const {
    Items items;
    for (int cell = 0; cell < kPvpAwardCount; ++cell) {
        // Empty cells are skipped, so the result may hold fewer than four items.
        if (auto* item = EquipmentsBagModule::getInstance()->getPropByPos(places::backpackCell(0, cell))) {
            items.push_back(item);
        }
    }
    return items;
}
