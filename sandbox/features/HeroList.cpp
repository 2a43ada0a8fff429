// The player's heroes, their links and how strong they are.

#include "sandbox/Handlers.h"
#include "sandbox/rules/HeroAttributes.h"

namespace sandbox {
namespace {

// As the requested "pos", this stands for all the stage places at once. It is no place number, so
// showAttributes compares it before it asks request.index() for one.
constexpr int wholeLineUp = -1;

void listHeroes(Request& request) {
    const auto& player = request.player();
    request.reply({{"hero", arrayOf(player.roster.heroes, [&](const auto& hero) { return heroJson(player, hero); })}});
}

// Each link slot gets an entry, and an empty one carries only "pos", so the answer always has
// Roster::linkSlots entries in slot order.
void listLinks(Request& request) {
    const auto& player = request.player();
    for (int linkSlot = 0; linkSlot < Roster::linkSlots; ++linkSlot) {
        auto link = json::object({{"pos", linkSlot}});
        if (const auto* hero = player.roster.linkedIn(linkSlot)) link["hero"] = heroJson(player, *hero);
        request.answer["link_hero"].append(link);
    }
}

// An empty place is listed with zeros, so that the client forgets the hero who stood there.
void showAttributes(Request& request) {
    const auto& player = request.player();
    const int wanted = request.number("pos") == wholeLineUp ? wholeLineUp : request.index("pos", Roster::stageSlots);
    // With "pos" 1 only the second place gets past the check; with -1 all of them do.
    for (int stagePos = 0; stagePos < Roster::stageSlots; ++stagePos) {
        if (wanted != wholeLineUp && wanted != stagePos) continue;
        const auto* hero = player.roster.onStage(stagePos);
        auto panel = (hero ? heroAttributes(player, *hero) : Attributes()).panelJson();
        panel["pos"] = stagePos;
        request.answer["show_attri"].append(panel);
    }
}

// Appends one number for each stage place, empty ones included, so an index in "battle_index" is
// the stage place itself.
void addFightingPowers(const Player& player, json::Value& figure) {
    for (int stagePos = 0; stagePos < Roster::stageSlots; ++stagePos) {
        figure["battle_index"].append(fightingPower(player, stagePos));
    }
}

const Registration heroList("heroList", [](Rules& rules) {
    rules.on(Command::HeroList, listHeroes);
    rules.on(Command::LinkHeroList, listLinks);
    rules.on(Command::HeroAttributes, showAttributes);
    rules.onFigure(addFightingPowers);
});

}  // namespace
}  // namespace sandbox
