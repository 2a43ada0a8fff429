#pragma once

#include <vector>

#include "features/heroes/ui/SnappingStrip.h"

using LinerScrollTo = StripScrollTo;

/// An unseen strip with two ends. Its owner lays out the items, from the offsets that it publishes every frame.
class LinerSelectPanel : public SnappingStrip {
public:
    static LinerSelectPanel* create(int count, int startIndex, float spacing);
    LinerSelectPanel(int count, int startIndex, float spacing);

    int getCurrentIndex() const { return currentIndex(); }
    /// At once, and without the stop event.
    void setCurrentIndex(int index) { jumpTo(index); }
    void scrollToPrevItem() { step(-1); }
    void scrollToNextItem() { step(1); }

    /// How far each item is to the right of the resting point.
    const std::vector<float>& offsets() const { return m_offsets; }
    void addScrollingEvent(Callback<> handler) { m_onScrolling = std::move(handler); }

protected:
    bool wraps() const override { return false; }
    void placeItems() override;

private:
    std::vector<float> m_offsets;
    Callback<> m_onScrolling;
};
