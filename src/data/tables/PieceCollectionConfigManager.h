#pragma once

#include <string>

#include "base/CurrencyType.h"
#include "data/tables/BaseConfigManager.h"
#include "data/tables/IdTable.h"
#include "data/tables/ItemKinds.h"

/// A fragment, and the item or hero that enough of them combine into.
struct PieceCollectionConfig {
    int ID = 0;
    PieceType pieceType = PieceType::None;
    std::string name;
    std::string description;
    int needNum = 0;
    CurrencyType currency = CURRENCY_TYPE_NONE;
    int costNum = 0;
    int gainID = 0;
};

class PieceCollectionConfigManager : public ConfigManager<PieceCollectionConfigManager> {
public:
    void loadingConfig() override;

    const IdTable<PieceCollectionConfig>& all() const { return m_pieces; }
    const PieceCollectionConfig* getPieceConfig(int id) const { return m_pieces.find(id); }
    /// 0 for a hero that has no fragment.
    int getPieceIDByHeroID(int heroId) const;

private:
    IdTable<PieceCollectionConfig> m_pieces;
};
