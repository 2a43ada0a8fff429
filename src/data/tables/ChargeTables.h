#pragma once

#include <string>
#include <vector>

#include "data/tables/BaseConfigManager.h"
#include "data/tables/IdTable.h"

/// A product of the store channel.
struct ChargeConfig {
    int ID = 0;
    int price = 0;
    int diamond = 0;
    std::string name;
    std::string iconImage;
    std::string iapID;  ///< the store's own id for it
    int monthCard = 0;
};

class ChargeConfigManager : public ConfigManager<ChargeConfigManager> {
public:
    void loadingConfig() override;

    const std::vector<ChargeConfig>& getConfigArrary() const { return m_products; }
    const ChargeConfig* getConfigByID(int id) const;

private:
    std::vector<ChargeConfig> m_products;
};

struct FirstChargeAwardConfig {
    int type = 0;  ///< 0 an item, 1 a hero
    int ID = 0;
    int num = 0;

    bool isHero() const { return type == 1; }
};

/// The gift that goes with each VIP number.
class FirstChargeAwardConfigManager : public ConfigManager<FirstChargeAwardConfigManager> {
public:
    using Awards = std::vector<FirstChargeAwardConfig>;

    void loadingConfig() override;

    const Awards* getConfigArrayByVIPNum(int vipNumber) const { return m_byVipNumber.find(vipNumber); }
    /// The awards that belong to no VIP number; the file has none.
    Awards getConfigArrary() const { return {}; }

private:
    IdTable<Awards> m_byVipNumber;
};
