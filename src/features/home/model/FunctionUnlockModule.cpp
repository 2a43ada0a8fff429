/*
 * Decides whether a feature is open by testing its table rule against the player's level, cleared
 * missions or finished guides. startWork stores the answers in the rule rows as m_alreadyUnlock;
 * checkAllFunctionsHaveNewUnlock later asks functionEnable again and announces rules whose flag is
 * still false. So startWork has to come first, or whatever is open counts as new. Finished guides
 * also serve as the memory for missions seen cleared and for feature screens already visited.
 */
#include "features/home/model/FunctionUnlockModule.h"

#include <array>

#include "base/Client.h"
#include "base/SoundController.h"
#include "data/player/UserInfo.h"
#include "data/tables/BeginnerGuideConfigManager.h"
#include "data/tables/FunctionUnlockConfigManager.h"
#include "data/tables/PlayerTables.h"
#include "engine/skeleton/Skeleton.h"
#include "features/campaign/model/WorldMapModule.h"
#include "features/heroes/model/HeroesModule.h"
#include "features/home/model/BeginnerGuideModule.h"
#include "features/home/model/HomeHooks.h"
#include "toolkit/HeldResources.h"
#include "toolkit/Popups.h"

namespace {

// By UnlockEffectType, from 1.
constexpr std::array kEntryEffects{"jinyanyaoshui", "shishijinghua",     "xianzhezhishi",         "tiejiangpu",
                                   "baoshizuofang", "jinengzhangbazhan", "heichengxiaobingdenixi"};

const IdTable<FunctionUnlockConfig>& allRules() {
    return FunctionUnlockConfigManager::getInstance()->getAllConfigDictionary();
}

const FunctionUnlockConfig* ruleOf(Feature id) {
    return allRules().find(static_cast<int>(id));
}

// A place that holds a hero counts as open whatever the player's level. Positions count from 0, so
// 1 is the second place.
bool isFilledLineUpSlot(Feature id) {
    const auto* heroes = HeroesModule::getInstance();
    return (id == Feature::SecondLineUpSlot && heroes->getHeroByOnStagePos(1)) ||
           (id == Feature::ThirdLineUpSlot && heroes->getHeroByOnStagePos(2));
}

bool isMissionCleared(int missionId) {
    return campaign().getMissionState(missionId) == mission_state::Cleared;
}

// The guide with the mission's id remembers the clearing, for logins that have not loaded its dungeon.
bool hasPassedMission(int missionId) {
    // Asking has a side effect: the first query that sees the mission cleared writes the mark. The
    // answer then rests on the mark alone, so a mission marked earlier passes whatever its state
    // says now.
    const Guide mark{missionId};
    if (isMissionCleared(missionId) && guides().isUnfinishedById(mark)) guides().setGuideOver(mark);
    return !guides().isUnfinishedById(mark);
}

bool reachesLevelOf(Feature id, int level) {
    const auto* rule = ruleOf(id);
    return rule && level >= rule->para1;
}

engine::Skeleton* createEffect(const std::string& name) {
    const std::string path = "res/Animation/UnlockEffect/" + name;
    HeldResources files;
    files.hold(path + "0.plist");
    files.hold(path + ".ExportJson");
    return engine::Skeleton::create(name);
}

}  // namespace

void FunctionUnlockModule::startWork() {
    for (const FunctionUnlockConfig& rule : allRules()) rule.m_alreadyUnlock = functionEnable(Feature(rule.ID));
}

bool FunctionUnlockModule::functionEnable(Feature id) {
    if (isTestingForAndroidInterdicInput()) return true;

    // The rule is looked up before the line-up test, so a filled place without a rule still counts
    // as closed.
    const auto* rule = ruleOf(id);
    if (!rule) return false;
    if (isFilledLineUpSlot(id)) return true;

    const auto* user = UserInfo::getInstance();
    switch (rule->conditionType) {
        case UnlockCondition::Level: return user->getLevel() >= rule->para1;
        case UnlockCondition::Mission: return hasPassedMission(rule->para1);
        case UnlockCondition::Guide: return !guides().isUnfinishedById(Guide(rule->para1));
    }
    // Reached only when the condition is none of the three cases. Then BattleSpeed3 alone can
    // open, by level or by VIP level: with para1 at 30 and a VIP mark of 5, a level 10 player with
    // VIP 5 passes.
    const int vipLevel = VIPConfigManager::getInstance()->unlock3xSpeedLevel;
    return id == Feature::BattleSpeed3 && (user->getLevel() >= rule->para1 || user->getVipLevel() >= vipLevel);
}

bool FunctionUnlockModule::functionAlreadyUnlock(Feature id) const {
    const auto* rule = ruleOf(id);
    return rule && rule->m_alreadyUnlock;
}

void FunctionUnlockModule::showFunctionDisableAlert(Feature id) const {
    if (const auto* rule = ruleOf(id)) showAlert(rule->lockedAlert);
}

bool FunctionUnlockModule::admits(Feature id) {
    const bool open = functionEnable(id);
    if (!open) showFunctionDisableAlert(id);
    return open;
}

bool FunctionUnlockModule::sholdShowFunctionButtonUnlockEffect(Feature id) {
    const auto* rule = ruleOf(id);
    if (!rule || !functionEnable(id)) return false;

    const Guide visit{rule->showPerformanceID};
    return visit != Guide::None && guides().isUnfinishedById(visit);
}

engine::Skeleton* FunctionUnlockModule::getUnlockEffectByType(UnlockEffectType type) const {
    if (type == UnlockEffectType::General) {
        auto* mark = createEffect("UnlockNewTaskInGeneral_Texiao");
        mark->play();
        return mark;
    }

    // General is dealt with above, so 1 maps to index 0 and 7 to index 6. A negative type wraps to
    // a huge unsigned number, which the same bounds test turns away.
    const auto index = static_cast<std::size_t>(type) - 1;
    if (index >= kEntryEffects.size()) return nullptr;

    auto* light = createEffect("UnlockNewFunction_Texiao");
    light->play(kEntryEffects[index]);
    return light;
}

unsigned FunctionUnlockModule::enterTheUnlockUI(Feature id) {
    const auto* rule = ruleOf(id);
    if (!rule || !guides().isUnfinishedById(Guide(rule->showPerformanceID))) return 0;

    // Marked before the event goes out, so a listener that asks about the unlock effect finds the
    // visit recorded. A second call stops at the test above and returns 0.
    guides().setGuideOver(Guide(rule->showPerformanceID));
    post(Event::UnlocksChanged);

    const auto* guide = BeginnerGuideConfigManager::getInstance()->getConfigByID(rule->showPerformanceID);
    if (!guide || guide->guideSteps.front().sound.empty()) return 0;
    return playSound(guide->guideSteps.front().sound);
}

NewUnlocks FunctionUnlockModule::checkAllFunctionsHaveNewUnlock(bool useSecondText) {
    UnlockRules announced;
    bool leadsToGuide = false;
    for (const FunctionUnlockConfig& rule : allRules()) {
        if (rule.m_alreadyUnlock || !functionEnable(Feature(rule.ID))) continue;

        // Set for silent rules as well, so each opening is handled once. When all the new ones are
        // silent, the result stays false and no event is posted.
        rule.m_alreadyUnlock = true;
        if (!rule.noAlert) announced.push_back(&rule);
        leadsToGuide |= rule.unlockToGuideID != 0;
    }
    if (announced.empty()) return {};

    // While a mission repeats, the pop-up is skipped, yet the flags are set, so these unlocks are
    // not shown later.
    if (!homeHooks().isOnHook()) homeHooks().showUnlocks(announced, useSecondText);
    post(Event::UnlocksChanged);
    return {.anyNew = true, .leadsToGuide = leadsToGuide};
}

bool FunctionUnlockModule::onstage2Enable(int level) const {
    return reachesLevelOf(Feature::SecondLineUpSlot, level);
}

bool FunctionUnlockModule::onstage3Enable(int level) const {
    return reachesLevelOf(Feature::ThirdLineUpSlot, level);
}

int FunctionUnlockModule::getBattleMaxSpeed() {
    if (functionEnable(Feature::BattleSpeed3)) return 2;
    return functionEnable(Feature::BattleSpeed2) ? 1 : 0;
}
