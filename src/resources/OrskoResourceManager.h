#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ModuleName.h"
#include "base/Notifications.h"
#include "resources/ResourceSet.h"

/// Loads and unloads textures, sheets and skeletons by path, singly or as the set of a module. There are no use
/// counts: a second add does nothing, and one removal unloads. A file that is missing is passed over.
class OrskoResourceManager : public Model<OrskoResourceManager> {
public:
    static constexpr bool kKeepsNoRole = true;  // what is loaded, for any role
    OrskoResourceManager();

    void addTexture(const std::string& path);
    void removeTexture(const std::string& path);
    void addSprite(const std::string& sheetPath);
    void removeSprite(const std::string& sheetPath);
    bool checkSprite(const std::string& sheetPath) const;
    void addArmature(const std::string& path);
    void removeArmature(const std::string& path);
    bool checkArmature(const std::string& path) const;

    // These three only queue a set, in place of the one that was waiting.
    void addResourceByModule(ModuleName module);
    void removeResourceByModule(ModuleName module);
    void RemoveAllResource();

    const std::optional<ResourceSet>& getWillLoadResource() const { return m_toLoad; }
    void setWillLoadResource(std::optional<ResourceSet> set) { m_toLoad = std::move(set); }
    const std::optional<ResourceSet>& getWillRemoveResource() const { return m_toRemove; }
    void setWillRemoveResource(std::optional<ResourceSet> set) { m_toRemove = std::move(set); }

    /// Unloads the queued set now.
    void removeResources();
    /// Loads the queued set now; with `notify`, ResourcesLoaded and CloseLoading follow.
    void loadResource(bool notify);
    /// Answers LoadNextResource: loads one item, or reports the end on the call after the last one.
    void CallbackLoadOneSource();
    /// Loads one item a frame under the waiting cover, and reports the end behind the requests queued by then.
    void loadResourceAsync();
    /// Stops that load.
    void Uninit();

private:
    bool hasItemToLoad() const { return m_toLoad && !m_toLoad->isDone(); }
    void load(const ResourceSet::Item& item);
    void unload(const ResourceSet::Item& item);
    void loadNextAndReport();
    void Routine();

    // Each in the order of loading.
    std::vector<std::string> m_textures;
    std::vector<std::string> m_sheets;
    std::vector<std::string> m_armatures;

    std::optional<ResourceSet> m_toLoad;
    std::optional<ResourceSet> m_toRemove;
};
