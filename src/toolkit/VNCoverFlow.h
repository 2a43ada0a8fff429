#pragma once

#include "engine/scene/Layer.h"
#include "toolkit/Ui.h"

/// A row of nodes that is dragged sideways. The one nearest the centre is the largest, the brightest and on top.
/// On release the row settles on a node and posts kChooseNotification with itself.
class VNCoverFlow : public engine::Layer {
public:
    static constexpr const char* kChooseNotification = "VNCoverFlowChoose";

    static VNCoverFlow* create(Size size, const std::vector<Node*>& items, int spacing, int index);

    VNCoverFlow(Size size, const std::vector<Node*>& items, int spacing, int index);

    int getNowIndex() const { return m_nowIndex; }
    void setRecoverTime(float seconds) { m_recoverTime = seconds; }
    void setIsCanTouch(bool canTouch) { setTouchEnabled(canTouch); }
    /// A script's handler, only kept for the owner.
    void registerCompleteHandle(int handler) { m_completeHandler = handler; }
    int completeHandle() const { return m_completeHandler; }

    /// A drag starts at `point`; moveNode() then places the row for a finger at `x`.
    void startMove(Vec2 point);
    void moveNode(float x);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

private:
    int itemCount() const { return static_cast<int>(m_items.size()); }
    int distanceToCenter() const;
    void styleItem(int index, float weight);
    void recover(float seconds);

    RefPtr<Node> m_row;
    std::vector<RefPtr<Node>> m_items;
    int m_spacing;
    int m_nowIndex;
    int m_completeHandler = 0;

    float m_touchStartX = 0;
    float m_rowStartX = 0;
    bool m_moved = false;

    bool m_recovering = false;
    float m_recoverTime = 0.2f;
    float m_elapsed = 0;
    float m_remainingOffset = 0;
};
