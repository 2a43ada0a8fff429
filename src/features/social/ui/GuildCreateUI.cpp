/*
 * Takes the name and declaration of a new guild, checks them here and hands them to the guild
 * module. Sending does not close the pop-up; the created event does, so after a refusal the typed
 * text is still there.
 */
#include "features/social/ui/GuildCreateUI.h"

#include "data/tables/GuildConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/StopWordsConfigManager.h"
#include "features/social/model/GuildModule.h"
#include "toolkit/VNInputView.h"

namespace {

void hideKeyboard() {
    post(Event::HideKeyboard);
}

}  // namespace

GuildCreateUI::GuildCreateUI() {
    useResource("res/Module/GuildCreateUI/GuildCreateUI0.plist");
    observe(Event::GuildCreated, [this] { closePopup(this); });
    startWork();
}

void GuildCreateUI::startWork() {
    addFixedLayout("res/Module/GuildCreateUI/GuildCreateUI.ExportJson");
    onTap("closeBt", [this] { close(); });

    Widget* nameBlock = find("inputNameBlock");
    m_name = VNInputView::create(nameBlock->size());
    m_name->setMaxLength(kLongestName);
    nameBlock->addChild(m_name);

    // Typed into an unseen field, and shown in the label over it.
    Widget* text = find("infoTextView");
    m_declaration = VNInputView::create(text->size());
    // Half the label's size is taken off its position to get the field's: a label of 200 by 100 at
    // (300, 400) puts the field at (200, 350).
    m_declaration->setPosition(text->position() - Vec2{text->size().width / 2, text->size().height / 2});
    m_declaration->setVisible(false);
    m_declaration->setMaxLength(kLongestDeclaration);
    m_declaration->addTextChangedEvent([this](VNInputView* input) { setText("infoTextView", input->getText()); });
    text->parent()->addChild(m_declaration);

    onTap("createBtn", [this] { createBtnClick(); });
    onTap("cancelBtn", [this] { close(); });
    setText("costLabel", GuildConfigManager::getInstance()->createCostValue);
}

void GuildCreateUI::close() {
    playClickSound();
    hideKeyboard();
    closePopup(this);
}

void GuildCreateUI::createBtnClick() {
    const std::string& name = m_name->getText();
    // Both name checks return before the keyboard is hidden, so the player can go on correcting
    // the name.
    if (StopWordsConfigManager::getInstance()->haveStopWords(name)) {
        return post(Event::TextTip, localized("guild_nameStopwords"));
    }
    // Refuses a space or a percent sign at any place in the name; an empty name passes here and
    // gets the alert at the end.
    if (!name.empty() && name.find_first_of(" %") != std::string::npos) {
        return post(Event::TextTip, localized("guild_nameIllegal"));
    }
    hideKeyboard();
    const std::string& declaration = find("infoTextView")->text();
    if (!name.empty() && !declaration.empty()) {
        playClickSound();
        GuildModule::getInstance()->createGuild(name, declaration);
    } else {
        alert(localized("guild_creationEmpty"));
    }
}
