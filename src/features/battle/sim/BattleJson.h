#pragma once

#include "base/Json.h"
#include "features/battle/sim/rules/BattleInfo.h"
#include "features/battle/sim/rules/BattleOneAttack.h"

// The JSON forms of a battle. An absent key reads as 0.

/// The server's "battle_info", without its "ret" and the fighters' "skill_item" lists.
BattleInfo readBattleInfo(const json::Value& value);
json::Value toJson(const BattleInfo& info);

/// A fighter's "base_attri".
BaseAttributes readBaseAttributes(const json::Value& value);
/// One entry of a fighter's "skill_attri".
BattleSkillConfig readSkillConfig(const json::Value& value);

/// One entry of a scripted battle's "oneAttack".
BattleOneAttack readScriptedStep(const json::Value& value);
json::Value toJson(const BattleOneAttack& step);
