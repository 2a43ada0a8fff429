/*
 * Declares the cell for a single store offer, which it holds by RefPtr, with a callback for the
 * exchange button.
 */
#pragma once

#include "toolkit/Screen.h"

class ShopItem;

// One offer of a mystery store.
class MysteryCell : public Panel {
public:
    static MysteryCell* create(ShopItem* offer, int index, Callback<> onExchange);
    MysteryCell(ShopItem* offer, int index, Callback<> onExchange);
    ~MysteryCell() override;

    void showPurchasesLeft();

private:
    void showItem(int itemId);
    void showHero();
    void showPiece();
    void showMysteryItemInfo() const;

    RefPtr<ShopItem> m_offer;
    Widget* m_frame;
};
