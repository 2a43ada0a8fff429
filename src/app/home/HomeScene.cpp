/*
 * Carries the header and chat bar of the home scene and turns events into actions: moving itself
 * in and out of view, starting a battle, going back to the login, playing the shop lights and
 * showing a grade notice. One-time setup happens on the first finished entry, while the chat bar
 * and the music are seen to on each entry. A payment left unfinished leads through up to two
 * questions, which share their handlers and are told apart by tag. Nodes that may disappear on
 * their own are held weakly and tested before use.
 */
#include "app/home/HomeScene.h"

#include "app/login/StoredAccount.h"
#include "data/tables/LocalizedStrings.h"
#include "data/tables/SkillConfigManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"
#include "features/battle/sim/BattleModule.h"
#include "features/heroes/model/SkillModule.h"
#include "features/heroes/ui/UnLockSkillUI.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/home/ui/UserInfoHeadUI.h"
#include "features/pvp/model/SinglePVPModule.h"
#include "features/pvp/ui/ArenaNotices.h"
#include "features/shop/model/SavedTrade.h"
#include "features/shop/model/ShopModule.h"
#include "features/social/ui/ChatBottomUI.h"
#include "resources/OrskoResourceManager.h"
#include "scene/SceneController.h"
#include "toolkit/VNAlertView.h"
#include "toolkit/VNScene.h"

using namespace engine::actions;

namespace {

constexpr const char* kCommonEffects[] = {"sound_button", "sound_cancel", "sound_ok", "sound_open"};
constexpr Vec2 kOutOfView{1000, 700};

constexpr int kChatBarZOrder = 1;
constexpr float kChatBoardHeight = 550;
[[maybe_unused]] constexpr int kHeaderZOrder = 2;
constexpr int kEffectZOrder = 100;
constexpr int kLoadingZOrder = 1000;
constexpr float kLoadingFadeSeconds = 0.2f;

constexpr const char* kShopLightsSheet = "res/BeginnerGuide/armatures/TheShopLights_Texiao0.plist";
constexpr const char* kShopLightsFile = "res/BeginnerGuide/armatures/TheShopLights_Texiao.ExportJson";
constexpr float kShopLightsSeconds = 6.6f;
constexpr float kTallShopLightsScale = 1.2f;

constexpr int kRestoreAlertTag = 1;
constexpr int kForgetAlertTag = 2;

// Looked up at each call, because the running scene changes as scenes come and go.
engine::Scene* runningScene() {
    return engine::Director::instance().runningScene();
}

}  // namespace

vorn::VNScene* HomeScene::scene() {
    auto* scene = vorn::VNScene::create();
    scene->addLayer(create(), vorn::HOME_LAYER);
    return scene;
}

HomeScene* HomeScene::create() {
    return engine::make<HomeScene>();
}

HomeScene::HomeScene() {
    observe(Event::ShowTabBar, [this] { showTabBar(); });
    observe(Event::HideTabBar, [this] { hideTabBar(); });
    observe(Event::BattleDataReady, [this] { battleVSCreate(); });
    observe(Event::BackToLogin, [this] { backToLogin(); });
    observe(Event::ShowShopAnimation, [this] { showShopAnim(); });
    observe(Event::ArenaGradeDown, [this](auto* payload) { CallBackShowGradeDown(payload); });

    for (const char* effect : kCommonEffects) SoundController::getInstance()->preloadEffect(effect);
}

// This runs again after every battle.
void HomeScene::onEnterFinished() {
    // The exchange clears the flag as it reads it, so the block runs once for this object, however
    // often the scene is entered again.
    if (std::exchange(m_firstEntry, false)) {
        SinglePVPModule::getInstance()->getMAGPlayerRequest();
        returnToHub();
        initUI();
        checkUnfinishedPayment();
    }
    // The pointer is weak and turns null if the bar is destroyed, in which case a new one is made
    // here. A bar that is still alive is kept.
    if (!m_chatBar) addChatBar();
    SoundController::getInstance()->playBackgroundMusic("sound_homeMusic", true);
}

void HomeScene::onExit() {
    // Sounds are stopped before their data is unloaded, so that none is still playing from it.
    SoundController::getInstance()->stopAllEffects();
    for (const char* effect : kCommonEffects) SoundController::getInstance()->unloadEffect(effect);
}

void HomeScene::initUI() {
    addChild(UserInfoHeadUI::create(), kHeaderZOrder);
}

void HomeScene::addChatBar() {
    auto* chat = ChatBottomUI::create(true, false, ChatChanel::World, kChatBoardHeight, true, 0);
    addChild(chat, kChatBarZOrder);
    m_chatBar = chat;
    // Posted after the bar has been added, since a bar that does not exist yet could not react to
    // it.
    if (guides().isUnfinishedById(Guide::Opening) || guides().isTestAlwaysShow()) post(Event::HideBottomBar);
}

void HomeScene::showTabBar() {
    setPosition({});
}

void HomeScene::hideTabBar() {
    // Moves the whole layer, so the header and chat bar go with it. The layer stays in the scene
    // and goes on receiving events, among them the one that brings it back to the origin.
    setPosition(kOutOfView);
}

void HomeScene::battleVSCreate() {
    auto* battle = BattleModule::getInstance();
    // The animations of the skills that the battle names are requested before the battle begins.
    for (const int skillId : battle->getNeedSkillID()) {
        SceneController::loadingAnimationRes(SkillConfigManager::getInstance()->getSkillAnimation(skillId));
    }
    battle->beginBattle(true, false);
}

void HomeScene::backToLogin() {
    forgetChannelAccount();
    SceneController::getInstance()->changToScene(ModuleName::SCENE_LOGIN);
}

void HomeScene::showShopAnim() {
    goToModule(ModuleName::MODULE_STORE_SUMMON);
    // The sheet and the armature are registered before the skeleton is created, since it is asked
    // for by name alone.
    OrskoResourceManager::getInstance()->addSprite(kShopLightsSheet);
    OrskoResourceManager::getInstance()->addArmature(kShopLightsFile);

    auto* lights = Skeleton::create("TheShopLights_Texiao");
    lights->setPosition(engine::designSize().center());
    if (isTallDisplay()) lights->setScaleY(kTallShopLightsScale);
    // The lights hang on the running scene and not on this layer, so hideTabBar() does not move
    // them out of view.
    runningScene()->addChild(lights, kEffectZOrder);
    lights->play();
    // The timer runs on this layer, 6.6 seconds after the start. The captured RefPtr keeps the
    // skeleton alive until then, even if something else has taken it out of the scene.
    runAction(sequence({delay(kShopLightsSeconds), call([this, lights = RefPtr(lights)] { shopAnimDone(lights); })}));
}

void HomeScene::shopAnimDone(Skeleton* lights) {
    // The skeleton leaves the scene before the armature and sheet it was built from are released,
    // in the reverse order of loading.
    lights->removeFromParent();
    post(Event::GuideShopAnimationEnded);
    OrskoResourceManager::getInstance()->removeArmature(kShopLightsFile);
    OrskoResourceManager::getInstance()->removeSprite(kShopLightsSheet);
}

void HomeScene::CallBackShowGradeDown(engine::Object* payload) {
    const auto* record = payloadAs<GradeDownStruc>(payload);
    // A payload that yields no record opens no notice.
    if (!record) return;
    auto* notice = GradeDownUI::create();
    notice->setGradeInfo(record);
    openPopup(notice);
}

void HomeScene::openLoading() {
    m_loadingLayer = WidgetLayer::create();
    runningScene()->addChild(m_loadingLayer, kLoadingZOrder);
    loadingMoveCallBack();
}

void HomeScene::loadingMoveCallBack() {
    // The pointer is weak, so the test covers a layer that has already gone. The payment check
    // follows either way.
    if (m_loadingLayer) m_loadingLayer->removeFromParent();
    checkUnfinishedPayment();
}

void HomeScene::openAnim1() {
    if (m_loadingLayer) {
        if (Widget* label = m_loadingLayer->tryFind("label")) label->runAction(fadeTo(kLoadingFadeSeconds, 0));
        if (Widget* bar = m_loadingLayer->tryFind("loadingBar")) bar->runAction(fadeOut(kLoadingFadeSeconds));
    }
    // Waits as long as the two fades take, 0.2 seconds. It stands outside the test, so the next
    // step comes with or without a loading layer.
    scheduleOnce("openAnim", kLoadingFadeSeconds, [this] { startOpenAnim(); });
}

// Starts a chain of two questions. Ok on the first restores the purchase, and cancel leads to the
// second, which offers to delete the record. Ok there forgets the trade; cancel there changes
// nothing, so the trade stays saved and a later check asks again.
void HomeScene::checkUnfinishedPayment() {
    if (SavedTrade::load().packId == SavedTrade::kNoPack) return;
    askAboutPayment("shop_unfinishedTrade", VNAlertButtonType::Ok, kRestoreAlertTag);
}

void HomeScene::askAboutPayment(const std::string& textKey, VNAlertButtonType look, int tag) {
    auto* question = VNAlertView::create(localized(textKey), look, true, true);
    // Both questions use the same two handlers, and the tag is all that tells them which one was
    // answered.
    question->setTag(tag);
    question->addAlertOkEvent(this, [this](VNAlertView* alert) { alertViewClickOk(alert); });
    question->addAlertCancelFullEvent(this, [this](VNAlertView* alert) { alertViewClickCancel(alert); });
}

void HomeScene::alertViewClickOk(VNAlertView* alert) {
    if (alert->tag() == kRestoreAlertTag) {
        shop().chargeRestore();
    } else if (alert->tag() == kForgetAlertTag) {
        SavedTrade::forgetCurrent();
    }
}

void HomeScene::alertViewClickCancel(VNAlertView* alert) {
    // Cancelling the delete question ends here. Without this test it would open the same question
    // again.
    if (alert->tag() != kRestoreAlertTag) return;
    askAboutPayment("shop_deleteUnfinishTrade", VNAlertButtonType::Delete, kForgetAlertTag);
}

void HomeScene::showUnLockSkill() {
    // With no new skill there is nothing to show, so no popup is made.
    if (SkillModule::getInstance()->getNewSkillArray().empty()) return;
    auto* popup = UnLockSkillUI::create();
    popup->setIsSelfRemove(false);
    popup->setZOrder(kEffectZOrder);
    openPopup(popup);
}

void HomeScene::enterGuideBattle() {
    // The observer is dropped before the event goes out, so a load that the event sets off does
    // not call back into this screen.
    stopObserving(Event::StageBattleLoaded);
    post(Event::StartStageBattle);
}

void HomeScene::CallbackResetLeftAnimationPos(const std::string& name) {
    Widget* image = tryFind(name);
    if (!image) return;
    // Each picture has its own fixed place. Another name, even of an existing widget, moves
    // nothing.
    if (name == "RightImgAnimation") image->setPosition({-33, 54});
    if (name == "LeftImgAnimation") image->setPosition({387, 54});
}

void HomeScene::hideAllTxtImg() {
    for (const char* name : {"LeftImg", "MidImg", "RightImg"}) {
        if (Widget* image = tryFind(name)) image->setVisible(false);
    }
}

void HomeScene::UIButtonPress(Widget* sender) {
    // The marker jumps to the pressed button if there is one; the click sounds in both cases.
    if (m_buttonMarker) m_buttonMarker->setPosition(sender->position());
    playClickSound();
}
