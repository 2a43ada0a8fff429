// The speed buttons, and giving up.

#include "data/player/Statistics.h"
#include "data/tables/FunctionUnlockConfigManager.h"
#include "data/tables/LocalizedStrings.h"
#include "engine/core/Scheduler.h"
#include "engine/skeleton/Skeleton.h"
#include "features/battle/sim/BattleModule.h"
#include "features/battle/view/BattleEffects.h"
#include "features/battle/view/BattleScene.h"
#include "features/home/model/FunctionUnlockModule.h"
#include "toolkit/VNTips.h"

namespace {

// Lets the player switch the battle between three speeds or give it up. Each speed has its own
// button, all stacked in one spot with only the current one visible, and a tap steps to the next
// level that the unlock rules allow. The chosen level drives the scheduler's time scale. Giving up
// goes through a question first, then reports the battle as lost.
struct Speed {
    const char* picture;
    float timeScale;
};
// Indexed by speed level, so it needs kTopSpeed + 1 entries. A scaled wait of 1.5 seconds lasts
// about 1.07 real seconds at 1.4 and 0.75 at 2.
constexpr Speed kSpeeds[] = {
    {"Battle_speedOne.png", 1.1f}, {"Battle_speedTwo.png", 1.4f}, {"Battle_speedThree.png", 2}};

constexpr int kSpeedLayerZ = 19;
constexpr int kUnlockEffectZ = 1000;
constexpr int kTipZ = 100;

void showLockedTip(Node* battlefield, Feature feature) {
    if (const auto* rule = FunctionUnlockConfigManager::getInstance()->getConfigByID(static_cast<int>(feature))) {
        battlefield->addChild(VNTips::create(rule->lockedAlert), kTipZ);
    }
}

bool isUnlockEffectDue() {
    return unlocks().sholdShowFunctionButtonUnlockEffect(Feature::BattleSpeed2);
}

}  // namespace

void BattleScene::addSpeedButtons() {
    m_speedLayer = addLayer(kSpeedLayerZ);
    if (isUnlockEffectDue()) {
        m_speedUnlockEffect = makeEffect(battleFile("ClickSpeed_Texiao"), {kMiddleX, 830 + addHeight()});
        m_speedLayer->addChild(m_speedUnlockEffect, kUnlockEffectZ);
    }
    // The level doubles as the button's tag, which speedBtnCall() and showSpeed() read back.
    for (int level = 0; level <= kTopSpeed; ++level) {
        auto* button = m_speedButtons[level] = Button::create(kSpeeds[level].picture, kSpeeds[level].picture);
        button->setName("speedBtn");
        button->setPosition(isTallDisplay() ? Vec2{325, 1057} : Vec2{kMiddleX, 930});
        bindTap(button, [this](Widget* tapped) { speedBtnCall(tapped); });
        m_speedLayer->addChild(button, 0, level);
    }
    // A stored level outside the table falls back to 0, because showSpeed() indexes kSpeeds
    // without a check.
    const int stored = battle().getSpeedNum();
    showSpeed(stored >= 0 && stored <= kTopSpeed ? stored : 0);
}

void BattleScene::speedBtnCall(Widget* button) {
    const int topLevel = unlocks().getBattleMaxSpeed();
    if (topLevel == 0) return showLockedTip(m_baseLayer, Feature::BattleSpeed2);

    // Wraps after the top level: tag 2 gives 3 % 3 = 0. With topLevel 1, a tap at level 1 asks for
    // 2, shows the tip and returns to 0.
    int level = (button->tag() + 1) % (kTopSpeed + 1);
    if (level > topLevel) {
        showLockedTip(m_baseLayer, Feature::BattleSpeed3);
        level = 0;
    }
    if (isUnlockEffectDue()) {
        // Null when the effect was not yet due while the buttons were being built.
        if (m_speedUnlockEffect) m_speedUnlockEffect->setVisible(false);
        unlocks().enterTheUnlockUI(Feature::BattleSpeed2);
    }
    showSpeed(level);
    battle().setQuickPlay(level);
}

void BattleScene::showSpeed(int level) {
    for (Button* button : m_speedButtons) m_speedLayer->setShown(button, button->tag() == level);
    setTimeScale(kSpeeds[level].timeScale);
}

void BattleScene::setTimeScale(float scale) {
    engine::Scheduler::instance().setTimeScale(scale);
}

void BattleScene::giveUpBtnCall() {
    showQuestion(
        localized("battle_giveup"), this, [this] { giveUpBattle(); }, VNAlertButtonType::Ok);
}

// The battle goes on behind the question, so it may be over by now.
void BattleScene::giveUpBattle() {
    // Once the outcome has been reported, a late answer must not report a second one.
    if (m_stopped) return;
    reportPhase(BattlePhase::GaveUp);
    reportOutcome(false);
}
