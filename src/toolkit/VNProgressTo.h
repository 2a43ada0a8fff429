#pragma once

#include "engine/action/Action.h"
#include "toolkit/Ui.h"

namespace vorn {

/// Fills a bar from its present percentage through any number of full laps, as experience does across several levels.
class VNProgressTo : public engine::Action {
public:
    using Handler = Callback<VNProgressTo*>;

    /// The bar moves at the whole part of `percentPerSecond`, so with a fraction it stops a little short.
    static VNProgressTo* createWithUIloadingBar(LoadingBar* bar, int laps, int targetPercent, float percentPerSecond,
                                                bool fullShowsZero);

    VNProgressTo(LoadingBar* bar, int laps, int targetPercent, float percentPerSecond, bool fullShowsZero);

    /// Called once for all the laps that one frame completes.
    void addProgressFullEvent(Handler handler) { m_onFull = std::move(handler); }
    void addProgressFinishEvent(Handler handler) { m_onFinish = std::move(handler); }
    int getFullTimes() const { return m_fullTimes; }

protected:
    void update(float progress) override;

private:
    WeakPtr<LoadingBar> m_bar;
    bool m_fullShowsZero;
    int m_startPercent;
    int m_velocity = 0;  // percent a second; negative when the bar empties
    int m_fullTimes = 0;
    Handler m_onFull;
    Handler m_onFinish;
};

}  // namespace vorn
