/*
 * Reads and writes the content of one hole as a slot number and a gem id, where the id 0 means an
 * empty hole.
 */
#include "data/items/PropGem.h"

#include "base/Json.h"
#include "data/tables/EquipmentsConfigManager.h"

PropGem* PropGem::create() {
    return engine::make<PropGem>();
}

PropGem* PropGem::create(const Json::Value& value) {
    PropGem* gem = create();
    gem->initWithJson(value);
    return gem;
}

bool PropGem::initWithJson(const Json::Value& value) {
    m_id = json::getInt(value, "diamond");
    slot = json::getInt(value, "slot");
    // An empty hole holds nothing, whatever a table has stored under 0.
    const auto* config = m_id == 0 ? nullptr : EquipmentsConfigManager::getInstance()->getConfigByID(m_id);
    if (config) {
        m_colorType = config->quality;
        m_name = config->name;
    }
    // The JSON has no count. An empty hole gets 1 as well, so test the id, not the count, to see
    // whether a gem is set.
    m_num = 1;
    return true;
}

Json::Value PropGem::getJsonData() const {
    return json::object({{"slot", slot}, {"diamond", m_id}});
}
