/*
 * Finds stop words in a text and masks them with stars. Text is split into UTF-8 characters, with
 * an empty entry after each four-byte one, so that positions and lengths count UTF-16 units. Words
 * are filed under their first character, and each position of a text is compared only with the
 * words filed under its character.
 */
#include "data/tables/StopWordsConfigManager.h"

#include <algorithm>
#include <span>

#include "data/tables/TableRow.h"

namespace {

constexpr std::size_t kSurrogatePairBytes = 4;

/// The byte length of the well-formed UTF-8 character that starts the text; 0 when there is none.
std::size_t characterLength(std::string_view text) {
    // Needs a text that isn't empty.
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return 1;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC0 || lead > 0xF4 || length > text.size()) return 0;

    // Keeps the payload bits of the lead byte: for length 3 the mask is 0x0F.
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte & 0x3F);
    }
    // Rejects characters written with more bytes than they need, such as a value below 0x80 in
    // two.
    constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= kLowestOfLength[length] && code <= 0x10FFFF && !isSurrogate ? length : 0;
}

/// The key that a word is filed under stands for its first character, so that one is not compared.
bool startsWithWord(std::span<const std::string> text, std::span<const std::string> word) {
    // The length test comes first so that the comparison can't run past the text. The word must
    // have at least one entry.
    return word.size() <= text.size() && std::equal(word.begin() + 1, word.end(), text.begin() + 1);
}

}  // namespace

void StopWordsConfigManager::loadingConfig() {
    m_wordsByFirstCharacter.clear();
    readRows("StopWordsConfig.json", [this](TableRow row) {
        const std::string key = row.text("key");
        Characters word = getTextArray(row.text("word"));
        // Empty words are dropped because startsWithWord skips an entry. The key must be a single
        // character, as lookups use one at a time.
        if (!key.empty() && !word.empty()) m_wordsByFirstCharacter.obtain(key).push_back(std::move(word));
    });
}

StopWordsConfigManager::Characters StopWordsConfigManager::getTextArray(std::string_view text) {
    Characters characters;
    while (!text.empty()) {
        const std::size_t length = characterLength(text);
        // One malformed character makes the whole result empty.
        if (length == 0) return {};
        characters.emplace_back(text.substr(0, length));
        if (length == kSurrogatePairBytes) characters.emplace_back();
        text.remove_prefix(length);
    }
    return characters;
}

std::string StopWordsConfigManager::createTextByArray(const Characters& characters) {
    return createTextByArrayAndRange(characters, {0, static_cast<int>(characters.size())});
}

std::string StopWordsConfigManager::createTextByArrayAndRange(const Characters& characters, Range range) {
    // Added in 64 bits so that a large start and length can't overflow.
    const auto end = std::min<std::int64_t>(std::int64_t{range.start} + range.length, std::ssize(characters));
    std::string text;
    for (int i = std::max(range.start, 0); i < end; ++i) text += characters[i];
    return text;
}

std::vector<Range> StopWordsConfigManager::getStopRanges(std::string_view text) const {
    const Characters characters = getTextArray(text);
    std::vector<Range> ranges;
    for (int i = 0; i < std::ssize(characters); ++i) {
        // Every match is kept, so ranges may overlap.
        for (const Characters& word : m_wordsByFirstCharacter.orBlank(characters[i])) {
            if (startsWithWord(std::span(characters).subspan(i), word)) {
                ranges.push_back({i, static_cast<int>(word.size())});
            }
        }
    }
    return ranges;
}

std::string StopWordsConfigManager::fixWords(std::string_view text) const {
    Characters characters = getTextArray(text);
    for (const Range range : getStopRanges(text)) {
        for (std::string& character : std::span(characters).subspan(range.start, range.length)) {
            // The empty second half stays empty, so a four-byte character becomes one star, not
            // two.
            if (!character.empty()) character = "*";
        }
    }
    return createTextByArray(characters);
}
