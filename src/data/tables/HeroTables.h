#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/CurrencyType.h"
#include "data/tables/BaseConfigManager.h"
#include "data/tables/IdTable.h"

// The tables of a hero's progress: levels, love, evolution, links, research and alchemy.

struct HeroLevelConfig {
    int level = 0;
    std::uint64_t needExp = 0;       ///< to the next level
    std::uint64_t haveTotalExp = 0;  ///< at which this level starts
    int expOffer = 0;
};

class HeroLevelConfigManager : public ConfigManager<HeroLevelConfigManager> {
public:
    void loadingConfig() override;

    const HeroLevelConfig* getHeroLevelConfigByLevel(int level) const { return m_levels.find(level); }
    int getLevelByTotalEXP(std::uint64_t totalExp) const;
    int getMaxLevel() const { return m_maxLevel; }

private:
    IdTable<HeroLevelConfig> m_levels;
    int m_maxLevel = 0;
};

struct HeroLoveLevelConfig {
    int level = 0;
    int LoveNeedExp = 0;
    std::uint64_t LoveHaveTotalExp = 0;
};

class HeroLoveLevelConfigManager : public ConfigManager<HeroLoveLevelConfigManager> {
public:
    void loadingConfig() override;
    void removeAllConfig() { m_levels.clear(); }

    const HeroLoveLevelConfig* getHeroLoveLevelConfigByLevel(int level) const { return m_levels.find(level); }
    int getLoveLevelByTotalEXP(std::uint64_t totalExp) const;
    int getMaxLovelLevel() const { return m_maxLevel; }

private:
    IdTable<HeroLoveLevelConfig> m_levels;
    int m_maxLevel = 0;
};

struct EvolutionItem {
    int itemType = 0;
    int itemID = 0;
    int itemNum = 0;
};

/// One step of an evolution path.
struct HeroEvolutionLevelConfig {
    int level = 0;
    int needLevel = 0;
    int topLevel = 0;  ///< the hero's level cap after this step
    int propertyId = 0;
    CurrencyType currencyType = CURRENCY_TYPE_NONE;
    int cost = 0;
    CurrencyType unevoCurrencyType = CURRENCY_TYPE_NONE;
    int unevoCost = 0;
    int unlockSkillPos = 0;
    std::vector<EvolutionItem> needItems;
};

struct HeroEvolutionConfig {
    std::vector<HeroEvolutionLevelConfig> evolutionLevels;

    int stepCount() const { return static_cast<int>(evolutionLevels.size()); }
    /// The steps that a hero must have taken to reach the level; -1 beyond the last step's cap.
    int getNeedEvoLevelByUpLevel(int heroLevel) const;
};

class HeroEvolutionConfigManager : public ConfigManager<HeroEvolutionConfigManager> {
public:
    void loadingConfig() override;

    const HeroEvolutionConfig* getHeroEvolutionConfig(int quality, int career) const {
        return m_byQuality.orBlank(quality).find(career);
    }
    const HeroEvolutionConfig* getHeroEvolutionConfigByHeroID(int heroId) const;

private:
    IdTable<IdTable<HeroEvolutionConfig>> m_byQuality;
};

struct HeroLinkAdditional {
    std::string description;
    int linkPropertyId = 0;
    int linkSkillId = 0;
};

/// The bonuses that a hero gains from the heroes linked to it.
struct HeroLinkConfig {
    int id = 0;
    std::string title;
    std::vector<HeroLinkAdditional> linkAdditionals;
    std::vector<int> requireLinkHeroes;
};

class HeroLinkConfigManager : public ConfigManager<HeroLinkConfigManager> {
public:
    void loadingConfig() override;

    const HeroLinkConfig* getHeroLinkConfigByHeroID(int heroId) const { return m_links.find(heroId); }
    /// The heroes that have this one in one of their two link places.
    std::vector<int> getCanLinkedHeroIDs(int heroId) const;

private:
    IdTable<HeroLinkConfig> m_links;
};

struct HeroResearchExpCostItem {
    int itemID = 0;
    int itemNum = 0;
};

/// A way to turn gold and items into hero experience.
struct HeroResearchExpConfig {
    int ID = 0;
    int gainEXP = 0;
    int costGold = 0;
    std::vector<HeroResearchExpCostItem> costItems;
};

class HeroResearchExpConfigManager : public ConfigManager<HeroResearchExpConfigManager> {
public:
    void loadingConfig() override;

    const HeroResearchExpConfig* getConfigByID(int id) const { return m_options.find(id); }
    /// In id order, from 1.
    std::vector<const HeroResearchExpConfig*> getAllConfigs() const;
    int getMaxID() const { return m_maxId; }

private:
    IdTable<HeroResearchExpConfig> m_options;
    int m_maxId = 0;
};

using HeroAlchemyCostItem = EvolutionItem;

/// What it costs to turn a hero into another, and which it can become.
struct HeroAlchemyConfig {
    int ID = 0;
    CurrencyType costCurrency = CURRENCY_TYPE_NONE;
    int costValue = 0;
    std::vector<HeroAlchemyCostItem> costItems;
    std::vector<int> toHeroes;
};

class HeroAlchemyConfigManager : public ConfigManager<HeroAlchemyConfigManager> {
public:
    void loadingConfig() override;
    void freeConfig() { m_recipes.clear(); }

    const HeroAlchemyConfig* getConfigByHeroID(int heroId) const { return m_recipes.find(heroId); }

private:
    IdTable<HeroAlchemyConfig> m_recipes;
};
