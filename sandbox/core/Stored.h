/*
 * Converts structs to JSON and back without code for each of them. STORED writes a visitStored()
 * that passes the member names as one string, followed by the members, and save() and load()
 * choose a branch by type and call themselves for what is inside. Names and members are paired by
 * position alone. The names are the keys of a save, so load() no longer finds the value of a
 * member that was renamed.
 */
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "base/Json.h"

// Names the members of a struct that outlive the server. They may be numbers, enums, strings, json::Value, other
// STORED structs, and optionals, vectors, arrays, sets and maps of those. A member that a save lacks keeps its default.
#define STORED(...)                       \
    void visitStored(auto&& visit) {      \
        visit(#__VA_ARGS__, __VA_ARGS__); \
    }

// The same for a struct that is a document of its own, reached with state<T>() or today<T>().
#define STORED_AS(name, ...)                          \
    static constexpr const char* documentName = name; \
    STORED(__VA_ARGS__)

namespace sandbox::stored {

// "a, m_b" gives "a" and "b".
std::vector<std::string> splitNames(std::string_view list);

template <class T>
concept Record = requires(T record) {
    // Recognises a STORED struct by handing it a visitor that accepts anything.
    record.visitStored([](auto&&...) {});
};
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept Optional = requires(T value) {
    value.has_value();
};
template <class T>
concept FixedArray = requires {
    std::tuple_size<T>::value;
};

template <class T>
json::Value save(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        // Saved as a number, so renumbering an enum changes what older saves mean.
        return static_cast<int>(value);
    } else if constexpr (std::is_convertible_v<T, json::Value>) {
        return value;
    } else if constexpr (Record<T>) {
        json::Value object(Json::objectValue);
        // visitStored() is not const, but this visitor takes the members as const and changes
        // none.
        const_cast<T&>(value).visitStored([&](const char* list, const auto&... members) {
            // Split once for each T, as every instantiation has a lambda and a static of its own.
            // The fold below runs from left to right, which keeps names and members in step.
            static const auto names = splitNames(list);
            auto name = names.begin();
            ((object[*name++] = save(members)), ...);
        });
        return object;
    } else if constexpr (Optional<T>) {
        return value ? save(*value) : json::Value();
    } else if constexpr (Map<T>) {
        json::Value object(Json::objectValue);
        // JSON keys are text, so a key of 7 is saved as "7". This needs keys that are numbers,
        // enums or strings.
        for (const auto& [key, element] : value) object[save(key).asString()] = save(element);
        return object;
    } else {
        json::Value array(Json::arrayValue);
        for (const auto& element : value) array.append(save(element));
        return array;
    }
}

template <class T>
void load(const json::Value& source, T& value) {
    if constexpr (std::is_same_v<T, json::Value>) {
        value = source;
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json::asString(source);
    } else if constexpr (std::is_same_v<T, bool>) {
        // Tested before the unsigned branch, which would take bool as well.
        value = json::asBool(source);
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(json::asDouble(source));
    } else if constexpr (std::is_unsigned_v<T>) {
        value = static_cast<T>(json::asUInt64(source));
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        value = static_cast<T>(json::asInt64(source));
    } else if constexpr (Record<T>) {
        value.visitStored([&](const char* list, auto&... members) {
            static const auto names = splitNames(list);
            auto name = names.begin();
            const auto loadMember = [&](auto& member) {
                // A member that the save lacks is left untouched, but the name must still advance,
                // or the members after it would read the wrong keys.
                if (source.isObject() && source.isMember(*name)) load(source[*name], member);
                ++name;
            };
            (loadMember(members), ...);
        });
    } else if constexpr (Optional<T>) {
        value.reset();
        // Null is how save() writes an empty optional.
        if (!source.isNull()) load(source, value.emplace());
    } else if constexpr (Map<T>) {
        value.clear();
        for (const auto& name : json::keys(source)) {
            typename T::key_type key{};
            load(name, key);
            // The element is created with its defaults first, and its members that the save lacks
            // keep them.
            load(source[name], value[key]);
        }
    } else if constexpr (FixedArray<T>) {
        // Has a branch of its own because std::array has neither clear() nor insert(). Saved
        // entries beyond its size are ignored.
        int index = 0;
        for (auto& element : value) load(json::at(source, index++), element);
    } else {
        value.clear();
        for (const auto& entry : json::elements(source)) {
            typename T::value_type element{};
            load(entry, element);
            // Inserting at the end suits vectors and sets alike: a vector keeps the order, while a
            // set takes the position as a hint and drops repeats.
            value.insert(value.end(), std::move(element));
        }
    }
}

}  // namespace sandbox::stored
