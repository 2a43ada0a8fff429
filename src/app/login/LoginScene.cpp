/*
 * Builds the first scene, with the logo above this layer, and loads the design tables when
 * StartLoadingTables asks for them. The event starts a short delay, loadConfig() then puts up the
 * emblem and dots and sets m_loading, and from there update() does the work frame by frame until
 * finishLoading() clears the flag. Spreading the tables over frames lets the dots move while they
 * load.
 */
#include "app/login/LoginScene.h"

#include "app/login/LogoUI.h"
#include "app/login/StoredAccount.h"
#include "engine/io/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "features/campaign/model/WorldMapModule.h"
#include "features/campaign/ui/OnHookUI.h"
#include "resources/ResourceManager.h"
#include "scene/SceneController.h"
#include "toolkit/VNScene.h"

namespace {

constexpr float kLoadDelay = 0.5f;
// Inclusive: indices 0 to 46 make 47 tables, and the update after the last one ends the loading.
constexpr int kLastTable = 46;

constexpr const char* kEmblemFile = "res/Scenes/LoadingScene/Loading_lianjie.png";
constexpr const char* kDotFile = "res/Scenes/LoadingScene/Loading_point.png";
constexpr int kDotCount = 3;  // tagged from 0
// Must stay clear of the dots' tags, 0 to 2, by which update() finds them.
constexpr int kEmblemTag = 10;
constexpr Vec2 kEmblemPlace{320, 450};
constexpr Vec2 kFirstDotPlace{365, 350};
constexpr float kDotSpacing = 15;

}  // namespace

vorn::VNScene* LoginScene::scene() {
    auto* scene = vorn::VNScene::create();
    scene->addLayer(create(), vorn::HOME_LAYER);
    scene->addLayer(LogoUI::create(), vorn::POPUP_LAYER);
    return scene;
}

LoginScene* LoginScene::create() {
    return engine::make<LoginScene>();
}

LoginScene::LoginScene() {
    SceneController::getInstance()->setHomeInitModule(ModuleName::SCENE_LOGIN);
    OnHookUI::endWithTheSession();
    observe(Event::StartLoadingTables, [this] { startLoadConfig(); });
    observe(Event::BackToLogin, [this] { backToLogin(); });
    storedAccount::reportIfNew(NewerLoginPhase::SceneOpened);
    scheduleUpdate();
}

void LoginScene::onEnterFinished() {
    SoundController::getInstance()->playBackgroundMusic("sound_homeMusic", true);
    WorldMapModule::getInstance();
}

void LoginScene::onExit() {
    SoundController::getInstance()->stopBackgroundMusic(false);
}

void LoginScene::backToLogin() {
    forgetChannelAccount();
    post(Event::CloseRoleCreation);
}

void LoginScene::startLoadConfig() {
    scheduleOnce("loadConfig", kLoadDelay, [this] { loadConfig(); });
}

void LoginScene::loadConfig() {
    m_nextTable = 0;
    m_lastLitDot = 0;
    m_loading = true;

    addIndicator(kEmblemFile, kEmblemPlace, kEmblemTag);
    for (int i = 0; i < kDotCount; ++i) {
        // The dots stand at x 365, 380 and 395, hidden until the first table has been loaded.
        addIndicator(kDotFile, kFirstDotPlace + Vec2{kDotSpacing * i, 0}, i)->setVisible(false);
    }
}

Node* LoginScene::addIndicator(const std::string& file, Vec2 position, int tag) {
    auto* sprite = Sprite::create(file);
    // The cache gives up its entry at once, so the picture lasts on the sprite's own hold of it.
    engine::TextureCache::instance().remove(file);
    sprite->setPosition(position);
    addChild(sprite, 0, tag);
    return sprite;
}

void LoginScene::update(float /*seconds*/) {
    if (!m_loading) return;
    if (m_nextTable > kLastTable) return finishLoading();

    ResourceManager::getInstance()->loadConfigByIndex(m_nextTable++);
    for (int i = 0; i < kDotCount; ++i) childByTag(i)->setVisible(i <= m_lastLitDot);
    // Runs 0, 1, 2 and back to 0, so one, two and then three dots show before the row starts
    // again.
    m_lastLitDot = (m_lastLitDot + 1) % kDotCount;
}

void LoginScene::finishLoading() {
    m_loading = false;
    for (Node* child : children()) {
        // The indicators are hidden, not removed; the root widget is spared because the screen's
        // own content hangs there.
        if (child != root()) child->setVisible(false);
    }
}
