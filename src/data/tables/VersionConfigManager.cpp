#include "data/tables/VersionConfigManager.h"

#include "base/Json.h"
#include "data/tables/TableRow.h"

void VersionConfigManager::loadingConfig() {
    m_resources.clear();
    if (const auto text = readTableText("CfgVersion.json")) analysisString(m_resources, text->c_str());
}

void VersionConfigManager::analysisString(ResourceList& resources, const char* text) {
    const auto root = text ? json::parse(text) : std::nullopt;
    if (!root) return;
    for (const TableRow row : TableRow(*root).elements()) {
        resources.obtain(row.text("resName")) = {
            .CRC = row.i32("CRC"),
            .resName = row.text("resName"),
            .downLoadPath = row.text("downLoadPath"),
        };
    }
}
