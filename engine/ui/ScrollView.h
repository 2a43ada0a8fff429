#pragma once

#include <optional>

#include "engine/ui/Scroller.h"

namespace engine::ui {

/// A window on a larger panel, the inner container, which is where addChild() puts things.
class ScrollView : public Scroller {
public:
    enum class Direction { Vertical, Horizontal, Both };
    enum class Edge { Top, Bottom, Left, Right };
    enum class Pace { Steady, Slowing };

    static ScrollView* create(Size size = {}, Direction direction = Direction::Vertical);

    ScrollView();
    ~ScrollView() override;

    Direction direction() const { return m_direction; }
    void setDirection(Direction direction) { m_direction = direction; }
    /// On at first: it can be pulled past its ends, and springs back.
    void setBounces(bool bounces) { m_bounces = bounces; }
    /// On at first: it glides on after a flick.
    void setInertia(bool inertia) { m_inertia = inertia; }

    Layout* inner() const { return m_inner; }
    Size innerSize() const { return m_inner->size(); }
    /// The container is never smaller than the view. Its top-left corner stays where it is, if it can.
    void setInnerSize(Size size);
    /// The container's lower-left corner: (0, 0) shows the bottom left, and scrolling makes it negative.
    Vec2 innerPosition() const { return m_inner->position(); }
    /// Stops any scrolling. The position is not held to the ends.
    void setInnerPosition(Vec2 position);
    void setSize(Size size) override;

    // A time of 0 jumps. Percentages run from the top and from the left.
    void scrollTo(Vec2 innerPosition, float seconds = 0, Pace pace = Pace::Slowing);
    void scrollToPercentVertical(float percent, float seconds = 0, Pace pace = Pace::Slowing);
    void scrollToPercentHorizontal(float percent, float seconds = 0, Pace pace = Pace::Slowing);
    void scrollToTop(float seconds = 0, Pace pace = Pace::Slowing) { scrollToPercentVertical(0, seconds, pace); }
    void scrollToBottom(float seconds = 0, Pace pace = Pace::Slowing) { scrollToPercentVertical(100, seconds, pace); }
    void scrollToLeft(float seconds = 0, Pace pace = Pace::Slowing) { scrollToPercentHorizontal(0, seconds, pace); }
    void scrollToRight(float seconds = 0, Pace pace = Pace::Slowing) { scrollToPercentHorizontal(100, seconds, pace); }
    void stopScrolling();
    bool isScrolling() const;

    /// Called whenever the content has moved.
    void onScroll(Callback<> handler) { m_onScroll = std::move(handler); }
    /// Called when the player scrolls to an end, once for each drag or turn of the wheel.
    void onReachEdge(Callback<Edge> handler) { m_onReachEdge = std::move(handler); }

    // These all act on the inner container.
    std::vector<Widget*> widgets() const override { return m_inner->widgets(); }
    Node* childByTag(int tag) const { return m_inner->childByTag(tag); }
    Node* childByName(std::string_view name) const { return m_inner->childByName(name); }
    void removeChild(Node* child) { m_inner->removeChild(child); }
    void removeChildByTag(int tag) { m_inner->removeChildByTag(tag); }
    void removeAllChildren() override { m_inner->removeAllChildren(); }
    void removeAllNodes() override { m_inner->removeAllNodes(); }

    std::string_view typeName() const override { return "scroll"; }

protected:
    void onDragPressed(Vec2 point) override;
    void onDragReleased(Vec2 point) override;
    void dragBy(Vec2 step) override;
    bool scrollsAlong(Vec2 travel) const override;
    void onWheel(float notches) override;

    void update(float seconds) override;
    void attachChild(Node* child) override;
    Widget* createBlank() const override { return create(); }
    void copyFrom(const Widget& source) override;

private:
    struct Glide {
        Vec2 from;
        Vec2 to;
        float duration = 0;
        Pace pace = Pace::Slowing;
        float elapsed = 0;
    };

    Vec2 lowestPosition() const;
    Vec2 heldToEnds(Vec2 position) const;
    Vec2 alongAxes(Vec2 vector) const;
    void fitInner(Size oldViewSize);
    void moveInner(Vec2 position);
    void reportEdges(Vec2 from, Vec2 to);
    void stepGlide(float seconds);
    void stepCoast(float seconds);

    RefPtr<Layout> m_inner;
    Size m_wantedInnerSize;
    Direction m_direction = Direction::Vertical;
    bool m_bounces = true;
    bool m_inertia = true;

    std::optional<Glide> m_glide;
    bool m_coasting = false;  ///< After a drag: inertia, then the spring back.
    Vec2 m_velocity;
    std::optional<Edge> m_reportedEdge;

    Callback<> m_onScroll;
    Callback<Edge> m_onReachEdge;
};

}  // namespace engine::ui
