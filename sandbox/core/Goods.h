#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "sandbox/core/Stored.h"

namespace sandbox {

// Everything that a player has as a plain number. The first five have the values of CurrencyType.
enum class Balance { Gold = 1, Diamond, Prestige, Jade, SkillPotion, ExpPotion, Sword, Exp, Stamina, Energy };

// The balance that a table or a request means by a CurrencyType; refuses any other number.
Balance currency(int type);
template <class Enum>
requires std::is_enum_v<Enum> Balance currency(Enum type) {
    return currency(static_cast<int>(type));
}

// How a balance travels in awards and in the user info.
struct BalanceField {
    Balance balance;
    const char* key;
    bool asText;
};
extern const std::array<BalanceField, 10> balanceFields;

// An amount of one thing that can be given: the content of a reward, a mail or an offer.
struct Goods {
    enum class Kind { Balance, Item, Hero, AvatarPart };

    static Goods of(Balance balance, std::int64_t count) { return {Kind::Balance, static_cast<int>(balance), count}; }
    static Goods item(int id, std::int64_t count = 1) { return {Kind::Item, id, count}; }  // fragments are items too
    static Goods hero(int id, std::int64_t count = 1) { return {Kind::Hero, id, count}; }
    static Goods avatarPart(int id) { return {Kind::AvatarPart, id, 1}; }
    // The form of the reward tables: type 0 is an item, any other a hero.
    static Goods typed(int type, int id, std::int64_t count) { return type == 0 ? item(id, count) : hero(id, count); }

    bool operator==(const Goods&) const = default;

    Kind kind = Kind::Item;
    int id = 0;
    std::int64_t count = 0;
    STORED(kind, id, count)
};

using GoodsList = std::vector<Goods>;

// Every entry of a drop list; random().pick() chooses one of them.
GoodsList dropList(int id);
// From the form of server data and controls: {"gold": 500, "items": [{"id": 7, "count": 2}, 8], "heroes": [9]}.
GoodsList goodsFrom(const json::Value& description);

}  // namespace sandbox
