#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The player's choices, kept between runs. Every change is written at once, atomically, to a file that only its
/// owner can read. A value stored as one type can be read as another. A file that cannot be read is set aside and
/// never written over: the store starts with the defaults. Main thread only.
class Settings {
public:
    /// The store in "settings.json" under the writable path.
    static Settings& instance();

    explicit Settings(std::string path);

    bool has(std::string_view key) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;

    void setString(std::string_view key, std::string_view value);
    void setInt(std::string_view key, std::int64_t value);
    void setBool(std::string_view key, bool value);
    void remove(std::string_view key);

    /// The file that the store is kept in.
    const std::string& path() const { return m_path; }

    /// The copies of the file that could not be read, set aside now or at an earlier start, and the file itself while
    /// it stays in place unread; the oldest first.
    std::vector<std::string> damagedCopies() const;
    /// What the damaged copies still hold of a value: a copy cut short or spoilt further on keeps each whole pair of
    /// key and value before the damage. The latest copy that holds it; nothing when none does.
    std::optional<std::string> damagedValue(std::string_view key) const;
    /// The whole text of the latest damaged copy that holds a value for the key, so that values which go together
    /// are all read from the one copy; nothing when none holds it.
    std::optional<std::string> damagedCopyHolding(std::string_view key) const;
    /// The value of the key in what is left of a settings file: the first whole pair of the key and a text, read up to
    /// the damage; nothing when the file is cut or spoilt before that pair ends.
    static std::optional<std::string> valueIn(std::string_view text, std::string_view key);

private:
    bool load();
    void save() const;

    std::string m_path;
    std::map<std::string, std::string, std::less<>> m_values;
    bool m_keepsFile = false;  // a damaged file that could not be set aside
};

}  // namespace engine
