#pragma once

#include "toolkit/Ui.h"

/// A player's VIP badge, which opens the privileges of that level. It shows nothing until it is given a level.
class VIPButtonUI : public Widget {
public:
    static VIPButtonUI* create();

    VIPButtonUI();

    int getVipLevel() const { return m_vipLevel; }
    void setVipLevel(int level) { m_vipLevel = level; }
    /// Stores the level and shows it.
    void setLevel(int level);

private:
    void CallbackClicked();

    int m_vipLevel = -1;
    Button* m_button;
    ImageView* m_number;
};
