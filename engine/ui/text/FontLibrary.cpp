/*
 * Turns font names into font descriptions, and a description and a character into a typeface that
 * can show it. font() first makes sure that the map in use is the one the search paths now lead
 * to. typefaceFor() tries the font's own file, then the fallbacks in order; open() keeps what it
 * has opened.
 */
#include "engine/ui/text/FontLibrary.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/ui/JsonView.h"

namespace engine::ui {
namespace {

constexpr const char* kFontMap = "res/Fonts/fonts.json";
constexpr const char* kSystemFonts[] = {
    "/usr/share/fonts/truetype/lato/Lato-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/system/fonts/Roboto-Regular.ttf",
};

Font readFont(JsonView fonts, const std::string& name) {
    JsonView entry = fonts[name];
    // An entry that is text names another entry. The hops are limited to the number of names, so
    // names that refer to each other in a circle cannot loop forever.
    for (std::size_t hops = fonts.keys().size(); entry.isText() && hops > 0; --hops) entry = fonts[entry.text()];
    return {entry["file"].text(), entry["outline"].number(),
            entry["outlineColor"].color().value_or(colors::Black).rgb()};
}

}  // namespace

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

Font FontLibrary::font(const std::string& name) {
    followMap();
    const auto found = m_fonts.find(name);
    return found != m_fonts.end() ? found->second : m_default;
}

/// Reads the map whenever the search paths lead to another one than before.
void FontLibrary::followMap() {
    const std::string path = files::resolve(kFontMap);
    // The system fonts are added on every reading, so an empty list means that none has happened
    // yet.
    if (path == m_mapPath && !m_fallbacks.empty()) return;

    m_mapPath = path;
    m_default = {};
    m_fonts.clear();
    m_fallbacks.clear();
    if (const auto parsed = path.empty() ? nullptr : JsonView::parseFile(path)) {
        const JsonView map(*parsed);
        for (const std::string& name : map["fonts"].keys()) m_fonts[name] = readFont(map["fonts"], name);
        m_default = readFont(map["fonts"], map["default"].text());
        for (const JsonView file : map["fallbacks"].elements()) m_fallbacks.push_back(file.text());
    }
    m_fallbacks.insert(m_fallbacks.end(), std::begin(kSystemFonts), std::end(kSystemFonts));
}

Typeface* FontLibrary::typefaceFor(const Font& font, char32_t character) {
    Typeface* first = open(font.file, true);
    if (first && first->has(character)) return first;

    for (const std::string& file : m_fallbacks) {
        Typeface* fallback = open(file, false);
        if (fallback && fallback->has(character)) return fallback;
        // When no typeface has the character, the first one that opened is returned; null only if
        // none did.
        if (!first) first = fallback;
    }
    return first;
}

Typeface* FontLibrary::open(const std::string& file, bool required) {
    if (file.empty()) return nullptr;
    const auto [entry, isNew] = m_typefaces.try_emplace(file);
    // A file is tried once: a failure stays in the map as null, and its warning is not repeated
    // for each character.
    if (isNew && (required || files::exists(file))) {
        if (std::optional<std::string> bytes = files::read(file)) {
            entry->second = Typeface::open(std::move(*bytes));
            if (!entry->second) log::warn("The font \"{}\" is damaged", file);
        }
    }
    return entry->second.get();
}

}  // namespace engine::ui
