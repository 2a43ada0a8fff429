/*
 * Builds the settings popup and answers its buttons. Sound switches act at once on the sound
 * controller and then redraw from its state, while the account, logout and notice buttons only
 * post events or open another popup. The platform hooks decide what the user centre button looks
 * like and which event it posts. The gift code panel belongs to the same layout and is prepared
 * during the same start.
 */
#include "features/settings/ui/OptionUI.h"

#include "base/Client.h"
#include "base/Deployment.h"
#include "base/Look.h"
#include "data/player/UserInfo.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/action/Actions.h"
#include "features/settings/ui/BindingAccountUI.h"
#include "features/settings/ui/SettingsHooks.h"
#include "net/Net.h"

using namespace engine::actions;

namespace {

constexpr float kOpeningScale = 0.1f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kGrowPeriod = 0.7f;
constexpr float kFadeSeconds = 0.1f;

SoundController& sound() {
    return *SoundController::getInstance();
}

}  // namespace

OptionUI* OptionUI::create() {
    auto* popup = engine::make<OptionUI>();
    openPopup(popup);
    return popup;
}

OptionUI::OptionUI() {
    useResource("res/Module/Option/Option0.plist");
    observeOwnAnswers(*this, Command::RedeemGiftCode, [this](auto* payload) { redeemCDKeyCall(payload); });
    observe(Event::VideoFinished, [this] { moviePlayDone(); });
    observe(Event::KeyboardHidden, [this] { hideKeyboardCall(); });
    startWork();
}

void OptionUI::startWork() {
    // The layout comes first, because the steps after it find their widgets in it by name.
    addLayout("res/Module/Option/Option.ExportJson");
    // A parent that is not a Layout keeps its background.
    if (auto* ground = dynamic_cast<Layout*>(find("mainBack")->parent())) {
        ground->setBackgroundColor(engine::colors::Transparent);
    }

    bindButtons();
    buildCDKeyPanel();
    dressUserCentreButton();

    setText("serverName", UserInfo::getInstance()->getServerName());
    setText("VersionNo", "Ver " + getVersionString());
    // The contact text is filled in but kept hidden.
    setVisible(setText("qqNumber", localized("officeqq", deployment().contactNumber)), false);
    freshSoundButton();
    freshMusicButton();
    playOpening();
}

void OptionUI::bindButtons() {
    onClick("closeButton", [this] { close(); });
    onTap("soundButton", [this] { effectSound(); });
    onTap("musicButton", [this] { backgroundMusic(); });
    onClick("userCenterBtn", [this] { showMovie(); });
    onClick("annouceBtn", [this] { showAnnouncement(); });
    onTap("bindingBtn", [this] { bindingAccount(); });
    onClick("CDkeyBtn", [this] { showCDKeyPanel(); });
}

// There are three cases: with a user centre the button keeps the layout's pictures; without one it
// becomes a logout button; and if logout is not possible either, it is also greyed and disabled.
void OptionUI::dressUserCentreButton() {
    if (settingsHooks().hasUserCentre()) return;

    auto* button = find<Button>("userCenterBtn");
    button->setPictures("option_logout.png", "option_logoutPress.png", "option_logout.png");
    if (settingsHooks().canLogOut()) return;
    setUsable(button, false);
    setGray(button, true);
}

void OptionUI::playOpening() {
    Widget* window = find("mainBack");
    window->setScale(kOpeningScale);
    // Both effects start together: the window is fully faded in after 0.1 seconds, while it
    // springs from a tenth of its size to full size over 0.5.
    window->runAction(spawn({easeElasticOut(scaleTo(kGrowSeconds, 1), kGrowPeriod), fadeIn(kFadeSeconds)}));
}

void OptionUI::close() {
    closePopup(this);
}

// The click comes last, so that it is heard only if effects are now on.
void OptionUI::effectSound() {
    sound().setEffectSoundEnable(!sound().isEffectSoundEnabled());
    freshSoundButton();
    playClickSound();
}

void OptionUI::backgroundMusic() {
    sound().setBackgroundMusicEnable(!sound().isBackgroundMusicEnabled());
    freshMusicButton();
    // The click depends on the effects switch, not on the music switch just changed.
    playClickSound();
}

void OptionUI::freshSoundButton() {
    showSwitch("soundButton", sound().isEffectSoundEnabled(), "option_soundOn.png", "option_soundOff.png");
}

void OptionUI::freshMusicButton() {
    showSwitch("musicButton", sound().isBackgroundMusicEnabled(), "option_musicOn.png", "option_musicOff.png");
}

void OptionUI::showSwitch(const char* button, bool on, const std::string& onFrame, const std::string& offFrame) {
    // The second picture is the pressed one, so holding the button previews the opposite state:
    // while on, it rests on the on frame and shows the off frame when pressed.
    find<Button>(button)->setPictures(on ? onFrame : offFrame, on ? offFrame : onFrame);
}

void OptionUI::showMovie() {
    // Asks the same hook as dressUserCentreButton, so the event matches the picture on the button.
    post(settingsHooks().hasUserCentre() ? Event::EnterChannelPlatform : Event::RequestChannelLogout);
}

// Starts the home music again once a video has finished.
void OptionUI::moviePlayDone() {
    sound().playBackgroundMusic("sound_homeMusic", true);
}

void OptionUI::showAnnouncement() {
    post(Event::ShowAnnouncement);
}

void OptionUI::bindingAccount() {
    openPopup(BindingAccountUI::create());
}
