#pragma once

#include <json/value.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Readers for JSON that comes from outside: answers, tables and scripts. None of them throws. A missing key, a wrong
// type or a number out of range gives the fallback. Numbers and booleans convert into each other; text converts only
// into 64-bit integers, which travel as decimal text.
namespace json {

using Value = Json::Value;

std::optional<Value> parse(std::string_view text);
// Whether the text holds at most `most` values and member names, counted by its commas, colons and opening brackets
// outside strings: one pass without memory, which bounds what parsing text from outside can cost. It does not check
// that the text is JSON.
bool holdsAtMost(std::string_view text, std::size_t most);
// Several lines, indented by three spaces, ending with a newline.
std::string write(const Value& value);

// The member or element, or a null value when there is none.
const Value& member(const Value& object, std::string_view key);
const Value& at(const Value& array, int index);
// Whether the member is there and is not null.
bool has(const Value& object, std::string_view key);
// The number of elements; 0 for anything but an array.
int size(const Value& array);
// The member names in sorted order; none for anything but an object.
std::vector<std::string> keys(const Value& object);

// For range-for: the array itself, or an empty one for anything else.
const Value& elements(const Value& array);
const Value& elements(const Value& object, std::string_view key);

int asInt(const Value& value, int fallback = 0);
unsigned asUInt(const Value& value, unsigned fallback = 0);
std::int64_t asInt64(const Value& value, std::int64_t fallback = 0);
std::uint64_t asUInt64(const Value& value, std::uint64_t fallback = 0);
bool asBool(const Value& value, bool fallback = false);
float asFloat(const Value& value, float fallback = 0);
double asDouble(const Value& value, double fallback = 0);
std::string asString(const Value& value, std::string_view fallback = {});
std::vector<int> asInts(const Value& array);
std::vector<std::string> asStrings(const Value& array);

int getInt(const Value& object, std::string_view key, int fallback = 0);
unsigned getUInt(const Value& object, std::string_view key, unsigned fallback = 0);
std::int64_t getInt64(const Value& object, std::string_view key, std::int64_t fallback = 0);
std::uint64_t getUInt64(const Value& object, std::string_view key, std::uint64_t fallback = 0);
bool getBool(const Value& object, std::string_view key, bool fallback = false);
float getFloat(const Value& object, std::string_view key, float fallback = 0);
double getDouble(const Value& object, std::string_view key, double fallback = 0);
std::string getString(const Value& object, std::string_view key, std::string_view fallback = {});
std::vector<int> getInts(const Value& object, std::string_view key);
std::vector<std::string> getStrings(const Value& object, std::string_view key);

// A 64-bit value in the form in which it travels: decimal text.
Value decimal(std::uint64_t value);

struct Field {
    std::string_view key;
    Value value;
};

// Builds a request body: json::object({{"mail_id", id}, {"type", 2}}).
Value object(std::initializer_list<Field> fields = {});

template <class Range>
Value array(const Range& values) {
    Value result(Json::arrayValue);
    for (const auto& value : values) result.append(value);
    return result;
}

}  // namespace json
