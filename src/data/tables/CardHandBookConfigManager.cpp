/*
 * Fills the album from the first element of the table's root; further elements are ignored.
 */
#include "data/tables/CardHandBookConfigManager.h"

#include "data/tables/TableRow.h"

void CardHandBookConfigManager::loadingConfig() {
    readTable("CardHandBookConfig.json", [this](TableRow root) {
        const std::vector<TableRow> albums = root.elements();
        if (albums.empty()) return;
        const auto cards = [&albums](std::string_view key) {
            return albums.front().list(key, [](TableRow row) { return CardHandBookConfig{row.i32("cardID")}; });
        };
        // All six lists share one type, so the compiler cannot notice if their order here differs
        // from the members of Album.
        m_album = {cards("lowCard"),  cards("middleCard"),  cards("highCard"),
                   cards("lowProps"), cards("middleProps"), cards("highProps")};
    });
}
