#include "engine/io/FrameCache.h"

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
    const bool rotated = std::string_view(valueOf(entry, "rotated").name()) == "true";
    if (!region || rotated) return nullptr;

    const Vec2 offset = parsePair(valueOf(entry, "offset").child_value()).value_or(Vec2{});
    const auto source = parsePair(valueOf(entry, "sourceSize").child_value());
    const Size size = source ? Size{source->x, source->y} : region->size;
    const Rect content{size.center() + offset - region->size.center(), region->size};
    auto frame = makeRef<SpriteFrame>(texture, *region, size, content);

    // Written like a rectangle: the left and top borders, then the right and bottom ones.
    if (const auto insets = parseRect(valueOf(entry, "insets").child_value())) {
        frame->setCenterRect({insets->origin, {size.width - insets->maxX(), size.height - insets->maxY()}});
    }
    return frame;
}

std::string pictureOf(const std::string& plistName, pugi::xml_node sheet) {
    const std::string named = valueOf(valueOf(sheet, "metadata"), "textureFileName").child_value();
    return named.empty() ? files::withExtension(plistName, ".png") : files::folderOf(plistName) + named;
}

}  // namespace

FrameCache& FrameCache::instance() {
    static auto* cache = new FrameCache;
    return *cache;
}

bool FrameCache::addSheet(const std::string& plistName) {
    const std::string path = files::resolve(plistName);
    if (m_sheets.contains(path)) return true;
    auto text = files::read(plistName);
    if (!text) return false;

    pugi::xml_document document;
    const bool parsed = document.load_buffer_inplace(text->data(), text->size());
    const pugi::xml_node sheet = document.child("plist").child("dict");
    const pugi::xml_node frames = valueOf(sheet, "frames");
    if (!parsed || !frames) {
        log::warn("The sheet {} is damaged", plistName);
        return false;
    }
    const std::string picture = pictureOf(plistName, sheet);
    Texture* texture = TextureCache::instance().load(picture);
    if (!texture) return false;

    m_sheets[path].picture = picture;
    auto& names = m_sheets[path].frameNames;
    for (const pugi::xml_node key : frames.children("key")) {
        const std::string name = key.child_value();
        if (auto frame = parseFrame(key.next_sibling(), texture)) {
            m_frames[name].push_back({path, std::move(frame)});
            names.push_back(name);
        } else {
            log::warn("The frame {} of the sheet {} is damaged", name, plistName);
        }
    }
    return true;
}

void FrameCache::removeSheet(const std::string& plistName) {
    const auto sheet = m_sheets.extract(files::resolve(plistName));
    if (!sheet) return;
    for (const std::string& name : sheet.mapped().frameNames) {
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
    std::erase_if(sources,
                  [frame](const Source& source) { return source.sheet.empty() && source.frame.get() != frame; });
}

SpriteFrame* FrameCache::find(const std::string& name) const {
    const auto sources = m_frames.find(name);
    return sources == m_frames.end() ? nullptr : sources->second.back().frame.get();
}

SpriteFrame* FrameCache::get(const std::string& name) const {
    SpriteFrame* frame = find(name);
    if (!frame) log::warn("The frame \"{}\" is in no loaded sheet", name);
    return frame;
}

void FrameCache::clear() {
    m_frames.clear();
    m_sheets.clear();
}

}  // namespace engine
