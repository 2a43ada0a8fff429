#pragma once

#include "features/shop/ui/ActivityPopup.h"

// Free stamina, whenever the server has some to give.
class TiliAwardUI : public ActivityPopup {
public:
    static TiliAwardUI* create();
    TiliAwardUI();

private:
    void show();
};
