/*
 * Keeps a map from key to text in memory and mirrors it in one JSON object on disk. The
 * constructor fills the map from the file or, when that fails, sets the file aside and starts
 * empty. The typed setters go through `setString`, which rewrites the whole file when a value
 * changes, and the typed getters interpret the text on reading. The lookups in damaged copies work
 * apart from the map: they scan the broken text by hand, as it need not parse as a whole.
 */
#include "engine/io/Settings.h"

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {

// The object itself is never replaced: when the writable path changes, new contents are assigned
// into it, so references handed out earlier stay valid.
Settings& Settings::instance() {
    static auto* settings = new Settings("");
    if (std::string path = files::writablePath() + "settings.json"; path != settings->m_path) {
        *settings = Settings(std::move(path));
    }
    return *settings;
}

Settings::Settings(std::string path) : m_path(std::move(path)) {
    // An empty path or a missing file is a normal start with no values. `load` is tried last, so
    // going past this line means that a file is there and cannot be read.
    if (m_path.empty() || !files::exists(m_path) || load()) return;

    // The defaults would otherwise be written over what may still be mended by hand.
    m_values.clear();
    if (const std::string kept = files::setAside(m_path); !kept.empty()) {
        log::warn(
            "The settings in {} cannot be read, so the game starts with the defaults. They are kept in {}: to "
            "take them back, mend that file and put it in place of {} while the game is closed",
            m_path, kept, m_path);
    } else {
        // Makes `save` return at once, so later changes live only in memory.
        m_keepsFile = true;
        log::warn(
            "The settings in {} cannot be read, so the game starts with the defaults and keeps no change until "
            "the file is mended or moved away",
            m_path);
    }
}

bool Settings::load() {
    try {
        Json::Value stored;
        const auto text = files::read(m_path);
        if (!text || !Json::Reader().parse(*text, stored) || !stored.isObject()) return false;
        // Numbers and booleans become text, 5 as "5". An array or object throws, which fails the
        // whole file; pairs added before it stay in the map until the constructor clears them.
        for (const std::string& key : stored.getMemberNames()) m_values.emplace(key, stored[key].asString());
        return true;
    } catch (const Json::Exception&) {
        return false;
    }
}

std::vector<std::string> Settings::damagedCopies() const {
    std::vector<std::string> copies;
    if (m_path.empty()) return copies;
    const std::string setAside = m_path + std::string(files::kSetAsideEnding);
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator(files::folderOf(m_path), failed)) {
        if (const std::string path = entry.path().string(); path.starts_with(setAside)) copies.push_back(path);
    }
    // settings.json.damaged, then settings.json.damaged-2, -3 and on: by length, then by name.
    std::ranges::sort(copies, [](const std::string& a, const std::string& b) {
        // By name alone, "-10" would come before "-2".
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    // Last, as the newest, so `damagedCopyHolding` tries it first.
    if (m_keepsFile) copies.push_back(m_path);
    return copies;
}

namespace {

// The end of the text in JSON that starts with the quote at `start`, past its closing quote; npos when it is cut first.
std::size_t endOfText(std::string_view text, std::size_t start) {
    for (std::size_t at = start + 1; at < text.size(); ++at) {
        if (text[at] == '\\') {
            // Skips the escaped character, so a quote after a backslash does not end the text.
            ++at;
        } else if (text[at] == '"') {
            return at + 1;
        }
    }
    return std::string_view::npos;
}

std::size_t pastSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
    // May be the size of the text, so callers check before they index.
    return at;
}

}  // namespace

// Read from the start, a text at a time, so that a name inside another value is never taken for a key; one pass, as
// what follows the damage may be any length.
std::optional<std::string> Settings::valueIn(std::string_view text, std::string_view key) {
    for (std::size_t at = text.find('"'); at != std::string_view::npos; at = text.find('"', at)) {
        const std::size_t end = endOfText(text, at);
        if (end == std::string_view::npos) return std::nullopt;
        // Drops both quotes: "lang" found at 0 ends at 6, which leaves four characters from 1.
        const std::string_view name = text.substr(at + 1, end - at - 2);
        at = pastSpace(text, end);
        if (at >= text.size() || text[at] != ':') continue;
        at = pastSpace(text, at + 1);
        // `at` now stands at the value. If that is a text, the next round reads it whole and
        // passes over it for want of a colon.
        if (name != key || at >= text.size() || text[at] != '"') continue;
        const std::size_t valueEnd = endOfText(text, at);
        Json::Value value;
        if (valueEnd == std::string_view::npos) return std::nullopt;
        const std::string_view quoted = text.substr(at, valueEnd - at);
        // Parsing the quoted piece alone undoes its escapes, whatever the damage further on.
        if (!Json::Reader().parse(quoted.data(), quoted.data() + quoted.size(), value) || !value.isString()) {
            return std::nullopt;
        }
        return value.asString();
    }
    return std::nullopt;
}

std::optional<std::string> Settings::damagedCopyHolding(std::string_view key) const {
    const auto copies = damagedCopies();
    // From the newest back. A copy that cannot be read counts as empty, while an empty value still
    // counts as held.
    for (auto copy = copies.rbegin(); copy != copies.rend(); ++copy) {
        if (std::string text = files::read(*copy).value_or(""); valueIn(text, key)) return text;
    }
    return std::nullopt;
}

std::optional<std::string> Settings::damagedValue(std::string_view key) const {
    const auto copy = damagedCopyHolding(key);
    return copy ? valueIn(*copy, key) : std::nullopt;
}

bool Settings::has(std::string_view key) const {
    return m_values.contains(key);
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::string(fallback) : found->second;
}

int Settings::getInt(std::string_view key, int fallback) const {
    const std::string text = getString(key);
    // Writes to `fallback` only when a number that fits is found: "12px" gives 12, while "true" or
    // an absent key leaves it as it was.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    // The fallback serves only an absent key: a stored "yes" is neither "true" nor a number, so it
    // reads as false.
    return has(key) ? getString(key) == "true" || getInt(key) != 0 : fallback;
}

void Settings::setString(std::string_view key, std::string_view value) {
    // An absent key also reads as "", so `has` is needed for a first empty value to be stored.
    if (has(key) && getString(key) == value) return;
    m_values[std::string(key)] = value;
    save();
}

void Settings::setInt(std::string_view key, std::int64_t value) {
    setString(key, std::to_string(value));
}

void Settings::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

void Settings::remove(std::string_view key) {
    if (m_values.erase(std::string(key))) save();
}

void Settings::save() const {
    if (m_keepsFile) return;
    Json::Value stored(Json::objectValue);
    for (const auto& [key, value] : m_values) stored[key] = value;
    files::writeAtomically(m_path, Json::StyledWriter().write(stored), files::Access::OwnerOnly);
}

}  // namespace engine
