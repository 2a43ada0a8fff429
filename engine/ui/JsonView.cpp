/*
 * Parses a file into a shared JSON tree and reads it through light views. A view is just a pointer
 * into that tree, so the tree must outlive it. Lookups on a wrong type lead to a null value
 * instead of failing, which lets calls be chained freely and checked once, at the final read.
 */
#include "engine/ui/JsonView.h"

#include <json/json.h>

#include <charconv>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine::ui {

std::shared_ptr<const Json::Value> JsonView::parseFile(const std::string& path) {
    const std::optional<std::string> bytes = files::read(path);
    if (!bytes) return nullptr;

    auto value = std::make_shared<Json::Value>();
    std::string fault;
    try {
        const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
        const bool parsed = reader->parse(bytes->data(), bytes->data() + bytes->size(), value.get(), &fault);
        // A file that parses but has an array or a plain value at the top is refused too.
        if (parsed && value->isObject()) return value;
    } catch (const Json::Exception& error) {  // nested too deeply
        fault = error.what();
    }
    log::warn("The file \"{}\" is not a JSON object. {}", path, fault);
    return nullptr;
}

JsonView JsonView::operator[](const std::string& key) const {
    // The type is checked first because JsonCpp does not accept a key on a number or text. The
    // null value is static, so a view of it stays valid.
    return JsonView(m_value->isObject() ? (*m_value)[key] : Json::Value::nullSingleton());
}

JsonView JsonView::at(int index) const {
    return JsonView(m_value->isArray() ? (*m_value)[index] : Json::Value::nullSingleton());
}

std::vector<JsonView> JsonView::elements() const {
    std::vector<JsonView> result;
    if (!m_value->isArray()) return result;
    for (const Json::Value& element : *m_value) result.emplace_back(element);
    return result;
}

std::vector<std::string> JsonView::keys() const {
    return m_value->isObject() ? m_value->getMemberNames() : std::vector<std::string>();
}

// False for an absent key and for an explicit null; a present 0, false or "" counts as true.
JsonView::operator bool() const {
    return !m_value->isNull();
}

bool JsonView::isText() const {
    return m_value->isString();
}

bool JsonView::flag(bool fallback) const {
    return m_value->isBool() ? m_value->asBool() : fallback;
}

float JsonView::number(float fallback) const {
    return m_value->isNumeric() ? m_value->asFloat() : fallback;
}

int JsonView::integer(int fallback) const {
    // A whole number written as 3.0 is accepted, while 3.5 gives the fallback.
    return m_value->isInt() ? m_value->asInt() : fallback;
}

std::string JsonView::text(const std::string& fallback) const {
    return isText() ? m_value->asString() : fallback;
}

Vec2 JsonView::point(Vec2 fallback) const {
    // The coordinates fall back separately: [5] with the fallback (1, 2) gives (5, 2).
    return {at(0).number(fallback.x), at(1).number(fallback.y)};
}

Size JsonView::size() const {
    return {at(0).number(), at(1).number()};
}

std::optional<Color4> JsonView::color() const {
    std::string hex = text();
    // Six digits mean an opaque colour.
    if (hex.size() == 7) hex += "ff";
    if (hex.size() != 9 || hex[0] != '#') return std::nullopt;

    std::uint32_t rgba = 0;
    const char* end = hex.data() + hex.size();
    // Stopping before the end means that a character was not a hex digit.
    if (std::from_chars(hex.data() + 1, end, rgba, 16).ptr != end) return std::nullopt;
    // "#11223380" splits into the colour 0x112233 and the alpha 128.
    return Color4(Color3::fromHex(static_cast<int>(rgba >> 8)), static_cast<int>(rgba & 0xFF));
}

}  // namespace engine::ui
