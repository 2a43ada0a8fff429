#include "data/tables/CustomizationBattleConfigManager.h"

#include "data/tables/TableHooks.h"
#include "data/tables/TableRow.h"

namespace {

void handOver(const std::string& fileName) {
    if (const auto script = readTableText(fileName)) tableHooks().addCustomizationBattle(*script);
}

}  // namespace

void CustomizationBattleConfigManager::loadingConfig(const std::string& name) {
    handOver("CustomizationBattleConfig/" + name);
}

void CustomizationBattleConfigManager::loadingConfig() {
    handOver("CustomizationBattleConfig_juqing_no1.json");
}
