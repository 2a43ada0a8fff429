/*
 * Loads the fragments by ID and finds the one that yields a given hero.
 */
#include "data/tables/PieceCollectionConfigManager.h"

#include "data/tables/TableRow.h"

void PieceCollectionConfigManager::loadingConfig() {
    readRows("PieceCollectionConfig.json", [this](TableRow row) {
        m_pieces.obtain(row.i32("ID")) = {
            .ID = row.i32("ID"),
            .pieceType = row.as<PieceType>("pieceType"),
            .name = row.text("name"),
            .description = row.text("description"),
            .needNum = row.i16("needNum"),
            .currency = row.as<CurrencyType>("currency"),
            .costNum = row.i32("costNum"),
            .gainID = row.i32("gainID"),
        };
    });
}

int PieceCollectionConfigManager::getPieceIDByHeroID(int heroId) const {
    // The type must be tested too, because gainID is a hero's id only for hero pieces, and another
    // kind of piece may carry the same number.
    const auto* found = findFirst(
        m_pieces, [heroId](const auto& piece) { return piece.pieceType == PieceType::Hero && piece.gainID == heroId; });
    // The first match in table order wins, and 0 means that no piece yields the hero.
    return found ? found->ID : 0;
}
