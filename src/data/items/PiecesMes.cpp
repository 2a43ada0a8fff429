/*
 * Describes a fragment by what it makes. The id leads to a row of the piece table, and that row's
 * gainID to a hero or an item, whose quality and description are taken over; the name comes from
 * the piece row itself.
 */
#include "data/items/PiecesMes.h"

#include "base/Json.h"
#include "data/tables/EquipmentsConfigManager.h"
#include "data/tables/HeroConfigManager.h"
#include "data/tables/PieceCollectionConfigManager.h"

PiecesMes* PiecesMes::create() {
    return engine::make<PiecesMes>();
}

PiecesMes* PiecesMes::create(const Json::Value& value) {
    PiecesMes* fragments = create();
    fragments->initWithJson(value);
    return fragments;
}

bool PiecesMes::initWithJson(const Json::Value& value) {
    m_id = json::getInt(value, "id");
    m_num = json::getInt(value, "overlap_count");

    const auto* config = PieceCollectionConfigManager::getInstance()->getPieceConfig(m_id);
    // An unknown id still counts as success: id and count are kept, the other fields stay as they
    // were.
    if (!config) return true;

    // Generic because hero and item rows are different types that both have a quality and a
    // description.
    const auto describeAs = [this](const auto* gain) {
        if (!gain) return;
        m_colorType = gain->quality;
        m_descrip = gain->description;
    };
    m_name = config->name;
    if (config->pieceType == PieceType::Hero) {
        describeAs(HeroConfigManager::getInstance()->getConfigByHeroID(config->gainID));
    } else if (config->pieceType == PieceType::Item) {
        describeAs(EquipmentsConfigManager::getInstance()->getConfigByID(config->gainID));
    }
    return true;
}

Json::Value PiecesMes::getJsonData() const {
    return json::object({{"id", m_id}, {"overlap_count", m_num}});
}
