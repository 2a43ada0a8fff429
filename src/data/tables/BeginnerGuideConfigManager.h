#pragma once

#include <string>
#include <vector>

#include "data/tables/BaseConfigManager.h"
#include "engine/render/Geometry.h"

struct BeginnerGuideStep {
    int finishNotification = 0;
    bool showInfoBoard = false;
    std::string infoBoardText;
    engine::Vec2 infoBoardPosition;
    bool darkScreen = false;
    engine::Rect touchRect;
    int heroIDforImage = 0;
    engine::Vec2 infoImagePosition;
    std::string animName;  ///< of the hand
    int enterSendNotification = 0;
    int endSendNotification = 0;
    std::string sound;

    // What differs on the tall design size.
    int touchOffsetY_1136 = 0;
    int touchAddH_1136 = 0;
    std::string animName_1136;
    int animOffsetY_1136 = 0;
};

struct BeginnerGuideConfig {
    int ID = 0;
    int triggeringNotification = 0;
    std::vector<BeginnerGuideStep> guideSteps;  ///< never empty
    bool doneMustWhenFinish = false;            ///< reported as done only at its end
};

class BeginnerGuideConfigManager : public ConfigManager<BeginnerGuideConfigManager> {
public:
    /// Does nothing once there are guides: a running guide keeps pointing at its record.
    void loadingConfig() override;

    const std::vector<BeginnerGuideConfig>& getConfigArrary() const { return m_guides; }
    const BeginnerGuideConfig* getConfigByID(int id) const;
    const BeginnerGuideConfig* getConfigByNotificationId(int notification) const;

private:
    std::vector<BeginnerGuideConfig> m_guides;
};
