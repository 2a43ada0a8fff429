/*
 * Lays items out in a row node and styles them by how far that row stands from the view's centre.
 * Item i lies at (i + 1) * spacing inside the row, and the distance, scale, opacity and nearest
 * index all follow from this rule. A drag goes through startMove(), which stores the start
 * positions, and then moveNode(), which shifts the row from them. On release the nearest item is
 * chosen, and the timer's recover() slides the row onto it through the same moveNode().
 */
#include "toolkit/VNCoverFlow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/NotificationCenter.h"

namespace {

constexpr float kRecoverInterval = 0.033f;
constexpr int kItemZOrder = 1;
constexpr int kSecondZOrder = 3;
constexpr int kFrontZOrder = 4;

}  // namespace

VNCoverFlow* VNCoverFlow::create(Size size, const std::vector<Node*>& items, int spacing, int index) {
    return engine::make<VNCoverFlow>(size, items, spacing, index);
}

VNCoverFlow::VNCoverFlow(Size size, const std::vector<Node*>& items, int spacing, int index)
    : m_row(Node::create()), m_items(items.begin(), items.end()), m_spacing(std::max(spacing, 1)), m_nowIndex(index) {
    setAnchor(anchors::Center);
    setSize(size);
    setTouchEnabled(true);
    setSwallowsTouches(false);

    // This puts the chosen item at the centre: with a spacing of 100 and index 2, the row starts
    // 300 to the left.
    m_row->setPosition(size.center() - Vec2{(index + 1) * m_spacing, 0});
    addChild(m_row, kItemZOrder);
    for (int i = 0; i < itemCount(); ++i) {
        m_items[i]->setAnchor(anchors::Center);
        m_items[i]->setPosition({(i + 1) * m_spacing, 0});
        m_row->addChild(m_items[i], kItemZOrder);
    }
    // A move by zero leaves the row in place but gives the items their first styles.
    startMove({});
    moveNode(0);
    schedule("recover", kRecoverInterval, [this](float seconds) { recover(seconds); });
}

void VNCoverFlow::startMove(Vec2 point) {
    m_touchStartX = point.x;
    m_rowStartX = m_row->positionX();
}

void VNCoverFlow::moveNode(float x) {
    m_row->setPositionX(m_rowStartX + x - m_touchStartX);

    // The centre lies between the item `left` and the next; `shift` runs from 0 to a half on the way.
    const int distance = distanceToCenter();
    // With a spacing of 100 and a distance of 330, left is 2 and shift is 0.15, so items 1 to 4
    // get the weights 0.35, 0.85, 0.65 and 0.15.
    const int left = distance / m_spacing - 1;
    const float shift = static_cast<float>(distance % m_spacing) / m_spacing / 2;

    for (Node* item : m_items) item->setVisible(false);
    styleItem(left - 1, 0.5f - shift);
    styleItem(left, 1 - shift);
    styleItem(left + 1, 0.5f + shift);
    styleItem(left + 2, shift);

    for (const int index : {left, left + 1}) {
        if (index < 0 || index >= itemCount()) continue;
        m_items[index]->setZOrder(m_items[index]->scale() > 0.75f ? kFrontZOrder : kSecondZOrder);
    }
}

bool VNCoverFlow::onTouchBegan(const engine::Touch& touch) {
    const int halfWidth = static_cast<int>(size().width) / 2;
    const int halfHeight = static_cast<int>(size().height) / 2;
    const Vec2 offset = touch.location - position() - Vec2{halfWidth, halfHeight};
    // While the row settles a new touch is refused, because startMove() would overwrite the
    // positions from which recover() counts.
    if (m_recovering || std::abs(offset.x) >= halfWidth || std::abs(offset.y) >= halfHeight) return false;

    startMove(touch.location);
    return true;
}

// The first and the last item can be pulled half a spacing past the centre.
void VNCoverFlow::onTouchMoved(const engine::Touch& touch) {
    m_moved = true;
    const float rowX = m_rowStartX + touch.location.x - m_touchStartX;
    const float rightmost = size().center().x - m_spacing / 2;
    const float leftmost = size().center().x - m_spacing * itemCount() - m_spacing / 2;
    if (rowX >= leftmost && rowX <= rightmost) moveNode(touch.location.x);
}

void VNCoverFlow::onTouchEnded(const engine::Touch& touch) {
    // A tap without a move chooses nothing and posts nothing.
    if (!std::exchange(m_moved, false) || m_items.empty()) return;

    // The release point becomes the new start, so recover() only has to add the remaining offset.
    startMove(touch.location);
    const int distance = distanceToCenter();
    // With a spacing of 100, a distance of 330 gives item 2 and an offset of 30 to the right; 370
    // gives item 3 and an offset of -30. The clamp covers a row pulled past either end.
    const int nearest = distance / m_spacing - (distance % m_spacing < m_spacing / 2 ? 1 : 0);
    m_nowIndex = std::clamp(nearest, 0, itemCount() - 1);
    m_remainingOffset = distance - (m_nowIndex + 1) * m_spacing;
    m_recovering = true;
    // Listeners can already read the new index, though the row has not settled yet.
    engine::NotificationCenter::instance().post(kChooseNotification, this);
}

int VNCoverFlow::distanceToCenter() const {
    return static_cast<int>(size().center().x - m_row->positionX());
}

void VNCoverFlow::styleItem(int index, float weight) {
    if (index < 0 || index >= itemCount()) return;

    m_items[index]->setVisible(true);
    m_items[index]->setScale(weight);
    m_items[index]->setOpacity(static_cast<int>(weight * 255));
}

void VNCoverFlow::recover(float seconds) {
    if (!m_recovering) return;

    const float startX = std::trunc(m_touchStartX);
    // A recover time of zero skips the division, and the row goes straight to its place below.
    if (m_recoverTime > 0) moveNode(startX + m_elapsed / m_recoverTime * m_remainingOffset);
    m_elapsed += seconds;
    if (m_elapsed <= m_recoverTime) return;

    m_recovering = false;
    m_elapsed = 0;
    moveNode(startX + m_remainingOffset);
}
