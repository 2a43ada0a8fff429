#pragma once

#include <array>
#include <map>
#include <vector>

#include "sandbox/core/Stored.h"

namespace sandbox {

class Random;

// A piece of equipment, a gem, or a stack of props or fragments. Id 0 is an empty place.
struct Item {
    struct Hole {
        int slot = 0;  // 0 until the hole is punched
        int gem = 0;
        bool operator==(const Hole&) const = default;
        STORED(slot, gem)
    };

    // A fresh item of that row of the item table; refuses an unknown id.
    static Item make(int id, int count, Random& random);

    bool operator==(const Item&) const = default;

    int id = 0;
    int count = 0;
    int level = 0;  // power-up level
    int upLevel = 1;
    unsigned randomFactor = 0;
    unsigned duration = 0;
    std::int64_t exp = 0;
    std::array<Hole, 3> holes{};
    STORED(id, count, level, upLevel, randomFactor, duration, exp, holes)
};

// The worn equipment and the backpack, by place.
struct Bag {
    static constexpr int placesPerHero = 5;
    static constexpr int firstCell = 1000;
    static constexpr int cellsPerPage = 18;

    static constexpr int wornPlace(int stagePos, int index) { return stagePos * 20 + index; }
    bool isCell(int place) const { return place >= firstCell && place < firstCell + pages * cellsPerPage; }
    int freeCells() const;

    const Item* find(int place) const;
    // The place of the item that a request's record names by "pos" and "id"; refuses when they do not match.
    int placeOf(const json::Value& record) const;
    // Over the backpack only.
    int count(int id) const;

    // Both return the place. An item that stacks joins its stack; a full backpack refuses.
    int add(const Item& item);
    int addToFreeCell(const Item& item);
    // Both refuse when there are too few. takeById returns the places that it took from.
    void take(int place, int count = 1);
    std::vector<int> takeById(int id, int count);

    std::map<int, Item> items;
    int pages = 4;
    STORED(items, pages)
};

// The fragment stacks. A stack's position is its index, so later ones move down when one is used up.
struct Fragments {
    static bool isFragment(int id);

    std::vector<Item>& stacksFor(int id);
    const std::vector<Item>& stacksFor(int id) const;
    int positionOf(int id) const;  // -1 when there is none
    int count(int id) const;

    void add(int id, int count);
    // Returns the position that the stack had; refuses when there are too few.
    int take(int id, int count);

    std::vector<Item> ofItems;
    std::vector<Item> ofHeroes;
    STORED(ofItems, ofHeroes)
};

}  // namespace sandbox
