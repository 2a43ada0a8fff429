#pragma once

// Where an item lies: on a hero of the line-up, or in a cell of the backpack.
using PropPlace = int;

namespace places {

constexpr int kHeroStride = 20;
constexpr int kWornPerHero = 5;
constexpr int kCellsPerPage = 18;
constexpr PropPlace kFirstBackpackCell = 1000;
// From here on an item is not in the bag at all: the server used it on arrival.
constexpr PropPlace kFirstOutsideBag = 5000;

constexpr PropPlace worn(int stagePos, int slot) {
    return stagePos * kHeroStride + slot;
}

constexpr PropPlace backpackCell(int page, int cell) {
    return kFirstBackpackCell + page * kCellsPerPage + cell;
}

constexpr bool isInBackpack(PropPlace place) {
    return place >= kFirstBackpackCell;
}

}  // namespace places
