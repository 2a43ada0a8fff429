#pragma once

#include "features/shop/ui/ActivityPopup.h"

// The gift for a first 198 diamonds charged: how far the player is, and its claim.
class ChargeGift98UI : public ActivityPopup {
public:
    static ChargeGift98UI* create();
    ChargeGift98UI();

private:
    void showProgress();
    void showRewards();
    void gotoCharge();
};
