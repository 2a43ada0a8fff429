/*
 * Finds the widget under a touch and sends it the rest of that touch. Widgets given to the layer
 * live in m_root and other nodes beside it, and the search covers both. The widget found stays in
 * m_touched, so later phases reach it wherever the finger goes; the pointer is weak, so they stop
 * if the widget dies.
 */
#include "engine/ui/WidgetLayer.h"

#include "engine/scene/Director.h"
#include "engine/ui/Scroller.h"

namespace engine::ui {
namespace {

Widget* hitAmongChildren(const Node& parent, Vec2 world);

Widget* hit(Node& node, Vec2 world) {
    auto* widget = dynamic_cast<Widget*>(&node);
    if (!widget) {
        // An inner WidgetLayer is left out: its widgets are found by its own widgetAt().
        const bool servesItself = dynamic_cast<WidgetLayer*>(&node) != nullptr;
        return node.isVisible() && !servesItself ? hitAmongChildren(node, world) : nullptr;
    }

    if (!widget->isEnabled()) return nullptr;
    // The widgets inside go first, so a button wins over a touchable panel around it. The panel's
    // own hitTest() is not asked before, so a child that sticks out of it can still be hit.
    if (widget->isVisible() && widget->reachesChildrenAt(world)) {
        if (Widget* inside = hitAmongChildren(*widget, world)) return inside;
    }
    return widget->isTouchable() && widget->hitTest(world) ? widget : nullptr;
}

Widget* hitAmongChildren(const Node& parent, Vec2 world) {
    const std::vector<Node*>& children = parent.childrenInDrawOrder();
    // Backwards through the drawing order, so that the node drawn on top wins.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Widget* found = hit(**child, world)) return found;
    }
    return nullptr;
}

}  // namespace

WidgetLayer* WidgetLayer::create() {
    return make<WidgetLayer>();
}

WidgetLayer::WidgetLayer() : m_root(makeRef<Widget>()) {
    // Straight to Layer: this class's attachChild() would add the root to itself.
    Layer::attachChild(m_root);
    setTouchEnabled(true);
}

WidgetLayer::~WidgetLayer() = default;

void WidgetLayer::attachChild(Node* child) {
    if (dynamic_cast<Widget*>(child)) {
        m_root->addChild(child);
    } else {
        Layer::attachChild(child);
    }
}

void WidgetLayer::removeChild(Node* child) {
    if (child && child->parent() == m_root) {
        m_root->removeChild(child);
    } else {
        Layer::removeChild(child);
    }
}

void WidgetLayer::removeAllChildren() {
    m_root->removeAllChildren();
}

void WidgetLayer::removeAllNodes() {
    for (const RefPtr<Node>& child : std::vector(children())) {
        // The root is a child of the layer too, and has to stay.
        if (child != m_root && child->parent() == this) Layer::removeChild(child);
    }
}

Widget* WidgetLayer::widgetAt(Vec2 world) {
    // Starts at the children, because hit() turns away a WidgetLayer.
    return hitAmongChildren(*this, world);
}

bool WidgetLayer::acceptsTouches() const {
    return m_root->isShown();
}

bool WidgetLayer::onTouchBegan(const Touch& touch) {
    dropTouch();
    Widget* widget = widgetAt(touch.location);
    if (!widget) return false;

    // Set before the handlers run, so touchedWidget() already answers inside them.
    m_touched = widget;
    widget->keepAliveDuring([&] { widget->onTouchBegan(touch); });
    return true;
}

void WidgetLayer::onTouchMoved(const Touch& touch) {
    if (Widget* widget = m_touched) widget->keepAliveDuring([&] { widget->onTouchMoved(touch); });
}

void WidgetLayer::onTouchEnded(const Touch& touch) {
    Widget* widget = m_touched;
    if (!widget) return;
    // A widget disabled or taken off the stage during the touch gets a cancel, never a tap.
    if (!widget->isOnStage() || !widget->isEnabled()) return WidgetLayer::onTouchCancelled(touch);

    m_touched.reset();
    widget->keepAliveDuring([&] { widget->onTouchEnded(touch); });
}

void WidgetLayer::onTouchCancelled(const Touch& touch) {
    Widget* widget = m_touched;
    m_touched.reset();
    if (widget) widget->keepAliveDuring([&] { widget->onTouchCancelled(touch); });
}

bool WidgetLayer::onWheel(Vec2 location, float notches) {
    Widget* widget = widgetAt(location);
    Scroller* scroller = widget && widget->passesDrags() ? Scroller::around(widget) : nullptr;
    if (scroller) scroller->keepAliveDuring([&] { scroller->onWheel(notches); });
    // True over any touchable widget, even when no list takes the wheel.
    return widget != nullptr;
}

void WidgetLayer::onStageChanged(bool onStage) {
    Layer::onStageChanged(onStage);
    if (!onStage) dropTouch();
}

/// For a touch whose end this layer will never hear of.
void WidgetLayer::dropTouch() {
    const RefPtr<Widget> widget = m_touched.lock();
    m_touched.reset();
    // Releases the list around the widget, but runs none of the widget's own touch handlers.
    if (widget) widget->letGo();
}

Widget* touchedWidget() {
    const auto* layer = dynamic_cast<WidgetLayer*>(Director::instance().touches().swallower());
    return layer ? layer->touchedWidget() : nullptr;
}

}  // namespace engine::ui
