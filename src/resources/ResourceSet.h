#pragma once

#include <string>
#include <vector>

/// Known to the scripts as TEXTURE, PLIST, ARMATURE and NONE.
enum class ResourceKind { Texture = 0, Plist = 1, Armature = 2, None = 3 };

/// Files that wait to be loaded or unloaded, each once, in the order in which they were put in.
class ResourceSet {
public:
    struct Item {
        std::string path;
        ResourceKind kind;  ///< None once it has been worked off
    };

    void add(const std::string& path, ResourceKind kind);

    const std::vector<Item>& items() const { return m_items; }
    bool isDone() const { return m_doneCount == m_items.size(); }
    int percentDone() const;

    /// Marks the next item as worked off and returns it. Textures load first and unload last. Not for a set that is
    /// done.
    Item takeForLoading() { return take({ResourceKind::Texture, ResourceKind::Plist, ResourceKind::Armature}); }
    Item takeForUnloading() { return take({ResourceKind::Armature, ResourceKind::Plist, ResourceKind::Texture}); }

private:
    Item take(std::initializer_list<ResourceKind> order);

    std::vector<Item> m_items;
    std::size_t m_doneCount = 0;
};
