#pragma once

#include <string>

#include "base/Singleton.h"

/// Hands a scripted battle to the battle module. A file that is missing changes nothing.
class CustomizationBattleConfigManager : public Singleton<CustomizationBattleConfigManager> {
public:
    /// The battle of that name under "res/Config/CustomizationBattleConfig/".
    void loadingConfig(const std::string& name);
    /// The battle that opens the story.
    void loadingConfig();
};
