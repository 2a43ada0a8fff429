#pragma once

#include "data/items/PropMes.h"

// One of the player's stacks of fragments. Its place counts from 0 within its kind.
class Piece : public PropMes {
public:
    static Piece* create();
    static Piece* create(const Json::Value& value);

    // The kind of fragment that this item id is; PieceType::None for other items.
    static PieceType typeOf(int itemId);

    bool initWithJson(const Json::Value& value) override;

    PieceType getPieceType() const { return m_pieceType; }

private:
    PieceType m_pieceType = PieceType::None;
};
