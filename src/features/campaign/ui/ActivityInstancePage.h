/*
 * Declares the panel with the two activity banners, which is created first and then filled through
 * setActivityType.
 */
#pragma once

#include <array>

#include "base/Feature.h"
#include "toolkit/Screen.h"

namespace vorn {
class VNPanelPolygon;
}

/// Two slanted banners of the activity tab. Some lead to another game mode.
class ActivityInstancePage : public Panel {
public:
    // The values serve as widget tags and as indexes into the table of activities, so they must
    // run from 0 without gaps.
    enum class ActivityEnum : int { None = 0, Versus = 1, Announced = 2, Rush = 3 };

    // The upper panel's position plus its outline: 224 + 304.
    static constexpr float kHeight = 528;

    static ActivityInstancePage* create() { return engine::make<ActivityInstancePage>(); }
    ActivityInstancePage();

    void setActivityType(ActivityEnum upper, ActivityEnum lower);
    const std::array<vorn::VNPanelPolygon*, 2>& getItem() const { return m_panels; }

private:
    vorn::VNPanelPolygon* addPanel(Vec2 position, Vec2 picturePosition, std::vector<Vec2> outline);
    void setPic(Widget* panel, ActivityEnum activity);
    void hideSeenEffects();
    static void CallbackSelect(Widget* panel);

    // The upper banner comes first, then the lower.
    std::array<vorn::VNPanelPolygon*, 2> m_panels{};
    std::vector<std::pair<Feature, Node*>> m_unlockEffects;
};
