/*
 * Wraps JsonCpp so that unexpected data leads to a fallback instead of an exception. parse yields
 * a document or nothing; member, at and elements then walk it, answering with JsonCpp's shared
 * null value where a key, index or type does not match. The as functions convert a single value,
 * and the get functions chain member with the matching as function, so a missing key and an
 * unsuitable value end in the same fallback. The walking functions return references into the
 * document, which must outlive them.
 */
#include "base/Json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace json {
namespace {

// JsonCpp throws when nesting goes beyond this limit, and parse turns that into an empty result.
constexpr int kMaxNesting = 200;

std::unique_ptr<Json::CharReader> makeReader() {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["allowTrailingCommas"] = false;
    builder["stackLimit"] = kMaxNesting;
    return std::unique_ptr<Json::CharReader>(builder.newCharReader());
}

template <class T, class Number>
T fit(Number number, T fallback) {
    // in_range compares the true values across signed and unsigned types, so -1 asked for as
    // unsigned gives the fallback and not 4294967295.
    return std::in_range<T>(number) ? static_cast<T>(number) : fallback;
}

template <class T>
T truncate(double number, T fallback) {
    const double whole = std::trunc(number);
    // One past the largest T, as a power of two that a double holds exactly. The maximum of a
    // 64-bit type would itself round up to this value and let it through to an undefined cast. For
    // int, 2147483647.9 is cut to 2147483647 and fits, while 2147483648.0 does not. NaN fails both
    // comparisons and gives the fallback.
    const double end = std::ldexp(1.0, std::numeric_limits<T>::digits);
    return whole >= static_cast<double>(std::numeric_limits<T>::min()) && whole < end ? static_cast<T>(whole)
                                                                                      : fallback;
}

template <class T>
T asInteger(const Value& value, T fallback) {
    switch (value.type()) {
        case Json::intValue: return fit(value.asInt64(), fallback);
        case Json::uintValue: return fit(value.asUInt64(), fallback);
        case Json::realValue: return truncate(value.asDouble(), fallback);
        case Json::booleanValue: return value.asBool() ? 1 : 0;
        default: return fallback;
    }
}

// Also accepts numbers written as text, the form that decimal() produces; other types go through
// asInteger.
template <class T>
T asWideInteger(const Value& value, T fallback) {
    const char* begin = nullptr;
    const char* end = nullptr;
    if (!value.getString(&begin, &end)) return asInteger(value, fallback);
    // Empty text counts as 0, not as the fallback.
    if (begin == end) return 0;

    T number{};
    const auto [stop, error] = std::from_chars(begin, end, number);
    // The whole text must be the number: "12a" and " 12" give the fallback, as does a number too
    // large for T or a minus sign when T is unsigned.
    return error == std::errc() && stop == end ? number : fallback;
}

bool isNumberOrBool(const Value& value) {
    return value.isNumeric() || value.isBool();
}

}  // namespace

std::optional<Value> parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    try {
        Value value;
        if (makeReader()->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
    } catch (const Json::Exception&) {
        // Nested too deeply.
    }
    return std::nullopt;
}

// Estimates the size of a document without building it, by counting the commas, colons and opening
// brackets outside strings. {"a":[1,2]} has four, so it passes with a limit of 4 and fails with 3.
// The syntax is not checked.
bool holdsAtMost(std::string_view text, std::size_t most) {
    std::size_t marks = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string.
            if (letter == '\\') ++at;
            inString = letter != '"';
        } else if (letter == '"') {
            inString = true;
        } else if (letter == ',' || letter == ':' || letter == '[' || letter == '{') {
            if (++marks > most) return false;
        }
    }
    return true;
}

std::string write(const Value& value) {
    return Json::StyledWriter().write(value);
}

const Value& member(const Value& object, std::string_view key) {
    // find neither inserts a missing key nor accepts an array or a scalar, hence the type check
    // before it.
    const Value* found = object.isObject() ? object.find(key.data(), key.data() + key.size()) : nullptr;
    return found ? *found : Value::nullSingleton();
}

const Value& at(const Value& array, int index) {
    // size is 0 for anything but an array, so this one range check covers a wrong type too.
    return index >= 0 && index < size(array) ? array[index] : Value::nullSingleton();
}

bool has(const Value& object, std::string_view key) {
    // A key whose value is an explicit null counts as absent.
    return !member(object, key).isNull();
}

int size(const Value& array) {
    return array.isArray() ? static_cast<int>(array.size()) : 0;
}

std::vector<std::string> keys(const Value& object) {
    return object.isObject() ? object.getMemberNames() : std::vector<std::string>();
}

const Value& elements(const Value& array) {
    // JsonCpp would also iterate over an object's members; null in its place makes a range-for run
    // zero times.
    return array.isArray() ? array : Value::nullSingleton();
}

const Value& elements(const Value& object, std::string_view key) {
    return elements(member(object, key));
}

int asInt(const Value& value, int fallback) {
    // Unlike the 64-bit versions, this does not read text: "5" gives the fallback here but 5 from
    // asInt64.
    return asInteger(value, fallback);
}

unsigned asUInt(const Value& value, unsigned fallback) {
    return asInteger(value, fallback);
}

std::int64_t asInt64(const Value& value, std::int64_t fallback) {
    return asWideInteger(value, fallback);
}

std::uint64_t asUInt64(const Value& value, std::uint64_t fallback) {
    return asWideInteger(value, fallback);
}

bool asBool(const Value& value, bool fallback) {
    return isNumberOrBool(value) ? value.asBool() : fallback;
}

float asFloat(const Value& value, float fallback) {
    const double number = asDouble(value, fallback);
    // Converting a double beyond float's range is undefined, so 1e39 gives the fallback; so does
    // NaN, which fails the comparison.
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : fallback;
}

double asDouble(const Value& value, double fallback) {
    return isNumberOrBool(value) ? value.asDouble() : fallback;
}

std::string asString(const Value& value, std::string_view fallback) {
    // Numbers are not turned into text: 5 gives the fallback, not "5".
    return value.isString() ? value.asString() : std::string(fallback);
}

std::vector<int> asInts(const Value& array) {
    std::vector<int> numbers;
    // An unsuitable element becomes asInt's default instead of being skipped, so positions and
    // length match the array.
    for (const auto& element : elements(array)) numbers.push_back(asInt(element));
    return numbers;
}

std::vector<std::string> asStrings(const Value& array) {
    std::vector<std::string> texts;
    for (const auto& element : elements(array)) texts.push_back(asString(element));
    return texts;
}

int getInt(const Value& object, std::string_view key, int fallback) {
    return asInt(member(object, key), fallback);
}

unsigned getUInt(const Value& object, std::string_view key, unsigned fallback) {
    return asUInt(member(object, key), fallback);
}

std::int64_t getInt64(const Value& object, std::string_view key, std::int64_t fallback) {
    return asInt64(member(object, key), fallback);
}

std::uint64_t getUInt64(const Value& object, std::string_view key, std::uint64_t fallback) {
    return asUInt64(member(object, key), fallback);
}

bool getBool(const Value& object, std::string_view key, bool fallback) {
    return asBool(member(object, key), fallback);
}

float getFloat(const Value& object, std::string_view key, float fallback) {
    return asFloat(member(object, key), fallback);
}

double getDouble(const Value& object, std::string_view key, double fallback) {
    return asDouble(member(object, key), fallback);
}

std::string getString(const Value& object, std::string_view key, std::string_view fallback) {
    return asString(member(object, key), fallback);
}

std::vector<int> getInts(const Value& object, std::string_view key) {
    return asInts(member(object, key));
}

std::vector<std::string> getStrings(const Value& object, std::string_view key) {
    return asStrings(member(object, key));
}

Value decimal(std::uint64_t value) {
    // Stored as text because many JSON readers keep numbers as doubles, which are exact only up to
    // 2^53: 9007199254740993 would come back as 9007199254740992.
    return std::to_string(value);
}

Value object(std::initializer_list<Field> fields) {
    // Typed from the start, so no fields give an empty object and not null. If a key occurs twice,
    // the later field wins.
    Value result(Json::objectValue);
    for (const auto& field : fields) result[std::string(field.key)] = field.value;
    return result;
}

}  // namespace json
