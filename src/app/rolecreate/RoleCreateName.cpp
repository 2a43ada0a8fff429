// Entering the name of a new role. "Input" shows it; a hidden edit box takes the typing.

#include <algorithm>

#include "app/platform/AnyPluginHandler.h"
#include "app/rolecreate/RoleCreateModule.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/randomNameConfigManager.h"
#include "engine/action/Actions.h"

namespace {

constexpr const char* kWhite = "common_littleWhite.png";
constexpr float kFontSize = 24;
constexpr Vec2 kDicePlace{135, 0};

constexpr Vec2 kInputPlace{320, 350};
constexpr float kGapAboveKeyboard = 40;
constexpr float kSlideSeconds = 0.225f;

constexpr const char* kCoverName = "coverKeyBoardWhite";
constexpr Size kCoverSize{1280, 1920};
constexpr int kCoverZOrder = 1000;
constexpr int kCoverOpacity = 24;  // the name must stay readable through it

}  // namespace

// Puts a suggested name into "Input" and lays an invisible edit box of the same size over it.
// Tapping the image starts editing in the box, whose callbacks copy its text to "Input", and
// createRole() reads the name from there. The layout must have been added before this runs.
void RoleCreateModule::buildNameInput() {
    setShown("randomName", true)->setPosition(kDicePlace);

    m_input = find<TextField>("Input");
    m_input->setText(randomNameConfigManager::getInstance()->getName());
    m_input->setPlaceholder(localized("rolecreate_placeholder"));
    // The field itself takes no touches; the image inside it starts the editing.
    m_input->setTouchable(false);
    onTap({m_input, "ImageView"}, [this] { CallbackstartInput(); });

    m_editBox = EditBox::create(m_input->size(), kWhite);
    m_editBox->setFontSize(kFontSize);
    m_editBox->setVisible(false);
    m_editBox->onEditingBegan([this] { editBoxEditingDidBegin(); });
    m_editBox->onEditingEnded([this] { editBoxEditingDidEnd(); });
    m_editBox->onChange([this] { editBoxTextChanged(); });
    // Text that is still being composed is shown as well, not just what has been committed.
    m_editBox->onCompose([this] { editBoxTextChanged(); });
    m_input->addChild(m_editBox);
}

void RoleCreateModule::getSuggestName(Widget* sender) {
    normalButton(sender);
    m_input->setText(randomNameConfigManager::getInstance()->getName());
    m_editBox->setText({});  // typing replaces a suggestion
}

void RoleCreateModule::CallbackstartInput() {
    m_editBox->beginEditing();
}

void RoleCreateModule::editBoxEditingDidBegin() {
    // The platform's tool bar is hidden while the player types, and editBoxEditingDidEnd() brings
    // it back.
    AnyPluginHandler::getInstance()->hideToolBar();
    setVisible("editingMark", true);
}

void RoleCreateModule::editBoxEditingDidEnd() {
    AnyPluginHandler::getInstance()->showToolBar();
    setVisible("editingMark", false);
}

void RoleCreateModule::editBoxTextChanged() {
    m_input->setText(m_editBox->shownText());
}

void RoleCreateModule::attachWithIMEEvent(float keyboardTop) {
    // Keyboard events are observed from the constructor on, so one can arrive before startWork()
    // has built the field.
    if (!m_input) return;
    // The field only ever moves up from its usual place: a keyboard top at 200 gives 240, so it
    // stays at 350, while 400 moves it to 440.
    slideInputTo(std::max(kInputPlace.y, keyboardTop + kGapAboveKeyboard));

    // The cover is made the first time the keyboard appears, then hidden and shown again under its
    // name.
    if (!tryFind(kCoverName)) {
        auto* cover = ImageView::createNinePatch(kWhite, kCoverSize);
        cover->setName(kCoverName);
        cover->setOpacity(kCoverOpacity);
        cover->onRelease([this] { CallbackcloseKeyPad(); });
        addChild(cover, kCoverZOrder);
    }
    setShown(kCoverName, true);
}

void RoleCreateModule::detachWithIMEEvent() {
    if (!m_input) return;
    slideInputTo(kInputPlace.y);
    if (Widget* cover = tryFind(kCoverName)) setShown(cover, false);
}

void RoleCreateModule::closeKeyPad() {
    m_editBox->endEditing();
    // Slides the field back without waiting for KeyboardHidden. If that event follows, it repeats
    // the slide to the same place.
    detachWithIMEEvent();
}

void RoleCreateModule::CallbackcloseKeyPad() {
    // Only asks for the keyboard to be hidden; the field slides back when KeyboardHidden arrives.
    post(Event::HideKeyboard);
}

void RoleCreateModule::slideInputTo(float y) {
    // A slide still under way is dropped, so that quick showing and hiding does not leave two
    // moves working against each other.
    m_input->stopAllActions();
    m_input->runAction(engine::actions::moveTo(kSlideSeconds, {kInputPlace.x, y}));
}
