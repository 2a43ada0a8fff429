#pragma once

#include <map>

#include "base/Notifications.h"
#include "data/items/Piece.h"

// The player's fragments of heroes and of items, and the exchange of a complete set for what it makes.
class PieceCollectionModule : public Model<PieceCollectionModule> {
public:
    // By position. Positions are dense from 0 within each kind.
    using Stacks = std::map<int, engine::RefPtr<Piece>>;

    void getAllPieces();
    // Another role signed in: no fragment is known until the list comes.
    void forgetRole();
    void exchangePiece(Piece* piece);

    // Until the list has loaded, changes are ignored: the list will have them.
    bool isLoaded() const { return m_loaded; }
    const Stacks& getHeroPieces() const { return m_heroPieces; }
    const Stacks& getItemPieces() const { return m_itemPieces; }
    // Null when there is no such stack.
    Piece* getPiece(PieceType type, int pos) const;
    // How many stacks hold a complete set: of one kind, or of both.
    int hasCompletedPiece(PieceType type) const;
    int hasCompletedPiece() const { return hasCompletedPiece(PieceType::Hero) + hasCompletedPiece(PieceType::Item); }

    // Replaces the stack at its position.
    void addPiece(Piece* piece);
    // Takes the item's count from the stack at the item's place. True when that used the stack up.
    bool delPiece(const PropMes* item);

private:
    friend Singleton;
    PieceCollectionModule();

    void onList(engine::Object* payload);
    void onExchanged(engine::Object* payload);
    void spendExchangedSet();
    // Null for PieceType::None.
    Stacks* stacksOf(PieceType type);
    const Stacks* stacksOf(PieceType type) const;

    engine::RefPtr<Piece> m_exchanging;
    bool m_loaded = false;
    Stacks m_heroPieces;
    Stacks m_itemPieces;
};
