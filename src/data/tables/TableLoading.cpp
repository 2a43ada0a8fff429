// The part of ResourceManager that knows the design tables.

#include "base/Notifications.h"
#include "data/tables/BaseConfigManager.h"
#include "data/tables/LoadingConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/TableList.h"
#include "resources/ResourceManager.h"

void ResourceManager::loadingConfig() {
    // The flag is shared with loadConfigByIndex, so whichever path finishes first turns the other
    // into a no-op or a bare notification.
    if (m_tablesLoaded) return;
    auto* queue = LoadingConfigManager::SharedConfigManager();
    queue->Start();
    for (BaseConfigManager* manager : loginTables()) queue->AddAsyncResourceLoader(manager);
    m_tablesLoaded = true;
    queue->SyncRun();
}

// Meant for rising indexes from 0: 0 loads the game's texts, 1 to 45 load the table of that step
// if there is one, and 46 posts TablesLoaded. Once the tables are loaded, any index just posts the
// event again.
void ResourceManager::loadConfigByIndex(int index) {
    if (m_tablesLoaded || index > kLastTableStep) {
        post(Event::TablesLoaded);
        m_tablesLoaded = true;
    } else if (index == 0) {
        LocalizedStringConfigManager::loadingConfig(StringLocation::Game);
    } else if (BaseConfigManager* manager = tableAtStep(index)) {
        manager->loadingConfig();
    }
}
