#pragma once

#include <string>
#include <vector>

#include "data/tables/BaseConfigManager.h"
#include "data/tables/IdTable.h"

/// What "para1" of a rule means. Any other value stands for "that level, or the VIP level of triple speed".
enum class UnlockCondition : int { Level = 1, Mission, Guide };

/// When a feature opens, and what is shown then.
struct FunctionUnlockConfig {
    int ID = 0;
    UnlockCondition conditionType{};
    int para1 = 0;
    int para2 = 0;
    int showPerformanceID = 0;  ///< the guide for the first visit
    std::string unlockText1;
    std::string unlockText2;
    std::string unlockIcon;
    std::string unlockTitle;
    bool noAlert = false;
    int unlockToGuideID = 0;  ///< the guide after the unlock pop-up
    std::string lockedAlert;

    /// Not from the file: the unlock rules note here that they have seen the feature open.
    mutable bool m_alreadyUnlock = false;
};

class FunctionUnlockConfigManager : public ConfigManager<FunctionUnlockConfigManager> {
public:
    void loadingConfig() override;

    const FunctionUnlockConfig* getConfigByID(int id) const { return m_features.find(id); }
    const IdTable<FunctionUnlockConfig>& getAllConfigDictionary() const { return m_features; }
    std::vector<const FunctionUnlockConfig*> getAllConfigs() const { return m_features.pointers(); }

private:
    IdTable<FunctionUnlockConfig> m_features;
};
