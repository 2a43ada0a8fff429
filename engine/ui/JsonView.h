#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

namespace Json {
class Value;
}

namespace engine::ui {

/// Reads a value of a layout or font file. Whatever is absent, or of the wrong type, gives the fallback.
class JsonView {
public:
    /// The file's top object; null, with a warning, when it is missing or damaged.
    static std::shared_ptr<const Json::Value> parseFile(const std::string& path);

    explicit JsonView(const Json::Value& value) : m_value(&value) {}

    JsonView operator[](const std::string& key) const;
    JsonView at(int index) const;
    std::vector<JsonView> elements() const;
    std::vector<std::string> keys() const;

    explicit operator bool() const;
    bool isText() const;
    bool flag(bool fallback = false) const;
    float number(float fallback = 0) const;
    int integer(int fallback = 0) const;
    std::string text(const std::string& fallback = {}) const;
    Vec2 point(Vec2 fallback = {}) const;
    Size size() const;
    /// "#rrggbb" or "#rrggbbaa".
    std::optional<Color4> color() const;

private:
    const Json::Value* m_value;
};

}  // namespace engine::ui
