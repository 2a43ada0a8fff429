#pragma once

#include <string>

#include "data/tables/BaseConfigManager.h"
#include "data/tables/IdTable.h"

struct FeedHeroConfig {
    int heroID = 0;
    int quality = 0;
    bool canFeed = false;
    float expCoefficient = 0;
    IdTable<int> addAbility;  ///< the attribute that each love level of a round of ten raises
};

/// Which heroes can be fed, and what their love brings.
class FeedHeroConfigManager : public ConfigManager<FeedHeroConfigManager> {
public:
    void loadingConfig() override;
    void removeAllConfig() { m_heroes.clear(); }

    const IdTable<FeedHeroConfig>& getConfigDict() const { return m_heroes; }
    int getPropertyID(int heroId, int loveLevel) const;
    /// What a love level adds to that attribute number, for a hero of that quality.
    int getPropertyValue(int quality, int loveLevel, int attributeNumber) const;

    /// Love experience comes from HeroLoveLevelConfigManager; this table has none.
    int getNextLevelNeedExp(int /*level*/) const { return 0; }
    int getNowLevelTotalExp(int /*level*/) const { return 0; }

private:
    IdTable<FeedHeroConfig> m_heroes;
};

/// A milestone of the love of all heroes together.
struct FeedAchievementConfig {
    int level = 0;
    int needLoveNum = 0;
    std::string imageName;
    std::string addAbilityText;
    std::string addAbilityNum;
};

class FeedAchievementConfigManager : public ConfigManager<FeedAchievementConfigManager> {
public:
    void loadingConfig() override;
    void removeAllConfig() { m_milestones.clear(); }

    const IdTable<FeedAchievementConfig>& getConfigDict() const { return m_milestones; }
    /// The milestone being worked toward; the last one once all are reached.
    int getNowLevel(int love) const;

private:
    IdTable<FeedAchievementConfig> m_milestones;
};
