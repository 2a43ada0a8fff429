#pragma once

#include <array>

#include "features/campaign/model/InstanceStars.h"
#include "toolkit/Ui.h"

class MissionSelectUI;

/// One mission in the mission screen's row: its monster's head, its number and its three small stars.
class SelectItemWidget : public ImageView {
public:
    enum class SelectWigetStatus : int { Normal = 0, Selected = 1 };

    static SelectItemWidget* create() { return engine::make<SelectItemWidget>(); }
    SelectItemWidget();

    void setWidgetInfo(int missionIndex, const MissionSelectUI& screen);
    void updateWidgetInfo(const MissionSelectUI& screen);
    void setWidgetStatus(SelectWigetStatus status);
    /// Posts Event::MissionUnlockFinished at its end.
    void unlockAni();

    const std::array<ImageView*, kDifficultyCount>& getStars() const { return m_stars; }

private:
    void CallbackClick() const;

    ImageView* m_head;
    ImageView* m_lock;
    ImageView* m_badge;
    Skeleton* m_unlockEffect;
    ImageView* m_number;
    std::array<ImageView*, kDifficultyCount> m_stars{};
    int m_missionIndex = 0;
};
