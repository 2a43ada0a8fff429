/*
 * Merges the text files into one table shared by the whole process and looks texts up in it.
 * Loading a second file keeps the keys that only the first one had.
 */
#include "data/tables/LocalizedStrings.h"

#include <json/value.h>

#include <unordered_map>
#include <unordered_set>

#include "data/tables/TableRow.h"

namespace {

constexpr const char* kFallbackKey = "1";

std::unordered_map<std::string, std::string>& texts() {
    static std::unordered_map<std::string, std::string> table;
    return table;
}

void addTexts(TableRow root) {
    for (const auto& [key, text] : root.members()) {
        // Values that are not strings are skipped, so such a key is treated as missing in lookups.
        if (text.json().isString()) texts()[std::string(key)] = text.asText();
    }
}

}  // namespace

void LocalizedStringConfigManager::loadingConfig(StringLocation location) {
    switch (location) {
        case StringLocation::Game:
        case StringLocation::GameAlternate: return readTable("StringCN.json", addTexts);
        case StringLocation::Download:
        case StringLocation::DownloadAlternate: return readTable("StringDownRes.json", addTexts);
    }
}

const char* LocalizedStringByKey(const std::string& key) {
    auto found = texts().find(key);
    if (found == texts().end()) found = texts().find(kFallbackKey);
    if (found != texts().end()) return found->second.c_str();

    static std::unordered_set<std::string> keysShownAsText;  // the caller's key may be a temporary
    // Elements of an unordered_set stay where they are when it grows, so pointers returned earlier
    // remain valid, and a key asked for twice is stored once.
    return keysShownAsText.insert(key).first->c_str();
}
