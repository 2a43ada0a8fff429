#pragma once

#include <json/value.h>

#include <string>
#include <vector>

#include "engine/core/RefPtr.h"

// One entry of the level, sign-in or login rewards.
class AwardState : public engine::Object {
public:
    static AwardState* create();
    void initWithJson(const Json::Value& record);

    bool isClaimable() const { return m_canRecv && !m_recved; }

    unsigned m_pos = 0;
    unsigned m_awardId = 0;  // of the record in the activity reward table
    bool m_canRecv = false;  // the player has reached it
    bool m_recved = false;
};

using AwardStates = std::vector<engine::RefPtr<AwardState>>;

// An activity that the server defines and a script shows. Its paths are relative to "res/lua_script/".
class LuaActivity : public engine::Object {
public:
    static LuaActivity* create();
    void initWithJson(const Json::Value& record);

    int m_campaignId = 0;
    std::string m_luaPath;
    std::string m_iconPath;
    bool m_enable = false;
    bool m_isNew = false;  // until the player opens it
};

using LuaActivities = std::vector<engine::RefPtr<LuaActivity>>;
