#pragma once

#include <optional>
#include <vector>

#include "base/Json.h"
#include "data/items/PropMes.h"

// One drop of a stage, or one monster. It holds only what the server named; the amounts are gains, not totals.
struct StageSlot : engine::Object {
    static StageSlot* create(const json::Value& record);

    int ID = 0;
    std::optional<int> MonsterID;
    int Quality = 0;
    bool Mstore = false;
    std::optional<int> Gold;
    std::optional<int> Diamond;
    std::optional<int> Stamina;
    std::optional<int> Energy;
    engine::RefPtr<PropMes> Prop;
    std::optional<int> AvatarID;
    std::optional<int> PlotID;
    bool Done = false;
    std::optional<int> Jade;
    std::optional<int> Hero;
};

using StageSlots = std::vector<engine::RefPtr<StageSlot>>;

// The answer's "stage_slot", in the order sent.
StageSlots readStageSlots(const json::Value& answer);

// The slots of a stage that is played as a map: the monsters first, each group by id.
class StageLayout {
public:
    static StageLayout create(const json::Value& answer);
    static bool isMosterAllDead() { return true; }

    const StageSlots& getStageArr() const { return m_slots; }
    void setStageArr(StageSlots slots) { m_slots = std::move(slots); }

    // Both are null when there is none. getOneSlot() gives the first that is not done.
    StageSlot* getSlotByPos(int id) const;
    StageSlot* getOneSlot() const;
    bool isFinished() const { return !getOneSlot(); }

private:
    StageSlots m_slots;
};
