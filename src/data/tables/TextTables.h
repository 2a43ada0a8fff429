#pragma once

#include <string>
#include <vector>

#include "data/tables/BaseConfigManager.h"
#include "data/tables/IdTable.h"
#include "engine/render/Color.h"

struct HelpInfoConfig {
    int id = 0;
    std::string infoText;
};

class HelpInfoConfigManager : public ConfigManager<HelpInfoConfigManager> {
public:
    void loadingConfig() override;

    std::vector<const HelpInfoConfig*> getAllConfigs() const { return m_texts.pointers(); }

private:
    IdTable<HelpInfoConfig> m_texts;
};

struct BattleFailPromptConfig {
    int ID = 0;
    std::string describe;
};

/// The advice shown after a defeat. Ids 0 to 9 are general.
class BattleFailPromptConfigManager : public ConfigManager<BattleFailPromptConfigManager> {
public:
    void loadingConfig() override;
    void removeConfig() { m_prompts.clear(); }

    /// That record, else record 0.
    const BattleFailPromptConfig* getBattleFailPromptConfigByStoryID(int id) const;
    /// That advice, else a random general one.
    std::string getDescribeByID(int id) const;

private:
    IdTable<BattleFailPromptConfig> m_prompts;
};

struct BattleWordBarrageConfig {
    std::string talkText;
    int heroPlace = 0;
};

/// The comments that float across a battle, by the place of the hero that they are about.
class BattleWordBarrageConfigManager : public ConfigManager<BattleWordBarrageConfigManager> {
public:
    using Lines = std::vector<BattleWordBarrageConfig>;

    void loadingConfig() override;
    void removeConfig() { m_byPlace.clear(); }

    const Lines* getConfigArray(int place) const { return m_byPlace.find(place); }
    const BattleWordBarrageConfig* getConfig(int place, int index) const;
    /// Both are random.
    int getTextSize() const;
    engine::Color3 getColor() const;

private:
    IdTable<Lines> m_byPlace;
};
