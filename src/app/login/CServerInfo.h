/*
 * Turns one JSON entry of the server list into an id, a state and a name. The objects are
 * reference counted, so a ServerList shares them instead of copying them.
 */
#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "base/ServerState.h"
#include "engine/core/RefPtr.h"

/// One game server of the list.
class CServerInfo : public engine::Object {
public:
    static CServerInfo* create(const json::Value& entry) { return engine::make<CServerInfo>(entry); }

    explicit CServerInfo(const json::Value& entry)
        : m_index(json::getInt(entry, "server_id")),
          m_status(static_cast<ServerState>(json::getInt(entry, "server_state"))),
          m_name(json::getString(entry, "server_name")) {}

    /// Its id, from 1.
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    ServerState getStatus() const { return m_status; }
    void setStatus(ServerState status) { m_status = status; }
    // The reference lasts as long as this object, and setName() changes the text behind it.
    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

private:
    int m_index;
    ServerState m_status;
    std::string m_name;
};

using ServerList = std::vector<engine::RefPtr<CServerInfo>>;
