/*
 * Asks for a new name, checks it on the spot and sends it to the server. A name that fails the
 * check only brings up a tip: nothing is sent and the pop-up stays open for another try. The
 * player's name changes in onRenamed alone, once the answer is accepted, and then the pop-up
 * closes.
 */
#include "features/equipment/ui/ChangeNameUI.h"

#include "base/Answer.h"
#include "base/Text.h"
#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/StopWordsConfigManager.h"
#include "net/Net.h"
#include "toolkit/VNInputView.h"

namespace {

constexpr int kLongestName = 10;

void hideKeyboard() {
    post(Event::HideKeyboard);
}

// The key of the text that says what is wrong with the name; null when nothing is.
const char* objectionTo(const std::string& name) {
    // The first objection wins, so a name with both a stop word and a space is reported for the
    // stop word. Only the plain space character is looked for, not tabs or other blanks.
    if (StopWordsConfigManager::getInstance()->haveStopWords(name)) return "role_createUnLaw";
    if (name.empty()) return "usercreate_nullname";
    if (name.find(' ') != std::string::npos) return "usercreate_noblack";
    return nullptr;
}

}  // namespace

ChangeNameUI::ChangeNameUI() {
    observeOwnAnswers(*this, Command::Rename, [this](auto* payload) { onRenamed(payload); });
    startWork();
}

void ChangeNameUI::startWork() {
    // The layout is added before anything else because the buttons and the input block below are
    // found in it by name.
    onTap(addLayout("res/Module/ChangeNameUI/ChangeNameUI.ExportJson"), hideKeyboard);
    onTap("mainBack", hideKeyboard);
    onTap("okBtn", [this] { submit(); });
    onTap("cancelBtn", [this] {
        hideKeyboard();
        closePopup(this);
    });

    Widget* block = find("inputBlock");
    m_input = VNInputView::create(block->size());
    m_input->setMaxLength(kLongestName);
    block->addChild(m_input);
}

void ChangeNameUI::submit() {
    hideKeyboard();
    const std::string name = m_input->getText();
    if (const char* objection = objectionTo(name)) return post(Event::TextTip, localized(objection));

    sendRequest(Command::Rename, json::object({{"new_name", stringEscape(name)}}));
}

void ChangeNameUI::onRenamed(engine::Object* payload) {
    const auto answer = acceptAnswer(payload, MissingRet::Fails);
    if (!answer) return;

    // The name comes from the answer, not from the input field. It is stored before
    // HeaderValuesChanged is posted, so that whoever redraws the header reads the new one.
    UserInfo::getInstance()->setNickName(json::getString(*answer, "new_name"));
    post(Event::HeaderValuesChanged);
    closePopup(this);
    post(Event::TextTip, localized("changeNameSuccess"));
}
