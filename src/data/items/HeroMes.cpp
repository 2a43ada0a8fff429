/*
 * Reads a hero card's id and count from JSON and takes its quality and name from the hero table.
 */
#include "data/items/HeroMes.h"

#include "base/Json.h"
#include "data/tables/HeroConfigManager.h"

HeroMes* HeroMes::create() {
    return engine::make<HeroMes>();
}

HeroMes* HeroMes::create(const Json::Value& value) {
    HeroMes* card = create();
    card->initWithJson(value);
    return card;
}

bool HeroMes::initWithJson(const Json::Value& value) {
    m_id = json::getInt(value, "id");
    m_num = json::getInt(value, "overlap_count");
    // An id without a table row is no failure: a new card then keeps quality 1 and no name.
    if (const auto* config = HeroConfigManager::getInstance()->getConfigByHeroID(m_id)) {
        m_colorType = config->quality;
        m_name = config->name;
    }
    return true;
}

// Quality and name are left out because initWithJson() finds them again from the id.
Json::Value HeroMes::getJsonData() const {
    return json::object({{"id", m_id}, {"overlap_count", m_num}});
}
