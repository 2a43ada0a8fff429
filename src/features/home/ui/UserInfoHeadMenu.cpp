// The header's menu: a fan of buttons that turns in from the lower right corner.

#include "features/home/ui/UserInfoHeadUI.h"

#include "engine/action/Actions.h"
#include "features/equipment/ui/PieceCollectionUI.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/home/model/FunctionUnlockModule.h"
#include "features/settings/ui/OptionUI.h"
#include "scene/SceneController.h"

using namespace engine::actions;
using enum ModuleName;

namespace {

constexpr std::array kMenuButtons{"btn_toBag", "btn_toSkill"};
// The angle at which the button panel is turned out of sight; at 0 the menu is open.
constexpr float kFoldedAngle = 90;
constexpr float kTurnTime = 0.25f;
constexpr float kFadeTime = 0.2f;
constexpr float kSlideTime = 0.25f;
constexpr float kMenuOutY = -180;

// The step at which the bounty and the bag guides point at the bag button.
constexpr int kBagButtonStep = 1;

// A guide that had the menu opened asks for that again.
void takeGuideBack() {
    // Closing the menu undoes the step that opening it had completed. With the bounty guide
    // running at step 1, for example, the guide goes back to step 0 and waits for the menu to be
    // opened again.
    const Guide guide = guides().getOnGuidingID();
    if (guide == Guide::Skills || guide == Guide::LineUp || guides().stepOf(Guide::Bounty) == kBagButtonStep) {
        guides().jumpToStep(guide, guides().stepOf(guide) - 1);
    }
}

}  // namespace

// The panel takes touches only while the menu is open, so a tap on it closes the menu, while the
// main button works both ways. The closing call at the end brings pictures, touch, opacity and
// angle of the fresh layout into one agreed state.
void UserInfoHeadUI::bindMenu() {
    onTap("menuPanel", [this] { toggleMenu(); });
    onTap("ShowMainBtn", [this] { toggleMenu(); });
    onClick("btn_toBag", [this] { showBag(); });
    onClick("btn_toSkill", [this] { CallbackshowSkill(); });
    closeMenuAtOnce();
}

// The state is read before setMenuOpen() flips it, and the motions start after that call, because
// it stops the actions of these same widgets. As the state changes at once and not when the turn
// ends, a second tap during the motion turns the menu back.
void UserInfoHeadUI::toggleMenu() {
    playClickSound();
    const bool open = !isMenuOpen();
    setMenuOpen(open);

    for (const char* name : kMenuButtons) find(name)->runAction(open ? fadeIn(kFadeTime) : fadeOut(kFadeTime));
    find("btnPanel")->runAction(easeInOut(rotateTo(kTurnTime, open ? 0 : kFoldedAngle), 1.5f));
    open ? post(Event::GuideNextStep) : takeGuideBack();
}

// Jumps to the closed state without motion. setMenuOpen() comes first, as it ends running fades
// and turns that would otherwise overwrite the opacity and the angle set below. The guides' steps
// stay as they are, unlike in toggleMenu(), so leaving for a screen chosen in the menu does not
// set a guide back.
void UserInfoHeadUI::closeMenuAtOnce() {
    setMenuOpen(false);
    for (const char* name : {"btn_toBag", "btn_toSkill", "blackBack", "btnBlackBlock"}) find(name)->setOpacity(0);
    find("btnPanel")->setRotation(kFoldedAngle);
    find("ShowMainBtn")->setRotation(0);
}

// All but the motion, and it stops any motion that is under way.
void UserInfoHeadUI::setMenuOpen(bool open) {
    // This touch flag is the menu's whole state: isMenuOpen() reads it back, and no field repeats
    // it. Making the panel touchable for another purpose would make the menu count as open.
    find("menuPanel")->setTouchable(open);
    find("btnPanel")->stopAllActions();
    for (const char* name : kMenuButtons) {
        Widget* button = find(name);
        button->stopAllActions();
        button->setTouchable(open);
        // Some buttons may hold an inner widget that takes touches by itself, so it is switched
        // along with the outer one.
        if (Widget* inner = button->tryFind("btn")) inner->setTouchable(open);
    }

    auto* mainButton = find<Button>("ShowMainBtn");
    if (open) {
        mainButton->setPictures("userinfo_mainButtonOpen.png", "userinfo_mainButtonOpenPress.png");
    } else {
        mainButton->setPictures("userinfo_mainButton.png", "userinfo_mainButtonPress.png");
    }
    // Has to follow the change of the panel's touch flag, from which it learns which effect to
    // show.
    updateEffectVisibility();
}

void UserInfoHeadUI::slideMenu(bool in) {
    Widget* panel = find("menuPanel");
    // In is y 0 and out is y -180. A panel that already rests at the wanted height starts no
    // motion.
    const float y = in ? 0 : kMenuOutY;
    if (panel->positionY() == y) return;

    panel->stopAllActions();
    panel->runAction(moveTo(kSlideTime, {0, y}));
}

void UserInfoHeadUI::hideMenu() {
    // The same place where slideMenu(false) ends, so a later slide in starts from there.
    find("menuPanel")->setPosition({0, kMenuOutY});
}

void UserInfoHeadUI::showBag() {
    // The screen that is left would interrupt these guides, which go on in the bag.
    if (guides().stepOf(Guide::Bounty) == kBagButtonStep || guides().stepOf(Guide::Bag) == kBagButtonStep) {
        // Must be said before goToModule(), which is what leaves the screen.
        guides().ignoreNextInterruption();
    }
    goToModule(MODULE_EQUIPMENTS_BAG);
    closeMenuAtOnce();
}

void UserInfoHeadUI::CallbackshowSkill() {
    // If the feature is not admitted, the menu stays open and no screen changes.
    if (!unlocks().admits(Feature::Skills)) return;

    goToModule(MODULE_SKILL);
    closeMenuAtOnce();
}

// Leads to the bag like showBag(), but it neither tells the guides nor folds the menu.
void UserInfoHeadUI::headPush() {
    playClickSound();
    goToModule(MODULE_EQUIPMENTS_BAG);
}

void UserInfoHeadUI::chargePush() {
    playClickSound();
    post(Event::ChargeButtonPressed);
    closeMenuAtOnce();
}

void UserInfoHeadUI::pieceCollection() {
    playClickSound();
    openPopup(PieceCollectionUI::create());
    closeMenuAtOnce();
}

void UserInfoHeadUI::CallbackshowFriend() {
    goToModule(MODULE_FRIEND);
    closeMenuAtOnce();
}

void UserInfoHeadUI::CallbackshowHuoBan() {
    goToModule(MODULE_HEROES_MAIN);
    closeMenuAtOnce();
}

void UserInfoHeadUI::CallbackBuyTili() {
    goToModule(MODULE_STORE_NORMAL);
}

void UserInfoHeadUI::CallbackOption() {
    OptionUI::create();
    playClickSound();
    toggleMenu();
}
