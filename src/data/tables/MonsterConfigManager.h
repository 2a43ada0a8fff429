/*
 * Holds the monsters by ID and answers questions about single fields without making the caller
 * check for a missing record.
 */
#pragma once

#include <string>

#include "data/tables/BaseConfigManager.h"
#include "data/tables/IdTable.h"
#include "engine/render/Geometry.h"

struct MonsterConfig {
    int ID = 0;
    int quality = 0;
    std::string name;
    std::string headImage;  ///< under "res/BossHead/"
    std::string cardImage;  ///< under "res/CardImage/Card/"
    std::string rating;
    engine::Vec2 headPoint;
};

class MonsterConfigManager : public ConfigManager<MonsterConfigManager> {
public:
    void loadingConfig() override;

    const IdTable<MonsterConfig>& all() const { return m_monsters; }
    // Null for an unknown ID, unlike the getters below, which then give an empty text or 0.
    const MonsterConfig* getConfigByID(int id) const { return m_monsters.find(id); }
    // For an unknown ID the reference is to the table's static blank record, so it does not
    // dangle.
    const std::string& getNameByID(int id) const { return m_monsters.orBlank(id).name; }
    const std::string& getHeadNameByID(int id) const { return m_monsters.orBlank(id).headImage; }
    const std::string& getCardImageNameByID(int id) const { return m_monsters.orBlank(id).cardImage; }
    int getQualityByID(int id) const { return m_monsters.orBlank(id).quality; }

private:
    IdTable<MonsterConfig> m_monsters;
};
