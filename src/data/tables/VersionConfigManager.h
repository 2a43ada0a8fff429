#pragma once

#include <string>

#include "data/tables/BaseConfigManager.h"
#include "data/tables/IdTable.h"

/// A resource that can be downloaded anew.
struct VersionConfig {
    int CRC = 0;
    std::string resName;
    std::string downLoadPath;
};

/// The list of installed resources, and the parser of such lists.
class VersionConfigManager : public ConfigManager<VersionConfigManager> {
public:
    using ResourceList = IdTable<VersionConfig, std::string>;

    void loadingConfig() override;

    const ResourceList& getConfigDic() const { return m_resources; }
    /// Adds the entries of a list's text; a null text or one that is not JSON adds nothing.
    static void analysisString(ResourceList& resources, const char* text);

private:
    ResourceList m_resources;
};
