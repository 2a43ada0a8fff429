/*
 * Holds the state of one bag item and turns it to and from the server's JSON. Reading takes the
 * item's own numbers from the answer, then looks up its type, name, quality and description by id
 * in the equipment table, and last rebuilds the list of gems. Writing sends the numbers and gems
 * back, but none of the looked-up values.
 */
#include "data/items/PropMes.h"

#include "base/Json.h"
#include "data/items/PiecesMes.h"
#include "data/tables/EquipmentsConfigManager.h"

PropMes* PropMes::create() {
    return engine::make<PropMes>();
}

PropMes* PropMes::create(const Json::Value& value) {
    PropMes* item = create();
    item->initWithJson(value);
    return item;
}

// A new item starts with kGemHoles blank gems, so getGem(0) to getGem(2) are not null even before
// any JSON is read.
PropMes::PropMes() {
    for (int hole = 0; hole < kGemHoles; ++hole) m_gems.push_back(PropGem::create({}));
}

bool PropMes::initWithJson(const Json::Value& value) {
    place = json::getInt(value, "pos");
    randomFactor = json::getUInt(value, "random_factor");
    m_id = json::getInt(value, "id");
    m_num = json::getInt(value, "overlap_count");
    level = json::getInt(value, "level");
    // Duration and up_level fall back to the values the item already holds when their keys are
    // missing.
    duration = json::getUInt(value, "duration", duration);
    up_level = json::getUInt(value, "up_level", up_level);
    exp = json::getInt64(value, "exp");
    // Must follow the reading of m_id, the key of every lookup in there.
    readTables();

    // Drops the constructor's blank gems, or the server's would be appended behind them. If two
    // gems are sent, getGem(2) is null from here on.
    m_gems.clear();
    for (const auto& gem : json::elements(value, "embed_diamond")) m_gems.push_back(PropGem::create(gem));
    return true;
}

void PropMes::readTables() {
    const auto* items = EquipmentsConfigManager::getInstance();
    type = static_cast<ItemType>(items->getEquipTypeByID(m_id));
    m_name = items->getNameByID(m_id);
    m_colorType = items->getQualityByID(m_id);
    m_descrip = items->getDescriptionByID(m_id);

    // A fragment takes its name and quality from PiecesMes instead, while type and description
    // stay those of the equipment table. Only the id is needed to build that temporary record.
    if (isFragment()) {
        const auto* fragment = PiecesMes::create(json::object({{"id", m_id}}));
        m_name = fragment->getName();
        m_colorType = fragment->getColorType();
    }
}

// Blank gems fill the list up to kGemHoles: an item holding one gem is written with two blanks
// behind it. A longer list goes out whole.
Json::Value PropMes::getJsonData() const {
    Json::Value gems(Json::arrayValue);
    for (const auto& gem : m_gems) gems.append(gem->getJsonData());
    while (gems.size() < kGemHoles) gems.append(PropGem().getJsonData());

    return json::object({{"pos", place},
                         {"random_factor", randomFactor},
                         {"id", m_id},
                         {"overlap_count", m_num},
                         {"level", level},
                         {"duration", duration},
                         {"up_level", up_level},
                         {"embed_diamond", gems},
                         {"exp", json::decimal(exp)}});
}

// The list can be shorter than kGemHoles, so the bound is its real size. A negative index gives
// null as well.
PropGem* PropMes::getGem(int index) const {
    return index >= 0 && index < std::ssize(m_gems) ? m_gems[index].get() : nullptr;
}

AbilityType PropMes::getAbilityType() const {
    return EquipmentsConfigManager::getInstance()->getAbilityType(m_id);
}

bool PropMes::isFragment() const {
    const AbilityType ability = getAbilityType();
    return ability == AbilityType::ItemFragment || ability == AbilityType::HeroFragment;
}

int PropMes::countPunchedHoles() const {
    int count = 0;
    for (const auto& gem : m_gems) count += gem->isPunched();
    return count;
}
