#include "features/heroes/model/CostSelection.h"

#include <algorithm>

#include "base/Numbers.h"
#include "features/equipment/model/EquipmentsBagModule.h"
#include "features/equipment/model/PieceCollectionModule.h"
#include "features/heroes/model/HeroesModule.h"

namespace {

using growth::Cost;
using growth::CostKind;

void countStack(PropMes* stack, CostTally& tally, Props& taken) {
    // Tested before the stack is counted, so the stack that completes the cost is still taken. For
    // a cost of 5 and stacks of 3, 4 and 6, the first two are taken and owned ends at 13.
    if (!tally.isMet()) taken.emplace_back(stack);
    tally.owned = saturatingAdd(tally.owned, stack->getNum());
}

void takeItems(CostTally& tally, Props& taken) {
    for (const auto& [place, stack] : EquipmentsBagModule::getInstance()->getAllProps()) {
        // Only what lies in the backpack can pay; items kept in other places are passed over.
        const bool fits = places::isInBackpack(place) && stack->getId() == tally.cost.id;
        // A stack already chosen for an earlier cost is neither taken nor counted a second time.
        if (fits && std::ranges::find(taken, stack) == taken.end()) countStack(stack, tally, taken);
    }
}

void takeFragments(CostTally& tally, Props& taken) {
    for (const auto& [position, stack] : PieceCollectionModule::getInstance()->getHeroPieces()) {
        if (stack->getId() == tally.cost.id) countStack(stack, tally, taken);
    }
}

void takeUniversalFragments(CostTally& tally, Props& taken) {
    const Props stacks = EquipmentsBagModule::getInstance()->getEquipListByFuncID(AbilityType::Evolution);
    if (stacks.empty()) return;

    // Worked out before owned is raised below, as it needs the amount of exact fragments alone.
    tally.usesStandIn = growth::standInsUsed(tally.cost.count, tally.owned, stacks.front()->getNum()) > 0;
    if (tally.usesStandIn) taken.push_back(stacks.front());
    tally.owned = saturatingAdd(tally.owned, stacks.front()->getNum());
}

// Lists the heroes with this id that may be given up: not the one that is growing, not one that
// cannot be removed, and not one already chosen for another cost. Two costs for the same hero
// therefore need separate copies.
Heroes spareHeroes(int heroId, const Hero* grower, const Heroes& taken) {
    Heroes spares = HeroesModule::getInstance()->getAllHeroesByID(heroId);
    std::erase_if(spares, [&](const auto& hero) {
        return hero.get() == grower || !hero->canBeRemoved() || std::ranges::find(taken, hero) != taken.end();
    });
    return spares;
}

void takeHeroes(CostTally& tally, const Hero* grower, Heroes& taken) {
    // The spares are a list of their own, made before the loop, so adding to taken does not
    // disturb it.
    for (const auto& hero : spareHeroes(tally.cost.id, grower, taken)) {
        if (!tally.isMet()) taken.push_back(hero);
        ++tally.owned;
    }
}

void takeUniversalHeroes(CostTally& tally, const Hero* grower, Heroes& taken) {
    const Heroes spares = spareHeroes(growth::kUniversalHero, grower, taken);
    const int available = static_cast<int>(spares.size());
    const int used = growth::standInsUsed(tally.cost.count, tally.owned, available);
    // Takes the first spares in the list and relies on used being no more than available. All
    // spares are then added to owned, so 1 exact hero and 5 universal ones give 6.
    taken.insert(taken.end(), spares.begin(), spares.begin() + used);
    tally.usesStandIn = used > 0;
    tally.owned = saturatingAdd(tally.owned, available);
}

}  // namespace

CostSelection CostSelection::choose(const std::vector<Cost>& costs, const Hero* grower, StandIns standIns) {
    const bool acceptsStandIns = standIns == StandIns::Accepted;
    CostSelection selection;
    for (const Cost& cost : costs) {
        // The reference holds for this round only: the next emplace_back may move the tallies.
        CostTally& tally = selection.tallies.emplace_back(CostTally{.cost = cost});
        switch (cost.kind) {
            case CostKind::BagItem: takeItems(tally, selection.items); break;
            case CostKind::HeroFragment:
                takeFragments(tally, selection.items);
                if (acceptsStandIns) takeUniversalFragments(tally, selection.items);
                break;
            case CostKind::Hero:
                takeHeroes(tally, grower, selection.heroes);
                if (acceptsStandIns) takeUniversalHeroes(tally, grower, selection.heroes);
                break;
        }
    }
    return selection;
}

bool CostSelection::isMet() const {
    // With no costs at all this is true, so a free step counts as paid for.
    return std::ranges::all_of(tallies, &CostTally::isMet);
}

bool CostSelection::usesStandInFor(CostKind kind) const {
    return std::ranges::any_of(tallies,
                               [kind](const CostTally& tally) { return tally.cost.kind == kind && tally.usesStandIn; });
}
