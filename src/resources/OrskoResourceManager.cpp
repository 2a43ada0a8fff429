/*
 * Puts textures, sheets and skeletons into the engine's caches and takes them out again, singly or
 * as a queued set, keeping a list of the paths it holds. A set waits in m_toLoad or m_toRemove
 * until a loading or unloading call takes its items one by one; load and unload pass each on by
 * its kind. Three ways of loading draw on the same m_toLoad: all at once, one item for each
 * LoadNextResource, or one for each run of a scheduled routine.
 */
#include "resources/OrskoResourceManager.h"

#include <algorithm>

#include "engine/core/Scheduler.h"
#include "engine/io/Files.h"
#include "engine/io/FrameCache.h"
#include "engine/io/TextureCache.h"
#include "engine/skeleton/SkeletonCache.h"
#include "net/Net.h"
#include "resources/ModuleResources.h"

namespace {

constexpr std::string_view kBackgroundLoad = "backgroundLoad";

bool contains(const std::vector<std::string>& paths, const std::string& path) {
    return std::ranges::find(paths, path) != paths.end();
}

/// Some paths are made of names from tables and scripts, which must not lead out of the game's folders.
bool canLoad(const std::string& path) {
    return engine::files::staysInFolder(path) && engine::files::exists(path);
}

void announceEnd() {
    post(Event::ResourcesLoaded);
    post(Event::CloseLoading);
}

}  // namespace

OrskoResourceManager::OrskoResourceManager() {
    observe(Event::LoadNextResource, [this] { CallbackLoadOneSource(); });
}

void OrskoResourceManager::addTexture(const std::string& path) {
    // The path is recorded only when the cache reports success, so a load that failed can be tried
    // again later.
    if (contains(m_textures, path) || !canLoad(path)) return;
    if (engine::TextureCache::instance().load(path)) m_textures.push_back(path);
}

void OrskoResourceManager::removeTexture(const std::string& path) {
    if (std::erase(m_textures, path)) engine::TextureCache::instance().remove(path);
}

void OrskoResourceManager::addSprite(const std::string& sheetPath) {
    auto& frames = engine::FrameCache::instance();
    // The cache is asked even for a recorded sheet: a skeleton that is unloaded takes its own sheets along.
    if (!canLoad(sheetPath) || !frames.addSheet(sheetPath) || checkSprite(sheetPath)) return;
    addTexture(frames.sheetPicture(sheetPath));
    m_sheets.push_back(sheetPath);
}

void OrskoResourceManager::removeSprite(const std::string& sheetPath) {
    if (!std::erase(m_sheets, sheetPath)) return;
    auto& frames = engine::FrameCache::instance();
    // The name is copied while the sheet is still in the frame cache, which is what links a sheet
    // to its picture; after removeSheet it would be too late to ask.
    const std::string picture = frames.sheetPicture(sheetPath);
    frames.removeSheet(sheetPath);
    removeTexture(picture);
}

bool OrskoResourceManager::checkSprite(const std::string& sheetPath) const {
    return contains(m_sheets, sheetPath);
}

void OrskoResourceManager::addArmature(const std::string& path) {
    if (checkArmature(path) || !canLoad(path)) return;
    if (engine::SkeletonCache::instance().addFile(path)) m_armatures.push_back(path);
}

void OrskoResourceManager::removeArmature(const std::string& path) {
    if (std::erase(m_armatures, path)) engine::SkeletonCache::instance().removeFile(path);
}

bool OrskoResourceManager::checkArmature(const std::string& path) const {
    return contains(m_armatures, path);
}

void OrskoResourceManager::addResourceByModule(ModuleName module) {
    m_toLoad = resourcesToLoad(module);
}

void OrskoResourceManager::removeResourceByModule(ModuleName module) {
    m_toRemove = resourcesToUnload(module);
}

void OrskoResourceManager::RemoveAllResource() {
    // Replaces a removal set that was waiting. Textures added on their own through addTexture are
    // not queued; the picture of a sheet goes along with it in removeSprite.
    m_toRemove.emplace();
    for (const std::string& path : m_armatures) m_toRemove->add(path, ResourceKind::Armature);
    for (const std::string& path : m_sheets) m_toRemove->add(path, ResourceKind::Plist);
}

void OrskoResourceManager::removeResources() {
    // Taking the set out first leaves m_toRemove free, so a set queued while this one is being
    // unloaded waits for the next call.
    auto set = std::exchange(m_toRemove, std::nullopt);
    if (!set) return;
    while (!set->isDone()) {
        unload(set->takeForUnloading());
        post(Event::ResourceUnloadProgress, set->percentDone());
    }
    post(Event::ResourcesUnloaded);
}

void OrskoResourceManager::loadResource(bool notify) {
    while (hasItemToLoad()) loadNextAndReport();
    // Cleared before the end is announced, so that a set queued in answer to the announcement is
    // not thrown away. With nothing queued, the end is still announced if asked for.
    m_toLoad.reset();
    if (notify) announceEnd();
}

void OrskoResourceManager::CallbackLoadOneSource() {
    if (!m_toLoad) return;
    if (m_toLoad->isDone()) {
        m_toLoad.reset();
        return announceEnd();
    }
    // This way of loading reports the percentage from before the item, while loadNextAndReport
    // gives the one after it.
    const int percentBefore = m_toLoad->percentDone();
    load(m_toLoad->takeForLoading());
    post(Event::ResourceLoadProgress, percentBefore);
}

void OrskoResourceManager::loadResourceAsync() {
    postAfterRequests(Event::HoldCover);
    // Textures belong to the main thread, so the work is spread over its frames.
    engine::Scheduler::instance().schedule(this, kBackgroundLoad, 0, [this] { Routine(); });
}

void OrskoResourceManager::Uninit() {
    // Lets the end be reported once per scheduled load: a second call, or one with no such load
    // running, posts nothing.
    if (!engine::Scheduler::instance().isScheduled(this, kBackgroundLoad)) return;
    engine::Scheduler::instance().unschedule(this, kBackgroundLoad);
    m_toLoad.reset();
    for (const Event event : {Event::ReleaseCover, Event::ResourcesLoaded, Event::CloseLoading})
        postAfterRequests(event);
}

void OrskoResourceManager::Routine() {
    // The frame that loads the last item also ends the load, so three items take three runs, where
    // CallbackLoadOneSource needs a fourth call. An empty queue ends on the first run.
    if (hasItemToLoad()) loadNextAndReport();
    if (!hasItemToLoad()) Uninit();
}

void OrskoResourceManager::loadNextAndReport() {
    load(m_toLoad->takeForLoading());
    post(Event::ResourceLoadProgress, m_toLoad->percentDone());
}

void OrskoResourceManager::load(const ResourceSet::Item& item) {
    switch (item.kind) {
        case ResourceKind::Texture: return addTexture(item.path);
        case ResourceKind::Plist: return addSprite(item.path);
        case ResourceKind::Armature: return addArmature(item.path);
        case ResourceKind::None: return;
    }
}

void OrskoResourceManager::unload(const ResourceSet::Item& item) {
    switch (item.kind) {
        case ResourceKind::Texture: return removeTexture(item.path);
        case ResourceKind::Plist: return removeSprite(item.path);
        case ResourceKind::Armature: return removeArmature(item.path);
        case ResourceKind::None: return;
    }
}
