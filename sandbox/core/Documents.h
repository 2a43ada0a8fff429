#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "sandbox/core/Stored.h"

namespace sandbox {

// What the features remember, one named document each. A document is read into its struct on first use.
class Documents {
public:
    template <class T>
    T& get(const std::string& name) const {
        auto& document = m_open[name];
        if (!document) {
            auto typed = std::make_unique<Typed<T>>();
            if (json::has(m_saved, name)) stored::load(m_saved[name], typed->value);
            document = std::move(typed);
        }
        return dynamic_cast<Typed<T>&>(*document).value;  // throws when two structs claim one name
    }

    json::Value save() const;
    void load(const json::Value& saved);
    void clear() { load(json::Value()); }

private:
    struct Document {
        virtual ~Document() = default;
        virtual json::Value save() const = 0;
    };

    template <class T>
    struct Typed : Document {
        json::Value save() const override { return stored::save(value); }
        T value{};
    };

    json::Value m_saved{Json::objectValue};
    mutable std::map<std::string, std::unique_ptr<Document>> m_open;
};

}  // namespace sandbox
