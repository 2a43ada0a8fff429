#pragma once

#include <cstdint>
#include <vector>

#include "data/items/BaseItem.h"
#include "data/items/PropGem.h"

// A bag item: a piece of equipment, a gem or a prop. Scripts know the public fields by these names.
class PropMes : public BaseItem {
public:
    using Gems = std::vector<engine::RefPtr<PropGem>>;

    static constexpr int kGemHoles = 3;

    static PropMes* create();
    static PropMes* create(const Json::Value& value);
    PropMes();

    engine::ui::ImageView* getIcon() override;
    bool initWithJson(const Json::Value& value) override;
    Json::Value getJsonData() const override;

    // As many gems as the server sent, which can be fewer than kGemHoles.
    const Gems& getGemArray() const { return m_gems; }
    void setGemArray(Gems gems) { m_gems = std::move(gems); }
    // Null when the item has no such hole.
    PropGem* getGem(int index) const;
    bool isHolePunched(int index) const { return getGem(index) && getGem(index)->isPunched(); }
    int countPunchedHoles() const;

    // What the item does, by the item table.
    AbilityType getAbilityType() const;
    bool isFragment() const;

    int m_itemType = 0;              // for scripts to use as they like
    std::uint32_t randomFactor = 0;  // seeds the spread of its attributes
    ItemType type = ITEN_UNDEFINED;
    int place = 0;
    int level = 0;  // power-up level
    std::uint32_t duration = 0;
    std::uint32_t up_level = 1;
    std::int64_t exp = 0;

private:
    void readTables();

    Gems m_gems;
};

using Props = std::vector<engine::RefPtr<PropMes>>;
