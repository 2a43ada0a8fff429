// Wires the battle scene and what the loading scene asks of the battle.

#include "app/wiring/Features.h"
#include "data/DataHooks.h"
#include "data/tables/TableHooks.h"
#include "features/battle/sim/BattleModule.h"
#include "features/battle/view/BattleScene.h"
#include "scene/SceneHooks.h"

namespace {

std::vector<int> fighterSkillIds() {
    std::vector<int> ids;
    for (const BattlePlayer& fighter : BattleModule::GetInstance()->getAllPlayer()) {
        for (const SkillItem& skill : fighter.skillItemArray) ids.push_back(skill.skillID);
    }
    return ids;
}

}  // namespace

void wireBattle() {
    // Once it exists, the module listens for attacks on the player.
    dataHooks().loginSteps[LoginStep::BattlePushes] = [] { BattleModule::GetInstance(); };
    tableHooks().addCustomizationBattle = [](const std::string& script) {
        BattleModule::GetInstance()->addCustomizationBattle(script);
    };

    SceneHooks& scenes = sceneHooks();
    scenes.scenes[ModuleName::SCENE_BATTLE] = BattleScene::scene;
    scenes.fighterSkillIds = fighterSkillIds;
    scenes.neededAnimationIds = [] { return BattleModule::GetInstance()->getNeedSkillID(); };
    scenes.showBattleOver = [] { BattleModule::GetInstance()->UIShowBattleOver(); };
}
