#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "data/tables/Attributes.h"
#include "sandbox/core/Player.h"

// How strong a hero is. The attribute panels, the rankings and the battles all take it from here.
namespace sandbox {

// A sum of fighting attributes in the units of the attribute table, named by the keys in kAttributeKeys.
class Attributes {
public:
    // One row of the attribute table; nothing for an unknown id.
    static Attributes ofSet(int setId);

    // Whole points. Both throw for a key that is no attribute.
    int operator[](std::string_view key) const;
    void add(std::string_view key, float amount);

    Attributes& operator+=(const Attributes& other);
    Attributes operator*(float factor) const;

    // The one number that players compare: "battle_index".
    int fightingPower() const;
    // An entry of "show_attri", without its "pos".
    json::Value panelJson() const;
    // A fighter's "base_attri".
    json::Value battleJson() const;

private:
    std::array<float, kAttributeCount> m_values{};
};

// With its upgrades, power-ups and gems, as the item's detail pop-up lists them.
Attributes itemAttributes(const Item& item);
// From its level and evolution alone.
Attributes bareAttributes(const OwnedHero& hero);
// With everything that the player adds: equipment, suits, tiers, links and every AttributeBonus.
Attributes heroAttributes(const Player& player, const OwnedHero& hero);

// Of one place in the line-up (0 when it is empty), and of all three.
int fightingPower(const Player& player, int stagePos);
int fightingPower(const Player& player);

// A constant of this type in a feature's file adds that feature's bonus to heroAttributes().
struct AttributeBonus {
    using Rule = std::function<Attributes(const Player&, const OwnedHero&)>;
    AttributeBonus(const char* name, Rule rule);
};

}  // namespace sandbox
