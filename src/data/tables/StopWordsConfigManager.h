#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/BaseConfigManager.h"
#include "data/tables/IdTable.h"

/// A run inside an array of characters.
struct Range {
    int start = 0;
    int length = 0;

    bool operator==(const Range&) const = default;
};

/// Finds and masks banned words in what players type, and cuts texts by character.
class StopWordsConfigManager : public ConfigManager<StopWordsConfigManager> {
public:
    using Characters = std::vector<std::string>;

    void loadingConfig() override;

    /// One element for each UTF-16 unit: a character that takes two stands whole in the first, and the second is
    /// empty. A text that is not valid UTF-8 gives none.
    static Characters getTextArray(std::string_view text);
    static std::string createTextByArray(const Characters& characters);
    static std::string createTextByArrayAndRange(const Characters& characters, Range range);

    /// Every match, overlapping ones included, by position and then in file order.
    std::vector<Range> getStopRanges(std::string_view text) const;
    bool haveStopWords(std::string_view text) const { return !getStopRanges(text).empty(); }
    /// The text with a "*" for each character of every match.
    std::string fixWords(std::string_view text) const;

private:
    IdTable<std::vector<Characters>, std::string> m_wordsByFirstCharacter;
};
