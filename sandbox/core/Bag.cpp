/*
 * Puts items into numbered places and takes them out again, and does the same for fragments kept
 * in two plain lists. Worn equipment shares the map with the backpack, but at places that are not
 * cells, so adding, counting and taking by id pass it over. Amounts and room are checked before
 * anything changes, so a refused call leaves the stacks as they were.
 */
#include "sandbox/core/Bag.h"

#include <algorithm>

#include "data/tables/EquipmentsConfigManager.h"
#include "sandbox/core/Random.h"

namespace sandbox {
namespace {

// The client multiplies the seed into a selling value, so a large one would overflow there.
constexpr int largestRandomFactor = 20;
constexpr int largestStack = 999'999'999;

const EquipmentsConfigManager& itemTable() {
    return *EquipmentsConfigManager::GetInstance();
}

void grow(Item& stack, int count) {
    // Compared by subtraction, because the sum of two ints could overflow before the check. A
    // stack of 999'999'990 accepts 9 more and refuses 10.
    require(count <= largestStack - stack.count, RetCode::E_OVERLAP_LIMIT);
    stack.count += count;
}

}  // namespace

Item Item::make(int id, int count, Random& random) {
    const auto& row = found(itemTable().getConfigByID(id), RetCode::E_INVALID_ITEM);
    Item item{.id = id, .count = count, .duration = static_cast<unsigned>(row.timeDuration)};
    if (row.isEquipment()) item.randomFactor = random.between(1, largestRandomFactor);
    return item;
}

int Bag::freeCells() const {
    // The map is sorted, so this skips the worn places: 4 pages give 72 cells, and 10 filled ones
    // leave 62 free.
    return pages * cellsPerPage - static_cast<int>(std::distance(items.lower_bound(firstCell), items.end()));
}

const Item* Bag::find(int place) const {
    const auto entry = items.find(place);
    return entry == items.end() ? nullptr : &entry->second;
}

int Bag::placeOf(const json::Value& record) const {
    // A missing "pos" must not become 0, which is the place wornPlace(0, 0).
    const int place = json::getInt(record, "pos", -1);
    require(found(find(place), RetCode::E_INVALID_ITEM).id == json::getInt(record, "id"), RetCode::E_INVALID_ITEM);
    return place;
}

int Bag::count(int id) const {
    int total = 0;
    for (const auto& [place, item] : items) {
        if (isCell(place) && item.id == id) total += item.count;
    }
    return total;
}

int Bag::add(const Item& item) {
    if (!itemTable().getCanOverlapByID(item.id)) return addToFreeCell(item);
    for (auto& [place, stack] : items) {
        if (!isCell(place) || stack.id != item.id) continue;
        // Only the count is merged; the stack keeps its own duration and other fields. A full
        // stack refuses, and no second one is begun.
        grow(stack, item.count);
        return place;
    }
    return addToFreeCell(item);
}

int Bag::addToFreeCell(const Item& item) {
    int place = firstCell;
    while (items.contains(place)) ++place;
    // With 4 pages the cells are 1000 to 1071, so a search that ends at 1072 found no gap.
    require(isCell(place), RetCode::E_BACKPACK_FULL);
    items[place] = item;
    return place;
}

void Bag::take(int place, int count) {
    require(count > 0 && found(find(place), RetCode::E_INVALID_ITEM).count >= count, RetCode::E_INVALID_ITEM);
    // An emptied place is erased, since freeCells() counts entries and not amounts.
    if ((items[place].count -= count) == 0) items.erase(place);
}

std::vector<int> Bag::takeById(int id, int wanted) {
    // The loop below has no upper bound and ends because this check found enough. With 3 at place
    // 1000 and 5 at 1004, taking 6 leaves 2 at 1004 and returns both places.
    require(count(id) >= wanted, RetCode::E_INVALID_ITEM);
    std::vector<int> places;
    for (int place = firstCell; wanted > 0; ++place) {
        const Item* item = find(place);
        if (!item || item->id != id) continue;
        const int taken = std::min(wanted, item->count);
        take(place, taken);
        wanted -= taken;
        places.push_back(place);
    }
    return places;
}

bool Fragments::isFragment(int id) {
    const auto ability = itemTable().getAbilityType(id);
    return ability == AbilityType::ItemFragment || ability == AbilityType::HeroFragment;
}

std::vector<Item>& Fragments::stacksFor(int id) {
    return itemTable().getAbilityType(id) == AbilityType::HeroFragment ? ofHeroes : ofItems;
}

const std::vector<Item>& Fragments::stacksFor(int id) const {
    return const_cast<Fragments&>(*this).stacksFor(id);
}

int Fragments::positionOf(int id) const {
    const auto& stacks = stacksFor(id);
    const auto stack = std::ranges::find(stacks, id, &Item::id);
    return stack == stacks.end() ? -1 : static_cast<int>(stack - stacks.begin());
}

int Fragments::count(int id) const {
    const int position = positionOf(id);
    return position < 0 ? 0 : stacksFor(id)[position].count;
}

void Fragments::add(int id, int count) {
    if (const int position = positionOf(id); position >= 0) {
        grow(stacksFor(id)[position], count);
    } else {
        stacksFor(id).push_back({.id = id, .count = count});
    }
}

int Fragments::take(int id, int wanted) {
    require(wanted > 0 && count(id) >= wanted, RetCode::E_INVALID_ITEM);
    auto& stacks = stacksFor(id);
    const int position = positionOf(id);
    // The position is read before the erase: using up the middle one of stacks 0, 1 and 2 moves
    // the last to 1, and the caller still gets 1.
    if ((stacks[position].count -= wanted) == 0) stacks.erase(stacks.begin() + position);
    return position;
}

}  // namespace sandbox
