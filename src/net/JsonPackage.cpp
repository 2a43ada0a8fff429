/*
 * Parses a text and looks keys up in it; a text that fails to parse leaves null, not the earlier
 * value.
 */
#include "net/JsonPackage.h"

#include "engine/core/RefPtr.h"

JsonPackage* JsonPackage::create() {
    return engine::make<JsonPackage>();
}

void JsonPackage::setJson(std::string_view text) {
    m_parsed = json::parse(text).value_or(json::Value());
}

const json::Value* JsonPackage::getJsonValue(std::string_view key) const {
    return m_parsed.isObject() ? m_parsed.find(key.data(), key.data() + key.size()) : nullptr;
}
