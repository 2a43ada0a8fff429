#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Singleton.h"
#include "engine/scene/Node.h"

namespace engine {
class Texture;
}

/// How far a load of sheets has come.
class CallBackNode : public engine::Node {
public:
    static CallBackNode* create() { return engine::make<CallBackNode>(); }

    int loadedCount = 0;
    int totalCount = 0;
};

/// Loads what belongs to no module: lonely pictures (each with a one-frame sheet of the same base name), lists of
/// sheets and skeletons spread over frames, and the design tables.
class ResourceManager : public engine::Node, public Singleton<ResourceManager> {
public:
    /// Gets null when there was nothing to load.
    using ProgressCallback = std::function<void(CallBackNode*)>;
    using Callback = std::function<void()>;

    // Lonely pictures, by the picture's path. There are no use counts; a view keeps the frame that it shows.
    void addSpriteSyncForLonelyPNG(const std::string& path);
    void rmSpriteSyncForLonelyPNG(const std::string& path);
    void rmAllLonelyPNG();
    const std::vector<std::string>& getLonelyPNG() const { return m_lonelyPictures; }

    // From here on a name is a path without its extension.
    void removeResourseByFileName(const std::string& name);
    void removeTextureByName(const std::string& name) { removeResourseByFileName(name); }
    engine::Texture* getTextureByName(const std::string& key) const;
    void removeLastlyLoadTexture();
    /// Empties the running scene and every cache of frames and textures.
    void removeAllTexture();

    /// Queues a sheet for the next load, which takes one a frame.
    void addTexture(const std::string& name) { m_pendingSheets.push_back(name); }
    void startLoadingAsync(ProgressCallback afterEach);
    void startLoadingCallOneBackAsync(Callback atEnd);
    void loadOnePlist(const std::string& name);
    /// Loads, now and without a callback, the sheets whose pictures the last load found.
    void loadingPlist();
    /// Counts one sheet as done.
    void loadingCallBack();

    /// Queues a skeleton file and its sheet for the next load, which takes one a frame.
    void addAnimationRes(const std::string& name, const std::string& configFile);
    void startLoadingAnimationRes(Callback atEnd);

    // The design tables lie a floor above: data/tables/TableLoading.cpp defines these two.
    /// Loads the login tables, unless they are loaded.
    void loadingConfig();
    /// One step of the same, from 0; TablesLoaded is posted after the last.
    void loadConfigByIndex(int index);
    bool tablesLoaded() const { return m_tablesLoaded; }
    void setTablesLoaded(bool loaded) { m_tablesLoaded = loaded; }

private:
    friend class ResourceNode;

    struct Animation {
        std::string name;
        std::string configFile;
    };

    void loadListedSheet(const std::string& name);
    void animationLoadCall();

    std::vector<std::string> m_lonelyPictures;

    std::vector<std::string> m_pendingSheets;
    std::vector<std::string> m_loadedSheets;
    std::vector<std::string> m_foundPictures;
    ProgressCallback m_afterSheet;
    int m_sheetCount = 0;
    int m_sheetsDone = 0;

    std::vector<Animation> m_pendingAnimations;
    std::vector<Animation> m_loadingAnimations;
    Callback m_afterAnimations;

    bool m_tablesLoaded = false;
};
