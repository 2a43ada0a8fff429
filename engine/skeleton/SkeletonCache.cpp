/*
 * Keeps the loaded skeleton files in the order they came, one entry for each path. `addFile`
 * appends and `find` looks by the name inside the data, while the removals all go through
 * `removeIf`, which also unloads the sheets that belong to the file alone.
 */
#include "engine/skeleton/SkeletonCache.h"

#include <algorithm>

#include "engine/io/Files.h"
#include "engine/io/FrameCache.h"
#include "engine/io/TextureCache.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

SkeletonCache& SkeletonCache::instance() {
    // Never deleted, so it can still be used while other static objects are destroyed at exit.
    static auto* cache = new SkeletonCache;
    return *cache;
}

bool SkeletonCache::addFile(const std::string& path) {
    if (hasFile(path)) return true;
    auto data = SkeletonData::load(path);
    // A failed load leaves no entry, so a later call tries the file again.
    if (data) m_entries.push_back({path, data});
    return data != nullptr;
}

template <class Predicate>
void SkeletonCache::removeIf(Predicate matches) {
    std::erase_if(m_entries, [&](const Entry& entry) {
        if (!matches(entry)) return false;
        // Only the sheets named after the file are its alone; screens may have come to rely on a shared one.
        for (const std::string& sheet : entry.data->ownSheets) {
            // For `a/hero.json` the prefix is `a/hero`: the sheet `a/hero0.plist` goes,
            // `a/common.plist` stays.
            if (!sheet.starts_with(files::withExtension(entry.path, ""))) continue;
            FrameCache::instance().removeSheet(sheet);
            TextureCache::instance().remove(files::withExtension(sheet, ".png"));
        }
        return true;
    });
}

void SkeletonCache::removeFile(const std::string& path) {
    removeIf([&](const Entry& entry) { return entry.path == path; });
}

void SkeletonCache::removeByName(std::string_view name) {
    removeIf([&](const Entry& entry) { return entry.data->name == name; });
}

void SkeletonCache::clear() {
    removeIf([](const Entry&) { return true; });
}

bool SkeletonCache::hasFile(const std::string& path) const {
    return std::ranges::find(m_entries, path, &Entry::path) != m_entries.end();
}

const SkeletonData* SkeletonCache::find(std::string_view name) const {
    // New entries go to the back, so the search from there meets the newest first.
    const auto newest = std::find_if(m_entries.rbegin(), m_entries.rend(),
                                     [name](const Entry& entry) { return entry.data->name == name; });
    return newest == m_entries.rend() ? nullptr : newest->data.get();
}

}  // namespace engine
