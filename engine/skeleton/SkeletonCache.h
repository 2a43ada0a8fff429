#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RefPtr.h"

namespace engine {

struct SkeletonData;

/// The loaded skeleton files. When two files hold one name, the newer serves it, and the name lasts until both go.
class SkeletonCache {
public:
    static SkeletonCache& instance();

    /// Loads the file and its sheets; loading it again does nothing. False, with a warning, when it cannot be read.
    bool addFile(const std::string& path);
    /// Skeletons already made from the file keep working.
    void removeFile(const std::string& path);
    void removeByName(std::string_view name);
    bool hasFile(const std::string& path) const;
    void clear();

    /// Null for an unknown name.
    const SkeletonData* find(std::string_view name) const;

private:
    struct Entry {
        std::string path;
        RefPtr<SkeletonData> data;
    };

    template <class Predicate>
    void removeIf(Predicate matches);

    std::vector<Entry> m_entries;
};

}  // namespace engine
