#pragma once

#include "base/Notifications.h"
#include "toolkit/Ui.h"

/// Swallows every touch and plays the waiting animation while a request is open. A loader can hold it up across the
/// requests that come and go meanwhile.
class CoverageLayer : public Observing<WidgetLayer> {
public:
    static CoverageLayer* create();

    CoverageLayer();

    bool isShown() const { return m_panel->isTouchable(); }

    void CallbackstartNetRequest();

private:
    void CallbackShowCover();
    void CallbackHideCover();
    // A loader holds the cover up, and lets it go.
    void CallbackShowCoverDeed();
    void CallbackHideCoverDeed();
    void setShown(bool shown);

    RefPtr<Layout> m_panel;
    RefPtr<Skeleton> m_animation;
    bool m_held = false;
};
