/*
 * Builds the battle screen and sets up each wave of fighters on it. onEnterFinished registers the
 * event handlers, builds the lasting layout and then enters nextBattleCall, which a
 * BattleWaveReady event calls again later. initBattlefield resets the state of the wave, replaces
 * the cards and starts oneAttack after a delay. Fighters, delegate and resources come from the
 * shared BattleModule, while the bars and the active card are kept in a Side for attackers and one
 * for defenders.
 */
#include "features/battle/view/BattleScene.h"

#include "base/Format.h"
#include "base/SoundController.h"
#include "data/player/Statistics.h"
#include "data/player/UserInfo.h"
#include "data/tables/SkillLookTables.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "features/battle/sim/BattleModule.h"
#include "features/battle/view/BattleCard.h"
#include "features/battle/view/BattleEffects.h"
#include "features/battle/view/BattleVS.h"
#include "features/battle/view/SkillIcon.h"
#include "features/battle/view/SkillPlay.h"
#include "features/battle/view/SkillStage.h"
#include "features/campaign/ui/MissionSelectUI.h"
#include "features/campaign/ui/OnHookUI.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/social/ui/ChatBottomUI.h"
#include "scene/SceneController.h"
#include "toolkit/VNScene.h"

using namespace engine::actions;

namespace {

constexpr const char* kSounds[] = {"sound_button", "sound_hit", "sound_shifa"};

// Layers on the battlefield.
constexpr int kCardZ = 1;
constexpr int kUiZ = 2;
constexpr int kArrowZ = 18;
constexpr int kPopupZ = 90;
constexpr int kVersusZ = 100;
// On the scene's own layer, above the battlefield.
constexpr int kDamageZ = 10;
constexpr int kDamageTag = 10;

constexpr float kVersusDelay = 0.2f;
constexpr float kFirstStepDelay = 3;
constexpr float kBenchDistance = 500;
constexpr float kWingHeight = 300;
constexpr float kMapHeight = 720;
constexpr float kMapScale = 4;
constexpr int kArrowLeft = 1;
constexpr int kLoopingBuffSkeleton = 3;

}  // namespace

vorn::VNScene* BattleScene::scene() {
    auto* scene = vorn::VNScene::create();
    scene->addChild(create());
    return scene;
}

BattleScene* BattleScene::create() {
    return engine::make<BattleScene>();
}

BattleScene::BattleScene() : m_baseLayer(engine::Layer::create()) {
    post(Event::BattleSceneCreated);
    addChild(m_baseLayer);
}

BattleScene::~BattleScene() {
    post(Event::BattleSceneDestroyed);
    auto* sounds = SoundController::getInstance();
    sounds->stopAllEffects();
    for (const char* sound : kSounds) sounds->unloadEffect(sound);
    // The time scale outlives the scene, so a battle run at another speed must put it back to
    // normal for what follows.
    setTimeScale(1);
}

BattleModule& BattleScene::battle() {
    return *BattleModule::GetInstance();
}

// A replay sets no delegate, so whichever is stored then belongs to an earlier battle.
BattleDelegate* BattleScene::delegate() {
    return battle().isSeeBack() ? nullptr : battle().getBattleOverDelegate();
}

float BattleScene::addHeight() {
    return static_cast<float>(battle().getAddHeight());
}

void BattleScene::reportPhase(BattlePhase phase) {
    reportBattlePhase(MissionSelectUI::m_currentBattleMissionID, phase);
}

Vec2 BattleScene::wingOf(int place, float distance) {
    // With a distance of 500, a defender's wing is 500 right of its stand and an attacker's 500
    // left, both 300 higher.
    return standOf(place) + Vec2{isDefenderPlace(place) ? distance : -distance, kWingHeight};
}

Screen* BattleScene::addLayer(int zOrder) {
    auto* layer = Screen::create();
    m_baseLayer->addChild(layer, zOrder);
    return layer;
}

void BattleScene::after(float seconds, std::function<void()> work) {
    // The delay runs as an action of the scene, so the work can't fire once the scene is gone;
    // callers may therefore capture this.
    runAction(sequence({delay(seconds), call(std::move(work))}));
}

void BattleScene::onEnterFinished() {
    for (const char* sound : kSounds) SoundController::getInstance()->preloadEffect(sound);

    auto* versus = BattleVS::create();
    m_baseLayer->addChild(versus, kVersusZ);
    // versus can be captured raw, since the action runs on that very node.
    versus->runAction(sequence({delay(kVersusDelay), call([versus] { versus->playAni(); })}));

    observeEvents();
    scheduleUpdate();
    // Must come before nextBattleCall: initBattlefield uses m_uiLayer, m_layout and the bars that
    // are set here.
    buildLayout();
    nextBattleCall();
}

void BattleScene::update(float seconds) {
    if (m_bigHitCharging) chargeBigHit(seconds);
}

void BattleScene::observeEvents() {
    observe(Event::BattleWaveReady, [this] { nextBattleCall(); });
    observe(Event::BattleRewardsReady, [this] { showBattleOver(); });
    observe(Event::SkillStarted, [this](auto* icon) { showSkillStart(payloadAs<SkillIcon>(icon)); });
    observe(Event::SkillsUnlocked, [this] { showUnLockSkill(); });
    observe(Command::SkillList, [this] { unlockWinPanel(); });  // a refusal unlocks no skills
    observe(Event::HookContinueSettlement, [this] { battleSceneOver(); });
    observe(Event::HookLeaveBattle, [this] { battleOverSendToModul(); });
    observe(Event::BattleComment, [this](auto* kind) { funnyCall(payloadInt(kind)); });
    observe(Event::BattleAborted, [this] { battleOverNetBreak(); });
}

void BattleScene::buildLayout() {
    m_resources.hold("res/Scenes/BattleScene/BattleScene0.plist");
    m_uiLayer = addLayer(kUiZ);
    m_layout = m_uiLayer->addLayout("res/Scenes/BattleScene/BattleScene_1.ExportJson");
    m_layout->setZOrder(kUiZ);
    for (const int place : {kFirstAttackerPlace, kFirstDefenderPlace}) {
        const std::string name = isDefenderPlace(place) ? "right" : "left";
        Side& side = sideOf(place);
        side.hpBar = m_layout->find<LoadingBar>(name + "BloodBar");
        side.trailBar = m_layout->find<LoadingBar>(name + "BloodBar2");
        side.hpLabel = m_layout->find<TextWidget>(name + "BloodNumText");
    }
    for (int place = 0; place < kPlacesPerSide; ++place) {
        // Places count from 0 and the widgets from 1, so place 0 gets heroHeadBtn1.
        m_headButtons[place] = m_layout->find(formatText("heroHeadBtn%d", place + 1));
        m_headImages[place] = m_layout->find<ImageView>(formatText("headImage%d", place + 1));
    }
    addChatStrip();
    SoundController::getInstance()->playBackgroundMusic("sound_battleMusic1", true);

    m_popupLayer = addLayer(kPopupZ);
    if (!battle().isCustomBattle()) {
        addAttributeButton(kFirstAttackerPlace);
        addAttributeButton(kFirstDefenderPlace);
    }
    addDialogueLayer();
    addOnHookOverlay();
    addSpeedButtons();
    m_damageLayer = Screen::create();
    addChild(m_damageLayer, kDamageZ, kDamageTag);
    m_uiLayer->setText("leftPlayerName", UserInfo::getInstance()->getNickName());

    const Vec2 top{kMiddleX, isTallDisplay() ? 1056 : 960};
    m_gearArrow = makeEffect(battleFile("BattleScene_GearWheelArrow"), top, kArrowLeft);
    m_baseLayer->addChild(m_gearArrow, kArrowZ);
    initMap();
}

void BattleScene::addChatStrip() {
    constexpr float kBoardHeight = 550;
    constexpr int kChatZOrder = 30;
    auto* chat = ChatBottomUI::create(false, false, ChatChanel::World, kBoardHeight, true, 0);
    chat->setChatEnable(false);
    m_layout->addChild(chat, kChatZOrder);
}

void BattleScene::addOnHookOverlay() {
    if (!OnHookUI::isOnHook) return;

    constexpr int kOverlayZOrder = 99;
    OnHookUI::onHookStep = OnHookUI::InBattle;
    m_popupLayer->addChild(OnHookUI::create(), kOverlayZOrder, 1);
}

void BattleScene::initMap() {
    const std::string file = MissionSelectUI::getBackgroundImgName();
    // A background "cave.jpg" gives "Battle_cave.png"; a name without a dot is kept whole, because
    // substr then gets npos as its length.
    auto* map = Sprite::createWithFrame(formatText("Battle_%s.png", file.substr(0, file.rfind('.'))));
    map->setPosition({kMiddleX, kMapHeight + addHeight()});
    map->setScale(kMapScale);
    m_baseLayer->addChild(map);
}

void BattleScene::nextBattleCall() {
    initBattlefield();
}

void BattleScene::initBattlefield(float /*unused*/) {
    reportPhase(BattlePhase::BattleEntered);
    // The scene is reused for the next wave, so whatever the last one left pending must be cleared
    // before new cards act.
    m_stopped = m_customAttackMode = m_changePending = m_stampShowing = m_bigHitCharging = false;
    m_nightingale = m_cutWind = {};
    m_scriptedBattle = battle().isCustomBattle();

    m_uiLayer->onTap("giveUpBtn", [this] { giveUpBtnCall(); });
    if (BeginnerGuideModule::inBeginnerFight || m_scriptedBattle) {
        m_layout->find("customPanel")->setTouchable(true);  // it covers the head buttons
    }
    markSpecialBattle();

    // Clearing the map takes no card off m_baseLayer, so the old ones are hidden first, while the
    // map can still reach them.
    for (const auto& [place, card] : m_cards) card->setVisible(false);
    m_cards.clear();
    initBenchHeads();
    initHeadButtons();
    for (const BattlePlayer& fighter : battle().getAllPlayer()) addCard(fighter);
    showChangeHeroHint();

    for (const int place : {leadingPlace(kFirstAttackerPlace), leadingPlace(kFirstDefenderPlace)}) {
        const Side& side = sideOf(place);
        // getPlayer is not null here: leadingPlace stops at a place with a fighter, as long as the
        // side has one.
        const int hp = battle().getPlayer(place)->gethp();
        side.hpBar->setPercent(100);
        side.trailBar->setPercent(100);
        side.hpLabel->setText(formatText("%d / %d", hp, hp));
        updateAllUI(place);
    }
    // Reached on each wave, so each one waits 3 s before its first step.
    after(kFirstStepDelay, [this] { oneAttack(); });
}

// A side opens with the fighter at its lowest place, and every side has one.
int BattleScene::leadingPlace(int placeOnSide) {
    // Any place of the side will do as the argument, since the scan starts over at the side's
    // first place; with the first two places empty, it returns the third. It does not stop at the
    // end of the side, so an attacker side without fighters would run on into later places. The
    // bound keeps it from asking for a place beyond the last.
    int place = firstPlaceOfSide(placeOnSide);
    while (place < kPlaceCount - 1 && !battle().getPlayer(place)) ++place;
    return place;
}

void BattleScene::addCard(const BattlePlayer& fighter) {
    const int place = fighter.getcardPlace();
    Side& side = sideOf(place);
    // The cards of a side are all given the same two bars and label, those of their Side.
    auto* card = BattleCard::create(place, fighter.getcardID(), side.trailBar, side.hpBar, fighter.human, side.hpLabel,
                                    fighter.gethp());
    // gethp and getnowHp are handed over apart, so a fighter can enter with less than full health.
    card->setNowHP(fighter.getnowHp());
    // The leading fighter starts on its stand in bench slot 1 as the active card; the others start
    // 500 out on their side's wing.
    if (place == leadingPlace(place)) {
        card->setPosition(standOf(place));
        card->setBenchSlot(1);
        side.activeCard = card;
    } else {
        card->setPosition(wingOf(place, kBenchDistance));
        card->setBenchSlot(isDefenderPlace(place) ? place - 1 : place);
    }
    m_baseLayer->addChild(card, kCardZ);
    m_cards[place] = card;
}

void BattleScene::onExit() {
    // Reads the lists of used skills and buffs from the battle, so it goes ahead of removeAllRes.
    removeAllSkillAniRes();
    m_cards.clear();
    // The handlers capture this and work on the layout, so they are cut off before the children
    // go.
    stopObservingAll();
    removeAllChildren();
    post(Event::HideKeyboard);
    battle().removeAllRes();
}

void BattleScene::removeAllSkillAniRes() {
    for (const int skillID : battle().getBattlUseSkillID()) {
        const SkillAniConfig* animation = SkillPlay::animationOf(skillID);
        if (!animation) continue;
        // Phases drawn with a skeleton are unloaded; those of other types are left alone.
        for (const AnimationPhase* phase : {&animation->start, &animation->move, &animation->attack}) {
            if (phase->type == SceneController::kSkeletonPhase) phase->unload();
        }
    }
    for (const int buffID : battle().getAllBuffID()) {
        const auto* config = SkillBuffConfigManager::getInstance()->getSkillConfigBySkillID(buffID);
        if (!config) continue;
        const int type = config->buff.type;
        if (type == SceneController::kSkeletonPhase || type == kLoopingBuffSkeleton) config->removeBuffAni();
    }
}
