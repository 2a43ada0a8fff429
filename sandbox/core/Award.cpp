/*
 * Copies a player's bag, fragments, balances, avatar parts and last hero serial, then works out
 * what changed by comparing the live player with those copies. The object keeps a reference, so it
 * must be made before the change and must not outlive the player. A call does not renew the
 * copies: json() compares with the moment of construction, however often it is asked.
 */
#include "sandbox/core/Award.h"

#include "sandbox/core/Records.h"
#include "sandbox/core/Wardrobe.h"

namespace sandbox {
namespace {

// How many of the item lie at that place.
int countAt(const Bag& bag, int place, int id) {
    // Another item at the same place counts as 0, so a swapped stack reads as one wholly lost and
    // one wholly gained.
    const Item* item = bag.find(place);
    return item && item->id == id ? item->count : 0;
}

}  // namespace

Award::Award(const Player& player)
    : m_player(player),
      m_bag(player.bag),
      m_fragments(player.fragments),
      m_lastHeroSerial(player.roster.lastSerial),
      m_avatarParts(player.avatarParts) {
    for (const auto& field : balanceFields) m_balances[field.balance] = player.balance(field.balance);
}

std::int64_t Award::gained(Balance which) const {
    // Negative after spending; a balance that is not in balanceFields makes at() throw.
    return m_player.balance(which) - m_balances.at(which);
}

json::Value Award::json() const {
    auto award = json::object();
    for (const auto& field : balanceFields) {
        if (gained(field.balance) != 0) award[field.key] = balanceJson(m_player, field.balance);
    }
    const auto addUnlessEmpty = [&](const char* key, json::Value value) {
        if (!value.empty()) award[key] = std::move(value);
    };
    addUnlessEmpty("item", grownItems());
    addUnlessEmpty("chip", grownFragments());
    addUnlessEmpty("hero", newHeroes());
    addUnlessEmpty("avatar", newAvatarParts());
    return award;
}

json::Value Award::jsonWithSpentItems() const {
    auto award = json();
    for (const auto& spent : spentItems()) {
        // A place that was emptied and filled again is listed already.
        const int place = json::getInt(spent, "pos");
        const int id = json::getInt(spent, "id");
        // Say place 1000 held 5 of item 7. Down to 2, or empty with id 0, it is added here;
        // holding 2 of item 9 instead, it is already in "item" as grown. find() cannot return
        // null, as spentItems() lists places of the old bag.
        if (id == 0 || id == m_bag.find(place)->id) award["item"].append(spent);
    }
    return award;
}

json::Value Award::spentItems() const {
    std::vector<int> places;
    for (const auto& [place, before] : m_bag.items) {
        if (countAt(m_player.bag, place, before.id) < before.count) places.push_back(place);
    }
    return itemsJson(m_player, places);
}

json::Value Award::grownItems() const {
    std::vector<int> places;
    for (const auto& [place, item] : m_player.bag.items) {
        if (item.count > countAt(m_bag, place, item.id)) places.push_back(place);
    }
    return itemsJson(m_player, places);
}

json::Value Award::grownFragments() const {
    json::Value grown;
    for (const auto* stacks : {&m_player.fragments.ofItems, &m_player.fragments.ofHeroes}) {
        int position = 0;
        for (const auto& stack : *stacks) {
            // Looked up by id, since a stack's position shifts when an earlier one is used up.
            if (stack.count > m_fragments.count(stack.id)) grown.append(itemJson(stack, position));
            ++position;
        }
    }
    return grown;
}

json::Value Award::newHeroes() const {
    json::Value heroes;
    for (const auto& hero : m_player.roster.heroes) {
        if (hero.serial > m_lastHeroSerial) heroes.append(heroJson(m_player, hero));
    }
    return heroes;
}

// The client draws a figure from this record, so it needs "sex" and "clothes" whatever the new parts are.
json::Value Award::newAvatarParts() const {
    json::Value avatar;
    for (const int part : m_player.avatarParts) {
        if (!m_avatarParts.contains(part)) avatar[avatarPartKey(part)] = part;
    }
    // Left before "sex" is set, or json() would send an avatar with no new part in it.
    if (avatar.empty()) return avatar;
    avatar["sex"] = m_player.male ? 1 : 0;
    if (!json::has(avatar, "clothes")) avatar["clothes"] = m_player.outfit.clothes;
    return avatar;
}

}  // namespace sandbox
