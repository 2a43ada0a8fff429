#pragma once

#include <string>

#include "base/Json.h"
#include "engine/core/Object.h"

// Two JSON tools in one engine object: a value that is filled key by key, and a parsed text that is read key by key.
class JsonPackage : public engine::Object {
public:
    static JsonPackage* create();

    void setKeyIntValue(const std::string& key, int value) { m_built[key] = value; }
    void setKeyFloatValue(const std::string& key, float value) { m_built[key] = value; }
    void setKeyStringValue(const std::string& key, const std::string& value) { m_built[key] = value; }
    void setKeyJsonValue(const std::string& key, json::Value value) { m_built[key] = std::move(value); }
    std::string getJsonString() const { return json::write(m_built); }

    void setJson(std::string_view text);
    int getIntValue(std::string_view key) const { return json::getInt(m_parsed, key); }
    float getFloatValue(std::string_view key) const { return json::getFloat(m_parsed, key); }
    std::string getStringValue(std::string_view key) const { return json::getString(m_parsed, key); }
    // Null when there is no such item; valid until the next setJson().
    const json::Value* getJsonValue(std::string_view key) const;

private:
    json::Value m_built;
    json::Value m_parsed;
};
