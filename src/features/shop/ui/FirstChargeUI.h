#pragma once

#include "toolkit/Screen.h"

// Shows what the first charge brings, and leads to the recharge screen.
class FirstChargeUI : public Screen {
public:
    static FirstChargeUI* create();
    FirstChargeUI();

private:
    void addGifts();
    void gotoCharge();
};
