/*
 * Shows a share of its picture, measured from the left or the right end.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

namespace engine::ui {

LoadingBar* LoadingBar::create(const std::string& picture) {
    auto* bar = make<LoadingBar>();
    bar->setPicture(picture);
    return bar;
}

void LoadingBar::setPercent(int percent) {
    m_percent = std::clamp(percent, 0, 100);
}

void LoadingBar::draw(Renderer& renderer, const DrawState& state) {
    const float filled = static_cast<float>(m_percent) / 100;
    // At 30 percent the span runs from 0 to 0.3, or from 0.7 to 1 when filling from the right.
    picture().drawSpanIn(renderer, state, localBounds(), m_fromRight ? 1 - filled : 0, m_fromRight ? 1 : filled);
}

void LoadingBar::copyFrom(const Widget& source) {
    ImageView::copyFrom(source);
    const auto& bar = static_cast<const LoadingBar&>(source);
    m_percent = bar.m_percent;
    m_fromRight = bar.m_fromRight;
}

}  // namespace engine::ui
