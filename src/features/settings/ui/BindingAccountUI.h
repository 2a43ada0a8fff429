#pragma once

#include "toolkit/Screen.h"

class VNInputView;

/// The pop-up that gives the present account a name and a password. Success ends the game, so that the player signs in
/// with them.
class BindingAccountUI : public Screen {
public:
    static BindingAccountUI* create();

    BindingAccountUI();

private:
    void startWork();
    VNInputView* addField(const char* blockName);
    void hideKeyboard();
    void clickOK();
    void clickCanel();
    void bindAccountCall(engine::Object* payload);
    void successAlertOK();

    VNInputView* m_account = nullptr;
    VNInputView* m_password = nullptr;
};
