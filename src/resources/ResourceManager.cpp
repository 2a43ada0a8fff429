/*
 * Loads sheets, single pictures and skeleton animations by name and reports progress through
 * callbacks. Queued sheet names go to a ResourceNode on the running scene, along with a pointer to
 * this manager; loadingCallBack counts the finished sheets and hands the count to the stored
 * callback. Animations have a separate queue, worked off one per scheduler run, with one callback
 * at the end. Names of sheets already added are remembered, so the listed load does not add them
 * again.
 */
#include "resources/ResourceManager.h"

#include <algorithm>
#include <utility>

#include "engine/action/ActionManager.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/FrameCache.h"
#include "engine/io/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonCache.h"
#include "resources/ResourceNode.h"

namespace files = engine::files;

namespace {

constexpr std::string_view kAnimationLoad = "animationLoad";

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

void addSheetIfPresent(const std::string& name) {
    if (files::exists(name + ".plist")) engine::FrameCache::instance().addSheet(name + ".plist");
}

void unloadLonelyPicture(const std::string& path) {
    engine::FrameCache::instance().removeSheet(files::withExtension(path, ".plist"));
    engine::TextureCache::instance().remove(files::withExtension(path, ".png"));
}

}  // namespace

void ResourceManager::addSpriteSyncForLonelyPNG(const std::string& path) {
    if (contains(m_lonelyPictures, path)) return;
    if (!files::staysInFolder(path)) return engine::log::warn("The picture {} lies outside the game's folders", path);
    m_lonelyPictures.push_back(path);
    engine::FrameCache::instance().addSheet(files::withExtension(path, ".plist"));
}

void ResourceManager::rmSpriteSyncForLonelyPNG(const std::string& path) {
    if (std::erase(m_lonelyPictures, path)) unloadLonelyPicture(path);
}

void ResourceManager::rmAllLonelyPNG() {
    // The list is emptied before the pictures are unloaded, and the loop runs over the old
    // contents.
    for (const std::string& path : std::exchange(m_lonelyPictures, {})) unloadLonelyPicture(path);
}

void ResourceManager::removeResourseByFileName(const std::string& name) {
    engine::FrameCache::instance().removeSheet(name + ".plist");
    for (const char* extension : {".png", ".pvr.ccz"}) engine::TextureCache::instance().remove(name + extension);
    // Forgetting the name lets loadListedSheet read the sheet again later.
    std::erase(m_loadedSheets, name);
}

engine::Texture* ResourceManager::getTextureByName(const std::string& key) const {
    return engine::TextureCache::instance().find(key);
}

void ResourceManager::removeLastlyLoadTexture() {
    for (const std::string& name : std::exchange(m_foundPictures, {})) {
        engine::TextureCache::instance().remove(name + ".png");
    }
}

void ResourceManager::removeAllTexture() {
    // The scene's children and the running actions go before the caches are cleared, so that they
    // no longer use what is dropped.
    if (engine::Scene* scene = engine::Director::instance().runningScene()) scene->removeAllChildren();
    engine::ActionManager::instance().stopAll();
    engine::FrameCache::instance().clear();
    engine::TextureCache::instance().clear();
    m_loadedSheets.clear();
    rmAllLonelyPNG();
}

void ResourceManager::startLoadingAsync(ProgressCallback afterEach) {
    m_afterSheet = std::move(afterEach);
    m_sheetCount = static_cast<int>(m_pendingSheets.size());
    m_sheetsDone = 0;
    m_foundPictures = m_pendingSheets;
    // Keeps only the names with a .png file. loadingPlist and removeLastlyLoadTexture work from
    // this list, so both refer to the latest start.
    std::erase_if(m_foundPictures, [](const std::string& name) { return !files::exists(name + ".png"); });

    if (m_pendingSheets.empty()) {
        if (const auto callback = m_afterSheet) callback(nullptr);
    } else if (engine::Scene* scene = engine::Director::instance().runningScene()) {
        auto* loader = ResourceNode::create();
        loader->startLoading(std::exchange(m_pendingSheets, {}), this);
        scene->addChild(loader);
    }
}

void ResourceManager::startLoadingCallOneBackAsync(Callback atEnd) {
    startLoadingAsync([atEnd = std::move(atEnd)](CallBackNode* progress) {
        // A null progress means that no sheets were queued. With three sheets, the reports 1 of 3
        // and 2 of 3 are passed over and 3 of 3 calls atEnd.
        if (atEnd && (!progress || progress->loadedCount == progress->totalCount)) atEnd();
    });
}

void ResourceManager::loadListedSheet(const std::string& name) {
    // A sheet that is already loaded is not read again but still counts below, because
    // m_sheetCount includes it.
    if (!contains(m_loadedSheets, name)) {
        m_loadedSheets.push_back(name);
        addSheetIfPresent(name);
    }
    loadingCallBack();  // for a missing sheet too, or the load would never end
}

void ResourceManager::loadOnePlist(const std::string& name) {
    if (!files::exists(name + ".plist")) return;
    addSheetIfPresent(name);
    loadingCallBack();
}

void ResourceManager::loadingPlist() {
    for (const std::string& name : m_foundPictures) addSheetIfPresent(name);
}

void ResourceManager::loadingCallBack() {
    auto* progress = CallBackNode::create();
    progress->loadedCount = ++m_sheetsDone;
    progress->totalCount = m_sheetCount;
    if (const auto callback = m_afterSheet) callback(progress);  // a copy, since it may start another load
}

void ResourceManager::addAnimationRes(const std::string& name, const std::string& configFile) {
    m_pendingAnimations.push_back({name, configFile});
}

void ResourceManager::startLoadingAnimationRes(Callback atEnd) {
    m_afterAnimations = std::move(atEnd);
    // Appended to what is still loading, so a second start joins the first; its atEnd has by then
    // replaced the earlier one, and only it is called.
    for (Animation& animation : std::exchange(m_pendingAnimations, {}))
        m_loadingAnimations.push_back(std::move(animation));
    if (m_loadingAnimations.empty()) return animationLoadCall();

    // Not the node's own timer, which would wait for the node to come on stage.
    engine::Scheduler::instance().schedule(this, kAnimationLoad, 0, [this] {
        // A reference into the vector, so both uses have to come before the erase. The queue is
        // never empty here, because animationLoadCall stops the schedule once it is.
        const Animation& next = m_loadingAnimations.front();
        addSheetIfPresent(next.name);
        engine::SkeletonCache::instance().addFile(next.configFile);
        m_loadingAnimations.erase(m_loadingAnimations.begin());
        animationLoadCall();
    });
}

void ResourceManager::animationLoadCall() {
    if (!m_loadingAnimations.empty()) return;
    // The timer is stopped and the callback taken out of its field before the call, so a load
    // started from inside the callback keeps its own timer and its own callback.
    engine::Scheduler::instance().unschedule(this, kAnimationLoad);
    if (const auto callback = std::exchange(m_afterAnimations, nullptr)) callback();
}
