/*
 * Runs the screen where the player picks a sex on a two-page carousel, enters a name and has it
 * checked. The constructor subscribes to events and loads resources; startWork() builds the
 * widgets a moment later, so m_input and m_editBox are null until then. createRole() stores the
 * choices in CreatePlayerModule and asks for the check, and NickNameAccepted then brings up
 * HeroCreateModule, which sends the role request. m_userInfo.sex decides both the marked tab and
 * the stored choice, and it changes in turnCarousel().
 */
#include "app/rolecreate/RoleCreateModule.h"

#include "app/rolecreate/CreatePlayerModule.h"
#include "app/rolecreate/HeroCreateModule.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/StopWordsConfigManager.h"
#include "data/tables/randomNameConfigManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"
#include "scene/SceneController.h"

using namespace engine::actions;

namespace {

constexpr float kStartDelay = 0.1f;
constexpr float kBackgroundSpeed = 0.18f;
constexpr float kPressedScale = 1.1f;

constexpr float kPageWidth = 640;
constexpr float kItemY = 97;
constexpr float kMalePictureShift = -80;
constexpr float kFemalePictureShift = -50;
constexpr float kTurnSeconds = 0.5f;

// The key of the text that says what is wrong with the name, or null.
const char* faultOfName(const std::string& name) {
    // The first fault found is the one reported, so a name with both a stop word and a space gets
    // the text for the stop word.
    if (StopWordsConfigManager::getInstance()->haveStopWords(name)) return "role_createUnLaw";
    if (name.empty()) return "usercreate_nullname";
    if (name.find(' ') != name.npos) return "usercreate_noblack";
    return nullptr;
}

}  // namespace

RoleCreateModule* RoleCreateModule::create() {
    return engine::make<RoleCreateModule>();
}

RoleCreateModule::RoleCreateModule() {
    observe(Event::KeyboardShown, [this](auto* payload) { attachWithIMEEvent(payloadFloat(payload)); });
    observe(Event::KeyboardHidden, [this] { detachWithIMEEvent(); });
    observe(Event::VideoFinished, [this] { musicCall(); });
    observe(Event::NickNameAccepted, [this] { CallbackCreatRoleSuccess(); });
    observe(Event::CloseRoleCreation, [this] { CallbackremoveFromParent(); });

    SceneController::getInstance()->setHomeInitModule(ModuleName::SCENE_ROLE_CREATE);
    randomNameConfigManager::getInstance()->loadingConfig();
    useResource("res/Animation/Guide/IntroAnim0.plist");
    useResource("res/Animation/Guide/IntroAnim.ExportJson");

    scheduleOnce("startWork", kStartDelay, [this] { startWork(); });
}

RoleCreateModule::~RoleCreateModule() {
    // The table of random names is loaded in the constructor and lives only as long as this
    // screen, so no pointer to it may be kept.
    randomNameConfigManager::deleteInstance();
}

void RoleCreateModule::startWork() {
    // The layout comes first because the lookups below search in it. A tap on it closes the
    // keyboard.
    onTap(addLayout("res/Scenes/LoginScene/roleSelectPage_1.ExportJson"), [this] { closeKeyPad(); });

    auto* carousel = find<ScrollView>("SelectRole");
    carousel->setDirection(ScrollView::Direction::Horizontal);
    carousel->setTouchable(true);
    // The male page starts in view at 0 and the female one a page to the right at 640.
    // turnCarousel() relies on this distance.
    m_roleItems = {addRoleItem("male_allRole.png", kMalePictureShift, 0),
                   addRoleItem("female_allRole.png", kFemalePictureShift, kPageWidth)};

    bindButtons();
    buildNameInput();
    // Hides the story's layer; startGuideStory() shows it again if there is a story.
    callbackRemoveGuide();
    SoundController::getInstance()->playBackgroundMusic("sound_createrole", true);
    scheduleOnce("background", kStartDelay, [this] { CallbackStartPlayStory(); });
    updateUI();
}

Widget* RoleCreateModule::addRoleItem(const std::string& picture, float pictureShift, float x) {
    Widget* item = engine::ui::loadLayout("res/Scenes/LoginScene/roleSelectItem_1.ExportJson");
    Widget* image = setImage({item, "roleImage"}, picture);
    // The shift is added to the place the layout gives the picture, so it differs per figure
    // without a layout of its own.
    image->setPositionX(image->positionX() + pictureShift);
    item->setPosition({x, kItemY});
    find("SelectRole")->addChild(item);
    return item;
}

void RoleCreateModule::bindButtons() {
    onClick("createButton", [this] { createRole(); });
    onTap("male", [this](Widget* sender) { changeToMale(sender); });
    onTap("female", [this](Widget* sender) { changeToFemale(sender); });
    addButtonScale(onTap("LeftButton", [this](Widget* sender) { moveToLeft(sender); }));
    addButtonScale(onTap("RightButton", [this](Widget* sender) { moveToRight(sender); }));
    addButtonScale(onTap("randomName", [this](Widget* sender) { getSuggestName(sender); }));
}

void RoleCreateModule::addButtonScale(Widget* button) {
    // Only press and cancel are handled here. After a completed tap, the tap handler has to call
    // normalButton() itself, or the button stays enlarged.
    button->onPress(scaleButton);
    button->onCancel(normalButton);
}

void RoleCreateModule::scaleButton(Widget* button) {
    button->setScale(kPressedScale);
}

void RoleCreateModule::normalButton(Widget* button) {
    button->setScale(1);
}

void RoleCreateModule::CallbackStartPlayStory() {
    auto* background = Skeleton::create("TheLogonBackgroundText_Texiao");
    background->setPosition(engine::designSize().center());
    background->setSpeedScale(kBackgroundSpeed);
    background->play();
    find("animPanel")->addChild(background);
}

void RoleCreateModule::updateUI() {
    selectTab(m_userInfo.sex == Sex::Male ? "male" : "female", {"male", "female"});
}

void RoleCreateModule::moveToLeft(Widget* sender) {
    // The scale is reset before turnCarousel(), which returns early while a turn is running.
    normalButton(sender);
    turnCarousel(-1);
}

void RoleCreateModule::moveToRight(Widget* sender) {
    normalButton(sender);
    turnCarousel(1);
}

void RoleCreateModule::changeToFemale(Widget* sender) {
    // The lock is tested here as well as in turnCarousel(), so that a tap during a turn makes no
    // sound.
    if (m_buttonLock) return;
    playClickSound();
    moveToLeft(sender);
}

void RoleCreateModule::changeToMale(Widget* sender) {
    if (m_buttonLock) return;
    playClickSound();
    moveToRight(sender);
}

void RoleCreateModule::turnCarousel(float direction) {
    if (m_buttonLock) return;
    playClickSound();
    // With two pages, a turn in either direction leads to the other sex.
    m_userInfo.sex = m_userInfo.sex == Sex::Male ? Sex::Female : Sex::Male;

    // Turning right with the pages at 0 and 640, the second is first put at 640 - 1280 = -640.
    // Both then move by 640, which leaves them at 640 and 0. Turning left from the same places
    // needs no such jump: they end at -640 and 0.
    const float step = direction * kPageWidth;
    for (Widget* item : m_roleItems) {
        item->stopAllActions();
        // The one that is out of sight on the far side comes round, to enter from the near side.
        if (item->positionX() * direction > kPageWidth / 2) item->setPositionX(item->positionX() - 2 * step);
        item->runAction(
            sequence({easeExponentialOut(moveBy(kTurnSeconds, {step, 0})), call([this] { m_buttonLock = false; })}));
    }
    // Further turns are refused until the move has ended, because the test for the far side
    // expects the pages to rest at whole page widths.
    m_buttonLock = true;
    updateUI();
}

void RoleCreateModule::createRole() {
    m_editBox->endEditing();
    const std::string name = m_input->text();
    auto* choices = CreatePlayerModule::getInstance();
    // CreatePlayerModule reads these choices when HeroCreateModule is built, so they have to be
    // stored before the name check goes out.
    choices->setPlayerName(name);
    choices->setPlayerSex(m_userInfo.sex == Sex::Male);

    // A fault found here shows a tip and sends no request.
    if (const char* fault = faultOfName(name)) return showTip(localized(fault));
    choices->checkNickNames(name);
}

void RoleCreateModule::CallbackCreatRoleSuccess() {
    // The hero step becomes a sibling of this screen, not a child. If the screen has already been
    // taken off its parent, nothing is added.
    if (parent()) parent()->addChild(HeroCreateModule::create());
}

void RoleCreateModule::CallbackremoveFromParent() {
    musicCall();
    // Comes last, since leaving the parent may destroy this object.
    removeFromParent();
}

void RoleCreateModule::musicCall() {
    SoundController::getInstance()->playBackgroundMusic("sound_homeMusic", true);
}
