/*
 * Turns heroes and the foes of the server's tables into fighters for a battle. Both ways meet in
 * makeFighter, which adds the skills' numbers and passive effects to the attributes. teamOf starts
 * from a player's roster, monsterTeam and missionTeam from JSON. scriptedTeams mixes the two and
 * adjusts the foe to the player's first hero.
 */
#include "sandbox/battle/Teams.h"

#include "data/tables/SkillConfigManager.h"
#include "features/battle/sim/BattleJson.h"
#include "sandbox/core/Refusal.h"
#include "sandbox/core/Tables.h"
#include "sandbox/rules/HeroAttributes.h"

namespace sandbox {
namespace {

const json::Value& numbersOf(int skillId) {
    return json::member(serverData("SkillNumbers.json"), std::to_string(skillId));
}

// The passive skills that the battle rules know nothing of.
void applyPassives(const json::Value& numbers, Attributes& attributes) {
    // Fixed amounts come first, so the percentages apply to them as well: 200 with a grant of 50
    // and a raise of 10 becomes 250, then 275. A later skill's raise builds on that.
    const auto& grants = json::member(numbers, "grants");
    for (const auto& key : json::keys(grants)) attributes.add(key, json::getFloat(grants, key));
    const auto& raises = json::member(numbers, "raises");
    for (const auto& key : json::keys(raises)) attributes.add(key, attributes[key] * json::getFloat(raises, key) / 100);
}

Fighter makeFighter(FighterInfo info, Attributes attributes, std::vector<Skill> skills) {
    // Taken before the loop below, so the passives it applies do not count in the fighting power.
    info.battle_index = attributes.fightingPower();
    // The normal attack always stands first, ahead of the fighter's own skills.
    info.skill_attri = {readSkillConfig(numbersOf(kNormalAttackID))};
    for (const auto& skill : skills) {
        const auto& numbers = numbersOf(skill.id);
        // It gets no numbers here but stays in the skills returned, so the slots keep their
        // positions.
        if (numbers.isNull()) continue;  // an empty slot
        info.skill_attri.push_back(readSkillConfig(numbers));
        applyPassives(numbers, attributes);
    }
    // Read only now, when every passive has been applied.
    info.base_attri = readBaseAttributes(attributes.battleJson());
    return {std::move(info), std::move(skills)};
}

Fighter monster(const json::Value& foe) {
    Attributes attributes;
    const auto& amounts = json::member(foe, "attributes");
    for (const auto& key : json::keys(amounts)) attributes.add(key, json::getFloat(amounts, key));

    std::vector<Skill> skills;
    for (const int id : json::getInts(foe, "skills")) {
        // A foe's entry lists only skill ids; each skill's level is looked up by its id.
        skills.push_back(
            {.id = id, .level = SkillConfigManager::getInstance()->getLevel(id), .status = Skill::Status::Own});
    }
    return makeFighter(
        {.id = json::getInt(foe, "id"), .human = json::getBool(foe, "human"), .level = json::getInt(foe, "level")},
        attributes, skills);
}

}  // namespace

Team teamOf(const Player& player) {
    Team team;
    for (const auto* hero : player.roster.lineUp()) {
        team.push_back(makeFighter({.id = hero->id, .human = true, .level = hero->level, .ev_level = hero->evolution},
                                   heroAttributes(player, *hero), hero->skills));
    }
    return team;
}

Team monsterTeam(const json::Value& foes) {
    Team team;
    for (const auto& foe : json::elements(foes)) team.push_back(monster(foe));
    return team;
}

Team missionTeam(int missionId) {
    const auto& mission = json::member(serverData("Missions.json"), std::to_string(missionId));
    require(!mission.isNull(), RetCode::E_NOTFOUND);
    return monsterTeam(json::member(mission, "foes"));
}

std::optional<ScriptedTeams> scriptedTeams(const Player& player, int missionId) {
    constexpr int blowsToFell = 3;
    const auto& script = json::member(serverData("ScriptedBattles.json"), std::to_string(missionId));
    const Team lineUp = teamOf(player);
    // An empty line-up has no first hero to measure the foe by, so it gets no script either.
    if (script.isNull() || lineUp.empty()) return std::nullopt;

    const BaseAttributes& leader = lineUp.front().info.base_attri;
    Fighter foe = monster(json::member(script, "foe"));
    // With 900 hp and 50 def this gives 300 + 50 + 1 = 351. Less the def that is 301, and three
    // times 301 is 903, just over the hp. The 1 makes up for a division that rounds down.
    foe.info.base_attri.ad = leader.hp / blowsToFell + leader.def + 1;
    // Both values replace those of the script. The foe's battle_index was worked out in monster()
    // and does not follow them.
    foe.info.base_attri.skill_speed = leader.skill_speed;
    // The champion takes the second place, and the rest of the line-up stays out.
    return ScriptedTeams{{lineUp.front(), monster(json::member(script, "champion"))}, {foe}};
}

}  // namespace sandbox
