// The player's skill backpack.

#include "sandbox/Handlers.h"
#include "sandbox/rules/SkillBackpack.h"

namespace sandbox {
namespace {

// Shows the skill backpack with the potion balance, and gives simulated players skills for the
// open slots of their heroes on stage.
void listSkills(Request& request) {
    auto& player = request.player();
    request.reply({{"skill", skillsJson(skillBackpack(player))},
                   {"skill_potion", json::decimal(player.balance(Balance::SkillPotion))}});
}

// Each open skill goes to one slot at most.
void fillOpenSlots(Player& player) {
    // This is a copy, so erasing, shuffling and popping leave the backpack itself unchanged.
    auto spare = skillBackpack(player).skills;
    std::erase_if(spare, [](const Skill& skill) { return skill.status != Skill::Status::Open; });
    player.world().random().shuffle(spare);

    for (auto& hero : player.roster.heroes) {
        for (Skill& slot : hero.skills) {
            // When the skills run out, the remaining slots stay as they are: three open skills for
            // five open slots leave two unfilled.
            if (hero.stagePos == OwnedHero::nowhere || slot.status != Skill::Status::Open || spare.empty()) continue;
            slot = spare.back();
            spare.pop_back();
        }
    }
}

const Registration skillList("skillList", [](Rules& rules) {
    rules.on(Command::SkillList, listSkills);
    rules.onSimulated(fillOpenSlots);
});

}  // namespace
}  // namespace sandbox
