#pragma once

#include "features/shop/ui/ActivityPopup.h"

// The month card's diamonds of the day.
class MonthCardAwardUI : public ActivityPopup {
public:
    static MonthCardAwardUI* create();
    MonthCardAwardUI();

private:
    void show(const engine::Object* answer);
};
