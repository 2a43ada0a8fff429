// Scripted battles, with their reinforcements and the panels that wait for the player's finger, and epic battles.

#include "base/Format.h"
#include "data/player/Statistics.h"
#include "data/player/UserInfo.h"
#include "data/tables/SkillConfigManager.h"
#include "data/tables/SkillLookTables.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/LayoutFile.h"
#include "features/battle/sim/BattleModule.h"
#include "features/battle/view/BattleCard.h"
#include "features/battle/view/BattleEffects.h"
#include "features/battle/view/BattleScene.h"
#include "features/battle/view/BattleWordBarrageUI.h"
#include "features/battle/view/CardAction.h"
#include "features/battle/view/CardActionsFactory.h"
#include "features/battle/view/SkillPlay.h"
#include "resources/ResourceManager.h"

using namespace engine::actions;

namespace {

constexpr int kPlainSubVersion = 1;

// On the battlefield.
constexpr int kReinforcementsZ = 22;
constexpr int kWarningZ = 99;
constexpr int kDialogZ = 200;
constexpr int kBarrageZ = 998;
// One below kTopZ, where the explosions go, so that they stay bright while the curtain darkens
// what lies beneath it.
constexpr int kCurtainZ = 999;
constexpr int kTopZ = 1000;
// In the gun panel.
constexpr int kGunEffectZ = 100;

constexpr float kEpicTimeScale = 2;
constexpr float kReinforcementsTime = 2;
constexpr float kResumeDelay = 0.2f;
constexpr Vec2 kStageMiddle{320, 480};
constexpr Vec2 kTapButtonPosition{320, 400};
constexpr int kTappedMovement = 1;

constexpr int kGunTaps = 10;
// Shown at each tap and used for nothing else here: ten taps show 51860 in total, but no card's
// health is changed by it.
constexpr int kGunHarm = 5186;
constexpr float kChargeTime = 4;
constexpr float kEpicChargeTime = 2;

constexpr int kExplosions = 40;
constexpr float kExplosionInterval = 0.075f;
// The 40 explosions start 0.075 seconds apart, the last one at 39 × 0.075 = 2.925 seconds, so each
// has started when the scene is left. More of them, or a longer interval, would need a longer time
// here.
constexpr float kFireworksTime = 3;

std::string scriptFile(const std::string& name) {
    return battleFile("customization/" + name);
}

Vec2 displayMiddle() {
    const Size size = VNAutoLayoutController::sharedInstance()->getCurrentDisplaySize();
    return {size.width / 2, size.height / 2};
}

/// A layout whose sheet lasts only as long as its widgets.
Widget* loadPanel(const std::string& name) {
    HeldResources sheet;
    sheet.hold(scriptFile(name + "0.plist"));
    // The widgets are built before the local holder is destroyed, so the sheet is sure to be held
    // while the layout is read.
    return VNAutoLayoutController::sharedInstance()->getLayoutWidget(scriptFile(name + "_1.ExportJson"));
}

// The panel is moved away and hidden but stays in the tree, so that a later showCover can find it
// by name and bring it back.
void park(Widget* panel, Vec2 offScreen) {
    panel->setPosition(offScreen);
    panel->setVisible(false);
}

}  // namespace

bool BattleScene::skipsScriptedPanels() {
    return UserInfo::getInstance()->getSubVersion() == kPlainSubVersion;
}

void BattleScene::markSpecialBattle() {
    if (battle().getIsEpicBattle()) {
        m_barrage = BattleWordBarrageUI::create();
        m_baseLayer->addChild(m_barrage, kBarrageZ);
        m_barrage->setHeroPlace(kFirstAttackerPlace);
        // Stays in force through the fight, until the end of the battle or leaving it sets the
        // speed back to 1.
        setTimeScale(kEpicTimeScale);
        SoundController::getInstance()->playBackgroundMusic("Battle_epicMusic", true);
    } else if (battle().isCustomBattle()) {
        auto* warning = Sprite::create("res/Scenes/BattleScene/customization/BattleScene_Customjingdi.png");
        warning->setPosition({550, 949});
        m_baseLayer->addChild(warning, kWarningZ);
        warning->runAction(sequence({delay(2), blink(4, 20), fadeOut(0.5f)}));
    }
}

// Reinforcements

void BattleScene::nowCallCustomUI(int place) {
    // The loop is halted at this point and the dialog takes no argument back, so the place is kept
    // for closeCallCustom. When the panels are skipped, the dialog is left out but the
    // reinforcements still arrive.
    m_reinforcePlace = place;
    if (skipsScriptedPanels()) return showCustomUI(place);

    Screen* dialog = addLayer(kDialogZ);
    m_reinforcePanel = loadPanel("BattleScene_callReinforcements");
    dialog->addChild(m_reinforcePanel);
    dialog->onTap("callBtn", [this] { closeCallCustom(); });
    dialog->find("bgImage")->runAction(CardActionsFactory::popup());
    dialog->setText("nulLabel", formatText("%d/8", battle().getNowCustomNum()));
}

void BattleScene::closeCallCustom() {
    reportPhase(BattlePhase::ReinforcementsDialogClosed);
    park(m_reinforcePanel, kOffScreen);
    showCustomUI(m_reinforcePlace);
}

void BattleScene::showCustomUI(int place) {
    reportPhase(BattlePhase::ReinforcementsShown);
    showSpeed(kTopSpeed);
    playSound("sound_reinforcementsApear");
    SoundController::getInstance()->playBackgroundMusic("Battle_yuanjunSoun", true);
    Widget* cover = m_layout->find("customPanel");
    cover->setTouchable(true);
    // The cover's tag carries the place across the two seconds of animation; customUITouch reads
    // it back to begin the change.
    cover->setTag(place);
    after(kReinforcementsTime, [this] { customUITouch(); });

    m_reinforceArmature = makeEffect(scriptFile("TheReinforcementsAnimation_Texiao"), displayMiddle());
    m_baseLayer->addChild(m_reinforceArmature, kReinforcementsZ);
    const std::string words = battle().getCustonText() + ".png";
    // The picture is loaded just for the swap and let go right after it. The name given to
    // replaceDisplay is the bare file name, while loading and releasing use the full path.
    ResourceManager::getInstance()->addSpriteSyncForLonelyPNG(scriptFile(words));
    m_reinforceArmature->replaceDisplay("text", words);
    ResourceManager::getInstance()->rmSpriteSyncForLonelyPNG(scriptFile(words));
    // With no card at place 1, the armature keeps the picture it came with.
    if (const BattleCard* hero = getCard(1)) m_reinforceArmature->replaceDisplay("hero", hero->getCard()->frame());
}

void BattleScene::customUITouch() {
    reportPhase(BattlePhase::ReinforcementsArrived);
    // Two switches at once: steps now come from getCustomAttack, and startOneAttack no longer
    // corrects health after them. Clearing m_scriptedBattle below keeps a later request for place
    // 1 from calling the reinforcements again.
    m_customAttackMode = true;
    m_scriptedBattle = false;
    Widget* cover = m_layout->find("customPanel");
    cover->removeAllChildren();
    cover->setTouchable(false);
    m_reinforceArmature->removeFromParent();
    // The change must be prepared before the loop goes on, so that oneAttack finds it pending and
    // brings the card in before it asks for a step.
    beginHeroChange(cover->tag());
    oneAttack();
}

// One tap

bool BattleScene::holdForTap(const BattleOneAttack& step, int action) {
    if (action != CardAction::AMomentHit && action != CardAction::FengZhan) return false;
    TapPanel& panel = action == CardAction::AMomentHit ? m_nightingale : m_cutWind;
    // A held step comes through here twice. The first time shown is false, so the panel opens and
    // the loop waits. After the tap, removeTapPanel plays the step again; shown is then true, is
    // cleared here, and the skill runs. Without this the panel would open again after each tap.
    if (std::exchange(panel.shown, false)) return false;
    if (skipsScriptedPanels()) {
        reportPhase(BattlePhase::QuickTimeSkipped);
        return false;
    }
    // A copy, since the caller's step doesn't last until the player taps.
    panel.attack = step;
    panel.shown = true;
    action == CardAction::AMomentHit ? showNightingalePanel() : showCutWindPanel();
    return true;
}

Widget* BattleScene::showCover(const char* name, Widget::Handler onTap) {
    Widget* panel = m_uiLayer->setShown(name, true);
    panel->setPosition({});
    // Two kinds of tap share nightingalePanel, and the gun and the long press share
    // doubleGunPanel, so the handler has to be set each time a panel is shown.
    panel->onRelease(std::move(onTap));
    return panel;
}

void BattleScene::showNightingalePanel() {
    m_nightingale.armature = makeEffect(scriptFile("TheQTE_ButtonEffects"), kTapButtonPosition);
    m_nightingale.armature->setName("night");
    showCover("nightingalePanel", [this] { nightingaleTouch(); })->addChild(m_nightingale.armature, kTopZ);
}

void BattleScene::showCutWindPanel() {
    m_cutWind.armature = makeEffect(scriptFile("TheQTE_CutBreezeTexiao"), kTapButtonPosition);
    showCover("nightingalePanel", [this] { cutWindTouch(); })->addChild(m_cutWind.armature, kTopZ);
}

void BattleScene::nightingaleTouch() {
    answerTapPanel(m_nightingale, [this] { removeNightingalePanel(); });
}

void BattleScene::cutWindTouch() {
    answerTapPanel(m_cutWind, [this] { removeCutWindPanel(); });
}

void BattleScene::answerTapPanel(TapPanel& panel, std::function<void()> remove) {
    // Touch goes off at the first tap. A second tap would queue a second removal, which would find
    // no step left to play.
    m_layout->find("nightingalePanel")->setTouchable(false);
    panel.armature->play(kTappedMovement);
    reportPhase(BattlePhase::QuickTimeDone);
    after(0.5f, std::move(remove));
}

void BattleScene::removeTapPanel(TapPanel& panel) {
    park(m_layout->find("nightingalePanel"), kOffScreen);
    panel.armature->removeFromParent();
    // The stored step is taken out before it is played, so the panel is empty again by the time
    // the skill runs. There must be a step here, as the optional is read without a test.
    startOneAttack(*std::exchange(panel.attack, std::nullopt));
}

// Ten taps

void BattleScene::showDoubleGunMan(int skillID) {
    m_doubleGunTaps = 0;
    showCover("doubleGunPanel", [this] { doubleGunManBeTouch(); });
    createCustomStartAni(skillID, true);
}

void BattleScene::createCustomStartAni(int skillID, bool gun) {
    const SkillAniConfig* config = SkillConfigManager::getInstance()->getSkillAnimation(skillID);
    // Without an animation for the skill, or without a remembered attacker, the cut-in is left
    // out. The gun panel is already open by then, so the taps still work and the loop can still
    // resume.
    if (!config || !m_qteAttacker) return;
    // The cut-in's resources are loaded for its creation and released below, once the skeleton has
    // been filled and added.
    config->addStartAni();
    auto* cutIn = Skeleton::create(config->start.name);
    cutIn->setPosition(displayMiddle());
    SkillPlay::fillCutIn(cutIn, *m_qteAttacker, *config);
    cutIn->play();
    m_layout->find("doubleGunPanel")->addChild(cutIn);
    config->removeStartAni();
    // On the cut-in itself, which the tenth tap may remove first.
    cutIn->runAction(sequence({delay(1), gun ? call([this, cutIn] { removeCustomGunAni(cutIn); }) : removeSelf()}));
}

void BattleScene::removeCustomGunAni(Node* cutIn) {
    Widget* panel = m_layout->find("doubleGunPanel");
    cutIn->removeFromParent();
    panel->removeAllChildren();
    // showBigHit keeps its panel among the children just removed. Letting go of it here makes the
    // next long press load a new one instead of showing one that is no longer on screen.
    m_bigHitPanel.reset();
    m_sniperArmature = makeEffect(scriptFile("SniperShot_Texiao"), {480, 750});
    panel->addChild(m_sniperArmature, kGunEffectZ);
}

void BattleScene::doubleGunManBeTouch() {
    Widget* panel = m_layout->find("doubleGunPanel");
    // Created on the first tap and replayed on the later ones.
    if (!m_bulletsArmature) {
        m_bulletsArmature = makeEffect(scriptFile("SkillAni_AHailOfBulletsShot"), kStageMiddle);
        panel->addChild(m_bulletsArmature, kGunEffectZ);
    }
    m_bulletsArmature->play();
    showBloodNum(true, kGunHarm);
    playSound("sound_qiangji");
    // Taps 1 to 9 return here. The tenth clears the panel, drops the pointers to what was in it
    // and resumes the loop 0.2 seconds later. Unlike a step held for one tap, this one isn't
    // played again: oneAttack asks for the next.
    if (++m_doubleGunTaps < kGunTaps) return;

    panel->removeAllNodes();
    panel->removeAllChildren();
    m_bulletsArmature.reset();
    m_sniperArmature.reset();
    m_bigHitPanel.reset();
    park(panel, kOffScreen);
    reportPhase(BattlePhase::QuickTimeDone);
    after(kResumeDelay, [this] { oneAttack(); });
}

// A long press

void BattleScene::showBigHit(int /*skillID*/) {
    m_bigHitCharging = false;
    m_bigHitCharge = 0;
    // The cover gets an empty handler because only the button inside it reacts to the finger.
    Widget* panel = showCover("doubleGunPanel", {});
    if (!m_bigHitPanel) {
        m_bigHitPanel = loadPanel("BattleOneHit");
        panel->addChild(m_bigHitPanel);
        Widget* button = m_bigHitPanel->find("powerBtn");
        button->onPress([this] { bigHtiTouchCall(); });
        button->onRelease([this] { bigHitReleasCall(); });
        // A press that is cancelled is handled like one that is released, so a finger that slides
        // off the button doesn't leave the charge running.
        button->onCancel([this] { bigHitReleasCall(); });
    }
    m_bigHitPanel->setVisible(true);
    m_bigHitPanel->find("powerBtn")->setTouchable(true);
}

void BattleScene::chargeBigHit(float seconds) {
    const float limit = battle().getIsEpicBattle() ? kEpicChargeTime : kChargeTime;
    auto* bar = m_bigHitPanel->find<LoadingBar>("powerBar");
    // The charge is a sum of time, so the bar follows the limit: after one second it stands at 25
    // percent, or at 50 in an epic battle.
    m_bigHitCharge += seconds;
    bar->setPercent(static_cast<int>(m_bigHitCharge / limit * 100));
    if (m_bigHitCharge < limit) return;

    // The charge and the bar are cleared and the button is switched off before the punch starts,
    // so that a finger still on the button can't set off a second one.
    m_bigHitCharging = false;
    m_bigHitCharge = 0;
    bar->setPercent(0);
    m_bigHitPanel->find("powerBtn")->setTouchable(false);
    m_bigHitPanel->setVisible(false);
    park(m_layout->find("doubleGunPanel"), {-1000, 0});
    startBigHitAni();
    reportPhase(BattlePhase::QuickTimeDone);
}

void BattleScene::startBigHitAni() {
    Skeleton* punch = makeEffect(scriptFile("SkillAni_TheFuneralProcessionPunch"), kStageMiddle);
    m_baseLayer->addChild(punch, kTopZ);
    // The number and the shake wait 0.4 seconds for the punch to land. removeCustomBigHtAni then
    // shows the harm that playSkill saved and resumes the loop, which goes on to the next step.
    after(0.4f, [this, punch] { removeCustomBigHtAni(punch); });
}

void BattleScene::removeCustomBigHtAni(Node* punch) {
    punch->removeFromParent();
    playSound("skill_songzangzhongquan_2");
    runAction(CardActionsFactory::screenUpDownShake());
    showBloodNum(true, m_bigHitHarm);
    after(kResumeDelay, [this] { oneAttack(); });
}

void BattleScene::showBloodNum(bool right, int value) {
    auto* number = DigitLabel::create("res/Scenes/BattleScene/Battle_skillHarm.png", {35, 48}, std::to_string(value));
    number->setPosition({right ? 490 : 150, 740 + addHeight()});
    m_damageLayer->addChild(number);
    number->runAction(sequence({CardActionsFactory::showBlood(), removeSelf()}));
}

// Fireworks

void BattleScene::showEpicWin() {
    setTimeScale(1);
    auto* curtain = Sprite::createWithFrame("common_littleBlack.png");
    curtain->setScale(1000);
    curtain->setOpacity(0);
    curtain->setPosition(displayMiddle());
    m_baseLayer->addChild(curtain, kCurtainZ);
    curtain->runAction(fadeIn(2.2f));

    // Held for the whole show, so that the 40 explosions share one set of resources instead of
    // loading them each time. customFireOver releases it before leaving.
    m_fireworks.emplace();
    m_fireworks->hold(scriptFile("BattleEpicOneLittleExplodeAni0.plist"));
    m_fireworks->hold(scriptFile("BattleEpicOneLittleExplodeAni.ExportJson"));
    for (int i = 0; i < kExplosions; ++i) after(kExplosionInterval * i, [this] { createCustomFireAni(); });
    after(kFireworksTime, [this] { customFireOver(); });
}

void BattleScene::createCustomFireAni() {
    const int x = 200 + engine::random::below(300);
    const int y = 200 + engine::random::below(760);
    Skeleton* explosion = makeEffect(scriptFile("BattleEpicOneLittleExplodeAni"), {x, y});
    explosion->setScale(3);
    m_baseLayer->addChild(explosion, kTopZ);
    if (engine::random::below(2) == 0) playSound("BattleEpic_break");
    // The action runs on the explosion itself, so if the scene's children are removed first, the
    // callback goes with them and never sees a dead pointer.
    explosion->runAction(sequence({delay(0.5f), call([explosion] { removeCustomFireAni(explosion); })}));
}

void BattleScene::customFireOver() {
    m_fireworks.reset();
    battleOverSendToModul();
}
