#include "data/tables/VersionConfigManager.h"

#include "base/Json.h"
#include "data/tables/TableRow.h"

namespace {

void addFiles(VersionConfigManager::ResourceList& resources, TableRow root) {
    for (const TableRow row : root.elements()) {
        resources.obtain(row.text("resName")) = {
            .CRC = row.i32("CRC"),
            .resName = row.text("resName"),
            .downLoadPath = row.text("downLoadPath"),
        };
    }
}

}  // namespace

// Through the table reader: a downloaded list that is damaged gives way to the shipped one, and is not taken for an
// empty list, which the next download would write over with the server's as though every file had come.
void VersionConfigManager::loadingConfig() {
    m_resources.clear();
    readTable("CfgVersion.json", [this](TableRow root) { addFiles(m_resources, root); });
}

void VersionConfigManager::analysisString(ResourceList& resources, const char* text) {
    if (const auto root = text ? json::parse(text) : std::nullopt) addFiles(resources, TableRow(*root));
}
