#include "data/tables/CustomizationBattleConfigManager.h"

#include "data/tables/TableHooks.h"
#include "data/tables/TableRow.h"

namespace {

// The battle reads the text itself; the table reader first sets a damaged download aside, so that the game's own
// is handed over in its place.
void handOver(const std::string& fileName) {
    readTable(fileName, [](TableRow) {});
    if (const auto script = readTableText(fileName)) tableHooks().addCustomizationBattle(*script);
}

}  // namespace

void CustomizationBattleConfigManager::loadingConfig(const std::string& name) {
    handOver("CustomizationBattleConfig/" + name);
}

void CustomizationBattleConfigManager::loadingConfig() {
    handOver("CustomizationBattleConfig_juqing_no1.json");
}
