/*
 * Creates the records of rewards and scripted activities and fills them from the entries of a
 * server answer; each is made first and read in by a separate initWithJson call.
 */
#include "features/shop/model/ActivityRecords.h"

#include "base/Json.h"

AwardState* AwardState::create() {
    return engine::make<AwardState>();
}

void AwardState::initWithJson(const Json::Value& record) {
    m_pos = json::getUInt(record, "pos");
    m_awardId = json::getUInt(record, "id");
    m_canRecv = json::getBool(record, "can_recv");
    m_recved = json::getBool(record, "recved");
}

LuaActivity* LuaActivity::create() {
    return engine::make<LuaActivity>();
}

void LuaActivity::initWithJson(const Json::Value& record) {
    m_campaignId = json::getInt(record, "campaign_id");
    m_luaPath = json::getString(record, "lua_path");
    m_iconPath = json::getString(record, "icon_path");
    m_enable = json::getBool(record, "enable");
    // An activity that arrives disabled does not start out as new.
    m_isNew = m_enable;
}
