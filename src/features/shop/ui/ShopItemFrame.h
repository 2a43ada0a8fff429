#pragma once

#include "toolkit/Ui.h"

class PropMes;

enum class SaleType { None = 0, Promotion = 1, TimeLimited = 2 };

// A framed place for one item, with a selection ring, a sale badge and a sold-out tag.
class ShopItemFrame : public ImageView {
public:
    static constexpr int kNoOffer = -1;

    static ShopItemFrame* create();
    ShopItemFrame();

    // Null leaves the frame empty.
    void setIconImage(PropMes* item);
    void setSaleType(SaleType type);
    void setSoldOut(bool soldOut);

    // The offer's index in its store's list.
    int offerIndex() const { return m_offerIndex; }
    void setOfferIndex(int index) { m_offerIndex = index; }

    ImageView* iconHolder() const { return m_iconHolder; }
    // Drawn over the icon.
    ImageView* extraImage() const { return m_extraImage; }
    ImageView* selectionFrame() const { return m_selectionFrame; }

private:
    ImageView* addImage(const std::string& name, Vec2 position = {});

    int m_offerIndex = kNoOffer;
    ImageView* m_iconHolder;
    ImageView* m_extraImage;
    ImageView* m_saleBadge;
    ImageView* m_countImage;
    ImageView* m_selectionFrame;
    Label* m_saleLabel;
};
