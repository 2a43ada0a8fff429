#pragma once

#include "data/items/PropMes.h"
#include "toolkit/Screen.h"

enum class BuyType { Stamina = 1, Energy = 2 };

// Offers the normal store's refill, to buy or to use, when the player has run out of stamina or energy.
class BuyStaminaUI : public Screen {
public:
    // True while one exists.
    static inline bool shown = false;

    static BuyStaminaUI* createWithType(BuyType type);
    explicit BuyStaminaUI(BuyType type);
    ~BuyStaminaUI() override;

private:
    static constexpr int kNoOffer = -1;

    void showUI();
    void buildWindow();
    void refreshUI();
    void giveUp();
    int findOffer() const;
    void use();

    BuyType m_buyType;
    int m_offerIndex = kNoOffer;  // in the normal store's list
    Props m_ownedRefills;
};
