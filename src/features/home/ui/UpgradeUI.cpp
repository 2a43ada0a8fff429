/*
 * Shows the result panel with the player's level, runs the experience bar from its old to its new
 * value, and celebrates a gained level. When a level was gained, the panel locks its closing tap,
 * asks for the player's skills and unlocks again in showNewSkills, which may open a further popup.
 * Closing posts two events for the rest of the program.
 */
#include "features/home/ui/UpgradeUI.h"

#include "base/Counts.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "data/player/UserInfo.h"
#include "data/tables/PlayerTables.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"
#include "features/heroes/model/SkillModule.h"
#include "features/heroes/ui/UnLockSkillUI.h"
#include "toolkit/VNProgressTo.h"

namespace {

constexpr float kPercentPerSecond = 100;
constexpr int kCelebrationZOrder = 1000;

}  // namespace

UpgradeUI* UpgradeUI::create() {
    auto* panel = engine::make<UpgradeUI>();
    openPopup(panel);
    return panel;
}

UpgradeUI::UpgradeUI() {
    // Subscribed before showProgress, which may send the request that this event answers.
    observe(Event::SkillsUnlocked, [this] { showNewSkills(); });

    showBanner();
    addFixedLayout("res/Scenes/BattleScene/BattleOverWin_1.ExportJson");
    setVisible("showPanel", false);
    setVisible("gainsPanel", true);
    setText("lv", formatText("LV %d", UserInfo::getInstance()->getLevel()));
    onTap("Panelbg", [this] { close(); });
    showProgress();
    playSound("sound_battleWin");
}

void UpgradeUI::showBanner() {
    useResource("res/Scenes/BattleScene/BattlePVPWin/BattleOverWinAni0.plist");
    useResource("res/Scenes/BattleScene/BattlePVPWin/BattleOverWinAni.ExportJson");

    auto* banner = Skeleton::create("BattleOverWinAni");
    banner->setPosition(engine::designSize().center());
    banner->replaceDisplay("Layer3", "BattleOverWin_searchOver.png");
    banner->play();
    addChild(banner);
}

void UpgradeUI::showProgress() {
    const userChangedInfo* change = UserInfo::getInstance()->getChangedInfo();
    // Without a recorded change the bar stays as the layout has it, and the panel can be closed at
    // once.
    if (!change) return;

    // A lap of the bar a level, and never more laps than there are levels.
    const int levelsGained = countWithin(saturatingSub(change->getNowLevel(), change->getPreLevel()),
                                         UserGrowUpConfigManager::getInstance()->getConfig().count());
    auto* bar = find<LoadingBar>("LoadingBar");
    // The bar must stand at the old experience before the action carries it on. Going from level 4
    // to level 6 gives a levelsGained of 2.
    bar->setPercent(change->getPreExp());
    bar->runAction(
        vorn::VNProgressTo::createWithUIloadingBar(bar, levelsGained, change->getNowExp(), kPercentPerSecond, true));
    if (levelsGained > 0) celebrateLevel();
}

// The panel stays until the server has named the new level's skills.
void UpgradeUI::celebrateLevel() {
    useResource("res/Animation/LevelUpAnimation/HeroLvUp0.plist");
    useResource("res/Animation/LevelUpAnimation/HeroLvUp.ExportJson");

    auto* burst = Skeleton::create("HeroLvUp");
    burst->setScale(0.5f);
    burst->setPosition({320, 350});
    burst->play();
    addChild(burst, kCelebrationZOrder);

    find("Panelbg")->setTouchable(false);
    SkillModule::getInstance()->sendMesGetPlayerAllSkill();
}

void UpgradeUI::showNewSkills() {
    // Comes before the early return: even with no new skills, the panel has to accept the closing
    // tap again.
    find("Panelbg")->setTouchable(true);
    if (SkillModule::getInstance()->getNewSkillArray().empty()) return;

    auto* popup = UnLockSkillUI::create();
    popup->setIsSelfRemove(false);
    openPopup(popup);
}

void UpgradeUI::close() {
    // The panel is dismissed first, and listeners hear that it has closed before they are asked to
    // check for unlocks.
    closePopup(this);
    post(Event::LevelUpPanelClosed);
    post(Event::CheckLevelUnlocks);
}
