// The win and lose panels, and leaving the battle.

#include "base/Counts.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "base/TextColour.h"
#include "data/player/Statistics.h"
#include "data/player/UserInfo.h"
#include "data/tables/PlayerTables.h"
#include "data/tables/TextTables.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/LayoutFile.h"
#include "features/battle/sim/BattleModule.h"
#include "features/battle/view/BattleEffects.h"
#include "features/battle/view/BattlePVPWin.h"
#include "features/battle/view/BattleScene.h"
#include "features/battle/view/CardActionsFactory.h"
#include "features/campaign/model/WorldMapModule.h"
#include "features/campaign/ui/OnHookUI.h"
#include "features/heroes/model/SkillModule.h"
#include "features/heroes/ui/SkillShowUI.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/home/model/FunctionUnlockModule.h"
#include "scene/AwardPopUI.h"
#include "scene/SceneController.h"
#include "toolkit/VNLabel.h"
#include "toolkit/VNProgressTo.h"

using namespace engine::actions;

namespace {

constexpr int kWinZ = 150;
constexpr int kLoseZ = 1000;
// Against another player there is no monster ID to choose a tip by, so showBattleLose draws a
// random tip ID below this number.
constexpr int kGeneralTips = 10;

/// A way to grow stronger that the lose panel offers, by the button's number less one.
struct Advice {
    Feature feature;
    ModuleName module;
};
// The order is bound to the layout: yanjiuBtn3 gets tag 3 and so opens the entry at index 2,
// equipment growth. Moving an entry changes what its button does.
constexpr std::array<Advice, 5> kAdvice{{
    {Feature::HeroResearch, ModuleName::MODULE_HOME_HERO_RESEARCH},
    {Feature::HeroFeeding, ModuleName::MODULE_FEED_HERO},
    {Feature::EquipmentGrowth, ModuleName::MODULE_EQUIP_GROWUP},
    {Feature::GemWorkshop, ModuleName::MODULE_DIAMOND_WORKSHOP},
    {Feature::Skills, ModuleName::MODULE_SKILL},
}};

constexpr float kTallGainsLift = 166;
constexpr float kExpPercentPerSecond = 100;
constexpr Vec2 kLevelUpPosition{320, 350};
constexpr Vec2 kSettlePosition{320, 220};
constexpr int kSettleTag = 123;
constexpr int kSettleOpenMovement = 1;
constexpr float kSettleOpenTime = 0.75f;

}  // namespace

bool BattleScene::isPvp() {
    // Without a delegate the answer is no, even if the battle itself is marked as PvP, so such a
    // battle gets the stage panels and tips.
    return delegate() && battle().getIsPVP();
}

bool BattleScene::isGuideDue() {
    return guides().haveGuideWhenBattleDone(isPvp() ? 0 : campaign().getChallengeId());
}

void BattleScene::showBattleOver() {
    // Back to normal speed first, so that the panel's animations and timers don't run at the speed
    // chosen for the fight. The phase is reported last, after the panel has been asked for.
    setTimeScale(1);
    const bool won = battle().getIsWin() != 0;
    won ? showBattleWin() : showBattleLose();
    reportPhase(won ? BattlePhase::WinShown : BattlePhase::LoseShown);
}

void BattleScene::showBattleLose() {
    auto* tips = BattleFailPromptConfigManager::getInstance();
    tips->loadingConfig();
    post(Event::HookBattleLost);
    // battleOverSendToModul sets m_leaving. If that has happened by now, for instance in answer to
    // the event just posted, no panel may be built on a scene that is being taken down.
    if (m_leaving) return;

    Screen* panel = addLayer(kLoseZ);
    panel->setName("losePanel");
    panel->addLayout("res/Scenes/BattleScene/BattleOverLose_1.ExportJson");
    panel->find("lose")->runAction(fadeIn(0.5f));
    // Outside PvP the monster's ID serves as the ID of the tip, so each monster can have advice of
    // its own.
    panel->setText("tpsLabel",
                   tips->getDescribeByID(isPvp() ? engine::random::below(kGeneralTips) : battle().getMonsterID()));
    panel->setVisible("isTimeOutLabel", battle().getIsTimeOut());

    const bool inArena = isPvp() && SceneController::getInstance()->getHomeInitModule() == ModuleName::MODULE_ARENA;
    panel->setShown(panel->onTap("addFriendBtn", [this] { addFriendBtnCall(); }), inArena);
    panel->setVisible("addFrindBack", inArena);

    const bool guided = isGuideDue();
    for (int number = 1; const Advice& advice : kAdvice) {
        Widget* button =
            panel->onTap(formatText("yanjiuBtn%d", number), [this](Widget* tapped) { upMilitaryCapability(tapped); });
        // The tag is how upMilitaryCapability learns which button was tapped. It starts at 1, like
        // the names in the layout, and the increment here moves the loop on to the next name.
        button->setTag(number++);
        // With a guide due, these buttons are hidden even if their features are open, so the
        // player can't go off to another module instead.
        panel->setShown(button, !guided && unlocks().functionEnable(advice.feature));
    }

    panel->find("promptImage")->runAction(repeatForever(sequence({fadeOut(1), fadeIn(1)})));
    m_settleStep1 = m_settleStep2 = m_settleStep3 = false;
    panel->onTap("Panelbg", [this] { battleOverSendToModul(); });
    playSound("sound_battleLose");
}

void BattleScene::upMilitaryCapability(Widget* button) {
    // A tag outside 1 to 5 chooses no module but still leaves the battle. A feature that isn't
    // admitted does the opposite: the player stays on the panel.
    if (const int index = button->tag() - 1; index >= 0 && index < std::ssize(kAdvice)) {
        if (!unlocks().admits(kAdvice[index].feature)) return;
        SceneController::getInstance()->setChangeToTargetModule(kAdvice[index].module);
    }
    battleOverSendToModul();
}

void BattleScene::addFriendBtnCall() {
    if (BattleDelegate* mode = delegate()) mode->sendFriendRequest(false);
}

void BattleScene::showBattleWin() {
    // The order decides: an epic battle gets its fireworks even if it is scripted as well, and a
    // scripted battle whose panels are skipped falls through to the PvP or the stage panel.
    if (battle().getIsEpicBattle()) {
        showEpicWin();
    } else if (battle().isCustomBattle() && !skipsScriptedPanels()) {
        showScriptedWin();
    } else if (isPvp()) {
        showPvpWin();
    } else {
        showStageWin();
    }
}

void BattleScene::addWinPanel(std::function<void()> onTap) {
    m_resultLayer = addLayer(kWinZ);
    m_resultLayer->setName("winPanel");
    // The pointer may still name the armature of an earlier panel. addSettleArmature sets it anew
    // before openSettlement plays it.
    m_settleArmature = nullptr;
    m_resultLayer->addChild(
        makeEffect(battleFile("BattlePVPWin/BattleOverWinAni"), {kMiddleX, isTallDisplay() ? 568 : 480}));
    m_resultLayer->addLayout("res/Scenes/BattleScene/BattleOverWin_1.ExportJson");
    m_resultLayer->setVisible("showPanel", false);
    m_resultLayer->onTap("Panelbg", std::move(onTap));
}

void BattleScene::showScriptedWin() {
    addWinPanel([this] { battleOverSendToModul(); });
    // Keeps battleSceneOver from running the settlement steps on this panel, whose tap leaves the
    // battle directly.
    m_resultLocked = true;
    if (!isGuideDue()) {
        m_resultLayer->setVisible("customPanel", true);
        m_resultLayer->onTap("shopBtn", [this] { custonGotoShopCall(); });
    }
    if (UserInfo::getInstance()->getChangedInfo()) SkillModule::getInstance()->upgradeGetAllSkill();
    playSound("BattleScene_PvPWin");
}

void BattleScene::custonGotoShopCall() {
    reportPhase(BattlePhase::WentToShop);
    // Set before leaving, because battleOverSendToModul reads the target: for the shop it doesn't
    // report BattleLeft, as WentToShop has been reported here.
    SceneController::getInstance()->setChangeToTargetModule(ModuleName::MODULE_STORE_SUMMON);
    battleOverSendToModul();
}

void BattleScene::showStageWin() {
    addWinPanel([this] { battleSceneOver(); });
    m_resultLocked = false;
    showExperience();
    if (delegate() && delegate()->getBattleType() == kMatchBattleType) m_resultLayer->setText("tiliLabel", 0);

    const userChangedInfo* gains = UserInfo::getInstance()->getChangedInfo();
    if (gains && gains->getPreLevel() < gains->getNowLevel()) {
        m_resultLayer->find("Panelbg")->setTouchable(false);  // until we know which skills the level has opened
        // Touch is switched off before the skills are asked for, so that an answer can't be undone
        // by a late switch. unlockWinPanel turns it on again.
        SkillModule::getInstance()->upgradeGetAllSkill();
        Skeleton* levelUp = makeEffect("res/Animation/LevelUpAnimation/HeroLvUp", kLevelUpPosition);
        levelUp->setScale(0.5f);
        m_resultLayer->addChild(levelUp);
    }
    // The call of battleSceneOver below uses up step 1 at once, without a tap. The flags and
    // m_resultLocked must therefore be set before it.
    m_settleStep1 = true;
    m_settleStep2 = m_settleStep3 = false;
    playSound("sound_battleWin");
    battleSceneOver();
}

void BattleScene::showExperience() {
    const auto* user = UserInfo::getInstance();
    // With no recorded changes a new, empty record stands in, so the panel can still be filled
    // without a null check at each use.
    const userChangedInfo* gains = user->getChangedInfo() ? user->getChangedInfo() : userChangedInfo::create();
    m_resultLayer->setVisible("gainsPanel", true);
    m_resultLayer->setText("lv", formatText("LV %d", user->getLevel()));

    auto* exp = VNLabel::create();
    exp->setName("expGained");
    exp->setFontSize(28);
    exp->setText(std::to_string(gains->getExp().value_or(0)), TextColour::getColour(TextColour::WHITE));
    exp->setAnchor({0, 0.5f});
    exp->setPosition(m_resultLayer->find("expLable")->position() + Vec2{0, isTallDisplay() ? kTallGainsLift : 0});
    m_resultLayer->addChild(exp);

    auto* bar = m_resultLayer->find<LoadingBar>("LoadingBar");
    // The bar starts from the experience held before the battle, and the fill then runs on from
    // there. Going from level 4 to level 6 passes two gained levels to it, with the new experience
    // as the place to stop.
    bar->setPercent(gains->getPreExp());
    // A lap of the bar a level, and never more laps than there are levels.
    const int levelsGained = countWithin(saturatingSub(gains->getNowLevel(), gains->getPreLevel()),
                                         UserGrowUpConfigManager::getInstance()->getConfig().count());
    auto* fill =
        vorn::VNProgressTo::createWithUIloadingBar(bar, levelsGained, gains->getNowExp(), kExpPercentPerSecond, true);
    fill->addProgressFullEvent([] { playerUpgrade(); });
    bar->runAction(fill);
}

void BattleScene::playerUpgrade() {
    playSound("sound_battleOverUpgrade");
}

void BattleScene::showPvpWin() {
    auto* panel = BattlePVPWin::create();
    panel->addCloseEvent([this] { battleOverSendToModul(); });
    // This panel doesn't go into m_resultLayer, which the settlement steps work on; closing it
    // leaves the battle directly.
    m_baseLayer->addChild(panel, kWinZ);
    unlocks().checkAllFunctionsHaveNewUnlock(true);
    playSound("BattleScene_PvPWin");
}

// Each call takes one step of the settlement. For a stage win, showStageWin makes the first call,
// which adds the armature and arms step 2. The player's first tap makes the second, which opens
// the settlement and locks the panel, so further taps end on the next line.
void BattleScene::battleSceneOver() {
    if (m_resultLocked || !m_resultLayer) return;
    playClickSound();
    // std::exchange reads the flag and clears it in one go, so a step can't be taken twice.
    if (std::exchange(m_settleStep1, false)) {
        m_settleStep2 = true;
        addSettleArmature(isHaveAccident());
        post(Event::HookSettlementFinished);
    } else if (std::exchange(m_settleStep2, false)) {
        m_settleStep3 = true;
        openSettlement();
    } else if (isHaveAccident()) {
        battleOverSendToModul();
    } else if (!m_settleStep3) {
        addSettleArmature(true);
        post(Event::HookSettlementShown);
    } else {
        openSettlement();
    }
}

void BattleScene::addSettleArmature(bool visible) {
    m_settleArmature = makeEffect(battleFile("Fight_SettleAccounts"), kSettlePosition);
    m_settleArmature->setVisible(visible);
    m_resultLayer->find("Panelbg")->addChild(m_settleArmature, 0, kSettleTag);
}

void BattleScene::openSettlement() {
    // Needs the armature that addSettleArmature made. It is played even when hidden for want of
    // drops, and the award call still follows after 0.75 seconds; the lock set below keeps taps in
    // that time from starting a second one.
    m_settleArmature->play(kSettleOpenMovement);
    after(kSettleOpenTime, [this] { showEquipmentCall(); });
    m_resultLocked = true;
}

bool BattleScene::isHaveAccident() {
    const userChangedInfo* drops = UserInfo::getInstance()->getunexpectedChangedInfo();
    return drops && (!drops->getPropList().empty() || !drops->getPieceList().empty());
}

void BattleScene::showEquipmentCall() {
    const userChangedInfo* drops = UserInfo::getInstance()->getunexpectedChangedInfo();
    // Without a record of drops there is nothing to show, so the battle is left at once. Otherwise
    // closing the popup does it.
    if (!drops) return battleOverSendToModul();

    auto* popup = AwardPopUI::create();
    popup->showUserChangeInfo(drops);
    popup->setTitle(AwardPopUI::TITLE_GODREWARD);
    popup->addCloseEvent(this, [this] { battleOverSendToModul(); });
    openPopup(popup);
    popup->runAction(CardActionsFactory::popup());
    post(Event::HookAwardShown);
}

void BattleScene::unlockWinPanel() {
    if (m_resultLayer) m_resultLayer->find("Panelbg")->setTouchable(true);
}

void BattleScene::showUnLockSkill() {
    // Unlocked before the list is looked at, so that the player can go on even if the new level
    // opened no skill. If there are several, only the first is shown.
    unlockWinPanel();
    const auto& newSkills = SkillModule::getInstance()->getNewSkillArray();
    if (newSkills.empty()) return;
    auto* popup = SkillShowUI::create();
    popup->setSkillID(newSkills.front()->m_skillId, true);
    openPopup(popup);
}

void BattleScene::battleOverSendToModul() {
    // Taps, popups and timers all lead here, and more than one may arrive. Only the first gets
    // through; a second would pop another scene off the stack.
    if (std::exchange(m_leaving, true)) return;
    // Held until the function returns, because taking down the children and popping the scene may
    // drop the last other reference to this object while its members are still in use.
    const RefPtr<Node> self(this);
    auto* scenes = SceneController::getInstance();
    if (scenes->getChangeToTargetModule() != ModuleName::MODULE_STORE_SUMMON) reportPhase(BattlePhase::BattleLeft);
    setTimeScale(1);
    removeAllChildren();
    if (OnHookUI::isOnHook) {
        OnHookUI::isPickUp = true;
        OnHookUI::onHookStep = OnHookUI::InCampaign;
    }
    // These flags live in the battle module, which outlasts this scene, so they are cleared lest
    // the next battle start as a replay or a scripted one.
    battle().setIsSeeBack(false);
    battle().setIsCustomBattle(false);
    scenes->m_battleOver = true;

    auto& director = engine::Director::instance();
    // The widgets go before the layout cache is purged, and the scene is popped last, when nothing
    // in it is needed any more.
    director.runningScene()->removeAllChildren();
    engine::ui::purgeLayoutCache();
    director.popScene();
}
