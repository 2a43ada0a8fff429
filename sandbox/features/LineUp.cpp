// Who fights, and the resting heroes linked to them.

#include <algorithm>

#include "base/Feature.h"
#include "data/player/Hero.h"
#include "data/tables/FunctionUnlockConfigManager.h"
#include "data/tables/HeroTables.h"
#include "sandbox/Handlers.h"

namespace sandbox {
namespace {

constexpr int linkSlotsPerHero = 2;

// The first place is always open; the others open with the player's level, as the unlock table says.
bool placeIsOpen(const Player& player, int stagePos) {
    const Feature feature = stagePos == 1 ? Feature::SecondLineUpSlot : Feature::ThirdLineUpSlot;
    if (stagePos == 0) return true;
    const auto* rule = FunctionUnlockConfigManager::GetInstance()->getConfigByID(static_cast<int>(feature));
    return !rule || player.level() >= rule->para1;
}

void changeLineUp(Request& request) {
    auto& player = request.player();
    auto& roster = player.roster;
    const int stagePos = request.index("pos", Roster::stageSlots);
    require(placeIsOpen(player, stagePos), RetCode::E_COND_NOT_REACHED);
    // The client asks for the third place only once the second is filled.
    require(stagePos < 2 || roster.onStage(1), RetCode::E_INVALID_OP);

    auto& entering = roster.named(request["new_hero"]);
    require(entering.stagePos == OwnedHero::nowhere, RetCode::E_INVALID_OP);
    require(entering.linkSlot == OwnedHero::nowhere, RetCode::E_INVALID_OP);
    OwnedHero* leaving = roster.onStage(stagePos);
    if (json::has(request.body, "ori_hero")) {
        require(leaving == &roster.named(request["ori_hero"]), RetCode::E_INVALID_OP);
    }

    if (leaving) leaving->stagePos = OwnedHero::nowhere;
    entering.stagePos = stagePos;
    // The links were to the hero who stood here.
    roster.clearLinks(stagePos);
    request.reply({{"pos", stagePos}, {"hero", heroJson(player, entering)}});
}

// The hero that a link slot takes: the one that the link record of the hero on stage names.
int wantedIn(const Roster& roster, int linkSlot) {
    const auto* fighter = roster.onStage(linkSlot / linkSlotsPerHero);
    if (!fighter) return 0;
    const auto* link = HeroLinkConfigManager::GetInstance()->getHeroLinkConfigByHeroID(fighter->id);
    const std::size_t entry = linkSlot % linkSlotsPerHero;
    return link && entry < link->requireLinkHeroes.size() ? link->requireLinkHeroes[entry] : 0;
}

void unlink(Roster& roster, int linkSlot) {
    for (auto& hero : roster.heroes) {
        if (hero.linkSlot == linkSlot) hero.linkSlot = OwnedHero::nowhere;
    }
}

void selectLinkHero(Request& request) {
    auto& player = request.player();
    auto& roster = player.roster;
    const auto& slot = request["link_hero"];
    const int linkSlot = json::getInt(slot, "pos", -1);
    require(linkSlot >= 0 && linkSlot < Roster::linkSlots, RetCode::E_INVALID_OP);
    require(request.number("play_pos") == linkSlot / linkSlotsPerHero, RetCode::E_INVALID_OP);
    const int wanted = wantedIn(roster, linkSlot);
    require(wanted != 0, RetCode::E_COND_NOT_REACHED);

    auto link = json::object({{"pos", linkSlot}});
    // Emptying names no hero.
    if (json::getInt(json::member(slot, "hero"), "pro_id") == 0) {
        unlink(roster, linkSlot);
        request.reply({{"link_hero", link}});
        return;
    }

    auto& hero = roster.named(json::member(slot, "hero"));
    require(hero.id == wanted, RetCode::E_INVALID_OP);
    require(hero.stagePos == OwnedHero::nowhere, RetCode::E_INVALID_OP);
    require(hero.linkSlot == OwnedHero::nowhere || hero.linkSlot == linkSlot, RetCode::E_INVALID_OP);
    require(Hero::linkSkillLevel(hero.id, hero.evolution) > 0, RetCode::E_COND_NOT_REACHED);

    unlink(roster, linkSlot);
    hero.linkSlot = linkSlot;
    link["hero"] = heroJson(player, hero);
    request.reply({{"link_hero", link}});
}

const Registration lineUp("lineUp", [](Rules& rules) {
    rules.on(Command::ChangeLineUp, changeLineUp);
    rules.on(Command::SelectLinkHero, selectLinkHero);
});

}  // namespace
}  // namespace sandbox
