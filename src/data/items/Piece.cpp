/*
 * Loads a stack of fragments as an ordinary PropMes, then works out its kind from the item id.
 */
#include "data/items/Piece.h"

#include "data/tables/EquipmentsConfigManager.h"

Piece* Piece::create() {
    return engine::make<Piece>();
}

Piece* Piece::create(const Json::Value& value) {
    Piece* piece = create();
    piece->initWithJson(value);
    return piece;
}

PieceType Piece::typeOf(int itemId) {
    switch (EquipmentsConfigManager::getInstance()->getAbilityType(itemId)) {
        case AbilityType::ItemFragment: return PieceType::Item;
        case AbilityType::HeroFragment: return PieceType::Hero;
        default: return PieceType::None;
    }
}

bool Piece::initWithJson(const Json::Value& value) {
    PropMes::initWithJson(value);
    // Comes after the base class has read the JSON, because it depends on m_id. setID() alone does
    // not bring the kind up to date.
    m_pieceType = typeOf(m_id);
    return true;
}
