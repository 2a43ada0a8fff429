#pragma once

#include <vector>

#include "toolkit/Screen.h"

struct AvatarBaseProp;

/// Lists dress-up parts with their prices, and buys those that are ticked.
class AvatarBuyPanel : public Screen {
public:
    static AvatarBuyPanel* create(const std::vector<int>& partIds);

    explicit AvatarBuyPanel(const std::vector<int>& partIds);

private:
    Widget* makeRow(const AvatarBaseProp& part);
    void toggle(Widget* tick);
    void showTotals();

    std::vector<int> m_ticked;
};
