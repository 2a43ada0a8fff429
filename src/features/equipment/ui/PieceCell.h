#pragma once

#include "data/items/Piece.h"
#include "toolkit/Screen.h"

/// One stack of fragments: what it makes, how complete it is, and the button that exchanges it.
class PieceCell : public Panel {
public:
    static constexpr Size kSize{640, 150};

    static PieceCell* create() { return engine::make<PieceCell>(); }
    PieceCell();

    Piece* getPiece() const { return m_piece; }
    void setPiece(Piece* piece);
    void addClickEvent(Callback<PieceCell*> handler) { m_onExchange = std::move(handler); }

private:
    void showHero(int heroId);
    void showItem(int itemId);
    void showInfo();

    ImageView* m_icon;
    ImageView* m_cardBack;
    Label* m_name;
    Label* m_prefix;
    Label* m_count;
    Button* m_button;
    RefPtr<Piece> m_piece;
    Callback<PieceCell*> m_onExchange;
};
