#pragma once

#include "sandbox/core/Player.h"

// The records that many answers share, in the form that the client reads.
namespace sandbox {

json::Value itemJson(const Item& item, int place);
// What lies at that place of the bag now; id 0 when it is empty.
json::Value itemJson(const Player& player, int place);
json::Value itemsJson(const Player& player, const std::vector<int>& places);

json::Value skillJson(const Skill& skill, int slot);
json::Value heroJson(const OwnedHero& hero, int bagPos);
json::Value heroJson(const Player& player, const OwnedHero& hero);

// An "avatar" or "cur_avatar": who the player is and what the figure wears, plus the fields of Rules::onFigure.
json::Value figureJson(const Player& player);
// The badge counters, from Rules::onTodo. pushTodo sends them unasked.
json::Value todoJson(const Player& player);
void pushTodo(const Player& player);

// A total in the form of the award object: decimal text or a number.
json::Value balanceJson(const Player& player, Balance which);

// The array of write(element) for each element.
template <class Range, class Write>
json::Value arrayOf(const Range& range, Write write) {
    json::Value array(Json::arrayValue);
    for (const auto& element : range) array.append(write(element));
    return array;
}

// Copies the members of `fields` into `object`.
void addFields(json::Value& object, const json::Value& fields);

}  // namespace sandbox
