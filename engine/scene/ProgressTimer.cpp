/*
 * Cuts the same fraction out of the frame and out of the node's rectangle, so the picture is
 * uncovered rather than squeezed.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

namespace engine {
namespace {

constexpr float kFull = 100;

Rect fractionOf(Size size, Vec2 start, Vec2 extent) {
    return {size.pointAt(start), {size.width * extent.x, size.height * extent.y}};
}

}  // namespace

ProgressTimer* ProgressTimer::create(SpriteFrame* frame) {
    auto* timer = make<ProgressTimer>();
    timer->setFrame(frame);
    return timer;
}

void ProgressTimer::setPercentage(float percentage) {
    // Written so that NaN also becomes 0.
    m_percentage = percentage > 0 ? std::min(percentage, kFull) : 0;
}

void ProgressTimer::draw(Renderer& renderer, const DrawState& state) {
    if (!frame()) return;
    // The hidden share on each axis. At 25 percent, with rate (1, 0) and midpoint (0.5, 0), it is
    // (0.75, 0): the visible part starts at 0.375 and is 0.25 wide.
    const Vec2 covered = m_changeRate * (1 - m_percentage / kFull);
    const Vec2 start{m_midpoint.x * covered.x, m_midpoint.y * covered.y};
    const Vec2 extent = Vec2{1, 1} - covered;
    renderer.drawFramePart(state, *frame(), fractionOf(frame()->size(), start, extent),
                           fractionOf(size(), start, extent), paint());
}

}  // namespace engine
