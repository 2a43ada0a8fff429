// The settings pop-up's panel for gift codes.

#include "base/Answer.h"
#include "base/Client.h"
#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/scene/Director.h"
#include "features/settings/ui/OptionUI.h"
#include "net/Net.h"
#include "scene/AwardPopUI.h"
#include "toolkit/ToolkitHooks.h"

namespace {

constexpr float kFontSize = 24;

}  // namespace

// Wires the panel once and leaves it disabled until showCDKeyPanel. The code is typed into an
// EditBox that stays invisible, and cdkeyLabel shows its text.
void OptionUI::buildCDKeyPanel() {
    onTap("cdkeyCancelBtn", [this] { hideCDKeyPanel(); });
    onClick("cdkeyOkBtn", [this] { cdkeyOK(); });
    onTap("pswInputBack", [this] { showKeyboardForPassword(); });
    onTap("inputCover", [this] { hideKeyboard(); });
    find<TextField>("cdkeyInputView")->onChange([this] { cdkeyInputChanged(); });
    find<TextField>("pswInputView")->onChange([this] { passwordInputChanged(); });
    find("cdkeyLabel")->setTouchable(false);
    find("CDkeyPanel")->setEnabled(false);

    Widget* hollow = onTap("cdkeyInputBack", [this] { showKeyboardForCDKey(); });
    m_codeBox = EditBox::create(hollow->size(), "common_littleWhite.png");
    m_codeBox->setFontSize(kFontSize);
    m_codeBox->setVisible(false);
    const auto mirror = [this] { setText("cdkeyLabel", m_codeBox->shownText()); };
    m_codeBox->onChange(mirror);
    // Text still being composed by an input method reaches the label too, not only finished
    // changes.
    m_codeBox->onCompose(mirror);
    // Runs at both the beginning and the end of editing and reads the state afresh, so the tool
    // bar is hidden and the mark shown just while the box is being edited.
    const auto markEditing = [this] {
        toolkitHooks().showToolBar(!m_codeBox->isEditing());
        setVisible("editingMark", m_codeBox->isEditing());
    };
    m_codeBox->onEditingBegan(markEditing);
    m_codeBox->onEditingEnded(markEditing);
    hollow->addChild(m_codeBox);
}

void OptionUI::showCDKeyPanel() {
    for (const char* name : {"cdkeyInputView", "cdkeyLabel", "pswInputView", "pswLabel"}) setText(name, "");
    // The box is cleared along with the labels, or an old code would come back into the label at
    // the next edit.
    m_codeBox->setText({});
    find("CDkeyPanel")->setEnabled(true);
    find("inputCover")->setTouchable(false);
}

void OptionUI::hideCDKeyPanel() {
    // Editing ends before the panel is disabled, so that the keyboard does not outlive the panel.
    m_codeBox->endEditing();
    find("CDkeyPanel")->setEnabled(false);
}

void OptionUI::showKeyboardForCDKey() {
    // When this check answers true, the tap does nothing.
    if (!isTestingForAndroidInterdicInput()) m_codeBox->beginEditing();
}

void OptionUI::showKeyboardForPassword() {
    find<TextField>("pswInputView")->beginEditing();
    // While the password is typed, the cover takes taps and turns them into hideKeyboard. It stops
    // doing so when the KeyboardHidden event reaches hideKeyboardCall, or when the panel is shown
    // again.
    find("inputCover")->setTouchable(true);
}

void OptionUI::hideKeyboard() {
    engine::Director::instance().textInput().blur();
    post(Event::HideKeyboard);
}

void OptionUI::hideKeyboardCall() {
    find("inputCover")->setTouchable(false);
}

void OptionUI::cdkeyInputChanged() {
    setText("cdkeyLabel", find("cdkeyInputView")->text());
}

void OptionUI::passwordInputChanged() {
    setText("pswLabel", find<TextField>("pswInputView")->shownText());
}

void OptionUI::cdkeyOK() {
    // The label is what gets sent, since both the code box and cdkeyInputView write to it.
    const std::string code = find("cdkeyLabel")->text();
    if (code.empty()) {
        alert(localized("option_cdkey_empty"));
        return;
    }
    hideKeyboard();
    sendRequest(Command::RedeemGiftCode,
                json::object({{"user_id", json::decimal(UserInfo::getInstance()->getUserId())}, {"card_no", code}}));
}

void OptionUI::redeemCDKeyCall(engine::Object* payload) {
    playClickSound();
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    // A refused code leaves the panel open with the text still there to correct.
    if (!answer) return;
    hideCDKeyPanel();

    auto* player = UserInfo::getInstance();
    if (const json::Value& award = json::member(*answer, "award"); !award.empty()) {
        // The award is added to the player before the popup, which shows the last award recorded.
        player->addAwardInfo(award, Bonus_key);
        AwardPopUI::showLastAward();
    }
    // An award may also come by mail; a non-empty mail_id brings up a notice, with or without a
    // direct award.
    if (json::size(json::member(*answer, "mail_id")) > 0) alert(localized("showReward_vipAward"));
    // The answer's figure replaces the stored one instead of being added to it, and it is set
    // before the event so that observers read the new value.
    player->setChargedDiamond(json::getInt(*answer, "charged_diamonds"));
    post(Event::VipUpgraded, json::getInt(*answer, "vip_level"));
}
