/*
 * Reads a stage's drops and monsters from JSON and keeps them as a list, either in the order sent
 * or sorted for a map. The layout's lookups walk that list and hand out plain pointers to slots it
 * holds.
 */
#include "features/campaign/model/StageSlot.h"

#include <algorithm>

namespace {

std::optional<int> optionalInt(const json::Value& record, std::string_view key) {
    // Keeps a 0 that was sent apart from a field that was not sent.
    return json::has(record, key) ? std::optional(json::getInt(record, key)) : std::nullopt;
}

template <class Test>
StageSlot* firstSlot(const StageSlots& slots, Test test) {
    const auto found = std::ranges::find_if(slots, test);
    // The pointer carries no reference of its own; the list's RefPtr is what holds the slot.
    return found == slots.end() ? nullptr : found->get();
}

}  // namespace

StageSlot* StageSlot::create(const json::Value& record) {
    auto* slot = engine::make<StageSlot>();
    slot->ID = json::getInt(record, "id");
    slot->MonsterID = optionalInt(record, "monster_id");
    slot->Quality = json::getInt(record, "quality");
    slot->Mstore = json::getBool(record, "mstore");
    slot->Gold = optionalInt(record, "gold");
    slot->Diamond = optionalInt(record, "diamond");
    slot->Stamina = optionalInt(record, "stamina");
    slot->Energy = optionalInt(record, "energy");
    if (json::has(record, "item")) slot->Prop = PropMes::create(json::member(record, "item"));
    slot->AvatarID = optionalInt(record, "avatar_id");
    slot->PlotID = optionalInt(record, "plot_id");
    slot->Done = json::getBool(record, "done");
    slot->Jade = optionalInt(record, "jade");
    slot->Hero = optionalInt(record, "drop_hero_id");
    return slot;
}

StageSlots readStageSlots(const json::Value& answer) {
    StageSlots slots;
    for (const auto& record : json::elements(answer, "stage_slot")) slots.push_back(StageSlot::create(record));
    return slots;
}

StageLayout StageLayout::create(const json::Value& answer) {
    StageLayout layout;
    layout.m_slots = readStageSlots(answer);
    // False sorts before true, so slots with a MonsterID lead: drop 1, monster 5, monster 3 become
    // 3, 5, 1. Presence counts, so a MonsterID of 0 is a monster too.
    std::ranges::sort(layout.m_slots, {}, [](const auto& slot) { return std::pair(!slot->MonsterID, slot->ID); });
    return layout;
}

StageSlot* StageLayout::getSlotByPos(int id) const {
    return firstSlot(m_slots, [id](const auto& slot) { return slot->ID == id; });
}

StageSlot* StageLayout::getOneSlot() const {
    // In a layout from create(), the sorting makes unfinished monsters come up before drops.
    return firstSlot(m_slots, [](const auto& slot) { return !slot->Done; });
}
