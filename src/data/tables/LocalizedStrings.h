#pragma once

#include <string>

#include "base/Format.h"

enum class StringLocation { Game = 0, GameAlternate = 1, Download = 2, DownloadAlternate = 3 };

/// The texts that the player reads, by key.
class LocalizedStringConfigManager {
public:
    /// Adds the texts of one file; a key that is there already gets the new text.
    static void loadingConfig(StringLocation location);
};

/// The text of the key, else the text of "1", else the key itself. It lasts until that key is loaded again.
const char* LocalizedStringByKey(const std::string& key);

/// The text of the key, with the arguments filled in as by printf.
template <class... Args>
std::string localized(const std::string& key, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return LocalizedStringByKey(key);
    } else {
        return formatText(LocalizedStringByKey(key), args...);
    }
}
