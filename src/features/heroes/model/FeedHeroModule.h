#pragma once

#include <array>
#include <cstdint>

#include "base/Notifications.h"
#include "data/items/PropMes.h"
#include "data/items/PropPlace.h"
#include "data/player/Hero.h"

// Feeding: food from the bag raises the love of a hero in the line-up, which opens an attribute bonus at each love
// level; the love of all heroes together reaches milestones for the whole account.
class FeedHeroModule : public Model<FeedHeroModule> {
public:
    int getHaveLoveNum() const;
    // Of the hero in that place of the line-up; 0 when the place is empty.
    int getNowHeroLoveLevel(int stagePos) const;
    // The love that the next level needs, and what the hero has gathered toward it. 0 where the table has no row.
    int getNextLevelNeedExp(int stagePos) const;
    int getNowLevelHaveExp(int stagePos) const;
    float getCrit(int stagePos) const;

    // The food in the bag, in the bag's order. The screen always feeds the first.
    const Props& getFeedPropsArray() const { return m_food; }
    void updatePropArray();
    bool isCrit() const { return m_crit; }
    int getFeedExp() const { return m_feedExp; }

    void sendMesFeedHero(PropPlace itemPlace, int stagePos);
    void forgetRole() {
        m_critChances = {};
        m_food.clear();
        m_crit = false;
        m_feedExp = 0;
    }

private:
    friend Singleton;
    FeedHeroModule();

    void onFed(engine::Object* payload);

    std::array<float, Hero::kStageSlots> m_critChances{};
    Props m_food;
    bool m_crit = false;
    int m_feedExp = 0;
};
