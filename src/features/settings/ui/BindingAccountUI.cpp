/*
 * Collects a name and a password in two input fields and sends them to be bound to the account.
 * The answer returns through the observer set in the constructor, and success leads through an
 * alert to the end of the game.
 */
#include "features/settings/ui/BindingAccountUI.h"

#include "base/Answer.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/scene/Director.h"
#include "net/Net.h"
#include "net/PasswordDigest.h"
#include "toolkit/VNInputView.h"

BindingAccountUI* BindingAccountUI::create() {
    return engine::make<BindingAccountUI>();
}

BindingAccountUI::BindingAccountUI() {
    observeOwnAnswers(*this, Command::BindAccount, [this](auto* payload) { bindAccountCall(payload); });
    startWork();
}

void BindingAccountUI::startWork() {
    // A tap on the background only puts the keyboard away; the popup closes through the cancel
    // button.
    onTap(addLayout("res/Module/Option/Option_BindingAccount.ExportJson"), [this] { hideKeyboard(); });
    onTap("mainBack", [this] { hideKeyboard(); });
    onTap("okBtn", [this] { clickOK(); });
    onTap("cancelBtn", [this] { clickCanel(); });

    m_account = addField("accountBlock");
    m_password = addField("passwordBlock");
    m_password->setPassword(true);
}

VNInputView* BindingAccountUI::addField(const char* blockName) {
    Widget* block = find(blockName);
    auto* field = VNInputView::create(block->size());
    field->setAutoCover(false);
    block->addChild(field);
    return field;
}

void BindingAccountUI::hideKeyboard() {
    engine::Director::instance().textInput().blur();
    post(Event::HideKeyboard);
}

void BindingAccountUI::clickOK() {
    hideKeyboard();
    // Either field being empty stops here with a tip, and nothing is sent.
    if (m_account->getText().empty() || m_password->getText().empty()) return showTip(localized("bindAccoundEmpty"));
    sendRequest(Command::BindAccount, json::object({{"user_name", m_account->getText()},
                                                    {"password", passwordDigest(m_password->getText())}}));
}

void BindingAccountUI::clickCanel() {
    hideKeyboard();
    closePopup(this);
}

void BindingAccountUI::bindAccountCall(engine::Object* payload) {
    // Without an accepted answer the popup stays open with its fields as typed, so the player can
    // try again.
    if (!acceptAnswer(payload, MissingRet::Fails)) return;
    alert(localized("bindAccoundSuccess"), [this] { successAlertOK(); });
}

// Runs from the alert's callback, so the success message is shown before the game ends.
void BindingAccountUI::successAlertOK() {
    engine::Director::instance().end();
}
