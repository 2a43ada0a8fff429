#pragma once

#include "data/player/Hero.h"

// One link slot. Each place in the line-up has two, in which benched heroes lend their strength.
class LinkHero : public engine::Object {
public:
    static constexpr int kSlotsPerHero = 2;
    static constexpr int kSlots = Hero::kStageSlots * kSlotsPerHero;

    static LinkHero* create(int pos = 0);

    // The hero is looked up in the player's bag.
    void initWithJson(const Json::Value& value);
    Json::Value convertToJson() const;
    bool isLinked() const { return m_hero != nullptr; }

    int m_pos = 0;  // the place in the line-up * 2, plus 0 or 1
    engine::RefPtr<Hero> m_hero;
};
