/*
 * Reads sprite sheets from property lists and serves their frames by name. load() resolves the
 * name, parses the list, loads the picture and files each frame under its name, with the sheet's
 * full path as its source. addSheet() and holdSheet() differ in what keeps the sheet afterwards: a
 * flag or a count of holds. Removal follows the frame names noted in the sheet to take back just
 * its own frames. The two maps must therefore change together.
 */
#include "engine/io/FrameCache.h"

#include <algorithm>
#include <cstdio>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/TextureCache.h"

namespace engine {
namespace {

// A property list's dictionary is a run of <key> elements, each followed by its value.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view key) {
    for (const pugi::xml_node entry : dictionary.children("key")) {
        if (key == entry.child_value()) return entry.next_sibling();
    }
    // An empty node has an empty name and text, so lookups can be chained and the parsers below
    // simply find no numbers.
    return {};
}

std::optional<Vec2> parsePair(const char* text) {
    Vec2 pair;
    return std::sscanf(text, " { %f , %f", &pair.x, &pair.y) == 2 ? std::optional(pair) : std::nullopt;
}

std::optional<Rect> parseRect(const char* text) {
    Rect rect;
    const int count = std::sscanf(text, " { { %f , %f } , { %f , %f", &rect.origin.x, &rect.origin.y, &rect.size.width,
                                  &rect.size.height);
    return count == 4 ? std::optional(rect) : std::nullopt;
}

RefPtr<SpriteFrame> parseFrame(pugi::xml_node entry, Texture* texture) {
    const auto region = parseRect(valueOf(entry, "frame").child_value());
    // A property list writes a boolean as an element, <true/> or <false/>, so its name is read and
    // not its text.
    const bool rotated = std::string_view(valueOf(entry, "rotated").name()) == "true";
    if (!region || rotated) return nullptr;

    const Vec2 offset = parsePair(valueOf(entry, "offset").child_value()).value_or(Vec2{});
    const auto source = parsePair(valueOf(entry, "sourceSize").child_value());
    const Size size = source ? Size{source->x, source->y} : region->size;
    // Places the trimmed region in the untrimmed picture, centre to centre plus the offset: a 20
    // by 10 region in a 40 by 30 source with offset (2, 3) starts at (20 + 2 - 10, 15 + 3 - 5) =
    // (12, 13).
    const Rect content{size.center() + offset - region->size.center(), region->size};
    auto frame = makeRef<SpriteFrame>(texture, *region, size, content);

    // Written like a rectangle: the left and top borders, then the right and bottom ones.
    if (const auto insets = parseRect(valueOf(entry, "insets").child_value())) {
        // With left 4, top 5, right 6 and bottom 7 in a 40 by 30 frame, maxX is 10 and maxY is 12,
        // so the centre starts at (4, 5) and measures 30 by 18.
        frame->setCenterRect({insets->origin, {size.width - insets->maxX(), size.height - insets->maxY()}});
    }
    return frame;
}

std::string pictureOf(const std::string& plistName, pugi::xml_node sheet) {
    // The sheet names its picture relative to its own folder; without a name, the picture is the
    // list's own name with ".png".
    const std::string named = valueOf(valueOf(sheet, "metadata"), "textureFileName").child_value();
    return named.empty() ? files::withExtension(plistName, ".png") : files::folderOf(plistName) + named;
}

}  // namespace

FrameCache& FrameCache::instance() {
    static auto* cache = new FrameCache;
    return *cache;
}

bool FrameCache::addSheet(const std::string& plistName) {
    Sheet* sheet = load(plistName);
    if (sheet) sheet->forGood = true;
    return sheet;
}

std::uint64_t FrameCache::holdSheet(const std::string& plistName) {
    Sheet* sheet = load(plistName);
    if (!sheet) return 0;
    ++sheet->holds;
    // Serials start at 1, which leaves 0 for failure. Holders of the same load share one serial,
    // so each must release exactly once.
    return sheet->serial;
}

void FrameCache::releaseSheet(const std::string& plistName, std::uint64_t hold) {
    const auto sheet = m_sheets.find(files::resolve(plistName));
    // A sheet removed and loaded again has a new serial, so a hold from before cannot lower the
    // new count.
    if (sheet == m_sheets.end() || sheet->second.serial != hold || sheet->second.holds == 0) return;
    if (--sheet->second.holds > 0 || sheet->second.forGood) return;

    // Copied because removeSheet() destroys the entry. The search for other users of the picture
    // comes after the removal, so that the sheet does not count itself.
    const std::string picture = sheet->second.picture;
    removeSheet(plistName);
    // What still shows the picture owns it; the cache lets go, so that the pixels go with the last of them.
    const bool shared =
        std::ranges::any_of(m_sheets, [&](const auto& other) { return other.second.picture == picture; });
    if (!shared) TextureCache::instance().remove(picture);
}

FrameCache::Sheet* FrameCache::load(const std::string& plistName) {
    const std::string path = files::resolve(plistName);
    // Sheets are keyed by full path, so two names that lead to one file share one entry.
    if (const auto loaded = m_sheets.find(path); loaded != m_sheets.end()) return &loaded->second;
    auto text = files::read(plistName);
    if (!text) return nullptr;

    pugi::xml_document document;
    // Parses inside the text's own memory, which the document goes on pointing into, so the text
    // has to outlive it.
    const bool parsed = document.load_buffer_inplace(text->data(), text->size());
    const pugi::xml_node sheet = document.child("plist").child("dict");
    const pugi::xml_node frames = valueOf(sheet, "frames");
    if (!parsed || !frames) {
        log::warn("The sheet {} is damaged", plistName);
        return nullptr;
    }
    const std::string picture = pictureOf(plistName, sheet);
    Texture* texture = TextureCache::instance().load(picture);
    if (!texture) return nullptr;

    // Made after the list and the picture have loaded, so that a failure leaves no half-filled
    // sheet. Map entries do not move, so the returned pointer holds until this sheet is removed.
    Sheet& loaded = m_sheets[path];
    loaded.picture = picture;
    loaded.serial = ++m_lastSerial;
    for (const pugi::xml_node key : frames.children("key")) {
        const std::string name = key.child_value();
        // A damaged or rotated frame is left out with a warning; the rest of the sheet still
        // loads.
        if (auto frame = parseFrame(key.next_sibling(), texture)) {
            m_frames[name].push_back({path, std::move(frame)});
            loaded.frameNames.push_back(name);
        } else {
            log::warn("The frame {} of the sheet {} is damaged", name, plistName);
        }
    }
    return &loaded;
}

void FrameCache::removeSheet(const std::string& plistName) {
    // Taken out of the map rather than erased, so that its key and names can still be read below.
    const auto sheet = m_sheets.extract(files::resolve(plistName));
    if (!sheet) return;
    for (const std::string& name : sheet.mapped().frameNames) {
        // If the sheet lists a name twice, the second pass may make an empty list here, which is
        // erased again below.
        auto& sources = m_frames[name];
        std::erase_if(sources, [&](const Source& source) { return source.sheet == sheet.key(); });
        if (sources.empty()) m_frames.erase(name);
    }
}

bool FrameCache::hasSheet(const std::string& plistName) const {
    return m_sheets.contains(files::resolve(plistName));
}

std::string FrameCache::sheetPicture(const std::string& plistName) const {
    const auto sheet = m_sheets.find(files::resolve(plistName));
    return sheet == m_sheets.end() ? "" : sheet->second.picture;
}

void FrameCache::addFrame(const std::string& name, SpriteFrame* frame) {
    if (!frame) return;
    auto& sources = m_frames[name];
    sources.push_back({{}, frame});
    // An empty sheet marks a frame made in code. The new one replaces earlier ones of that kind,
    // while frames from sheets stay and serve the name again if their sheet is loaded anew.
    std::erase_if(sources,
                  [frame](const Source& source) { return source.sheet.empty() && source.frame.get() != frame; });
}

SpriteFrame* FrameCache::find(const std::string& name) const {
    const auto sources = m_frames.find(name);
    // The newest source is last. back() needs a list that is not empty, which holds because
    // removeSheet() erases a name along with its last source.
    return sources == m_frames.end() ? nullptr : sources->second.back().frame.get();
}

SpriteFrame* FrameCache::get(const std::string& name) const {
    SpriteFrame* frame = find(name);
    if (!frame) log::warn("The frame \"{}\" is in no loaded sheet", name);
    return frame;
}

void FrameCache::clear() {
    // The serial counter runs on, so holds from before the clearing match no sheet loaded later.
    m_frames.clear();
    m_sheets.clear();
}

}  // namespace engine
