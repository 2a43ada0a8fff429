#pragma once

#include "toolkit/Screen.h"

class VNInputView;

/// Founding a guild: its name and declaration, and the price.
class GuildCreateUI : public Screen {
public:
    static constexpr int kLongestName = 7;
    static constexpr int kLongestDeclaration = 25;

    static GuildCreateUI* create() { return engine::make<GuildCreateUI>(); }
    GuildCreateUI();

private:
    void startWork();
    void close();
    void createBtnClick();

    VNInputView* m_name = nullptr;
    VNInputView* m_declaration = nullptr;
};
