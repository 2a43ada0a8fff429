#pragma once

#include "toolkit/Screen.h"

/// The settings pop-up: the sound switches, logout, the notice page, gift codes and account binding.
class OptionUI : public Screen {
public:
    /// It opens itself in the running scene.
    static OptionUI* create();

    OptionUI();

private:
    void startWork();
    void bindButtons();
    void dressUserCentreButton();
    void playOpening();
    void close();

    void effectSound();
    void backgroundMusic();
    void freshSoundButton();
    void freshMusicButton();
    void showSwitch(const char* button, bool on, const std::string& onFrame, const std::string& offFrame);

    /// The channel's user centre or, where there is none, logout.
    void showMovie();
    void moviePlayDone();
    void showAnnouncement();
    void bindingAccount();

    // Gift codes (OptionUIGiftCode.cpp). Labels show what the hidden fields hold.
    void buildCDKeyPanel();
    void showCDKeyPanel();
    void hideCDKeyPanel();
    void showKeyboardForCDKey();
    void showKeyboardForPassword();
    void hideKeyboard();
    void hideKeyboardCall();
    void cdkeyInputChanged();
    void passwordInputChanged();
    void cdkeyOK();
    void redeemCDKeyCall(engine::Object* payload);

    EditBox* m_codeBox = nullptr;
};
