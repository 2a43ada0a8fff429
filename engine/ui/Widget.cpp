/*
 * Gives widgets their common behaviour: state and tint, search by path or tag, cloning, and
 * touches. A touch runs from onTouchBegan() through onTouchMoved() to onTouchEnded() or
 * onTouchCancelled(), and each stores it in m_touch first. Meanwhile m_scroller is the list that
 * was told of the press, and letGo() tells that list of the release.
 */
#include "engine/ui/Widget.h"

#include "engine/core/Log.h"
#include "engine/ui/Scroller.h"

namespace engine::ui {
namespace {

constexpr Color3 kDimmedTint{135, 135, 145};

Widget* asWidget(Node* node) {
    return dynamic_cast<Widget*>(node);
}

}  // namespace

Widget* Widget::create() {
    return make<Widget>();
}

Widget::Widget() {
    setOrigin(Origin::Anchor);
    setAnchor(anchors::Center);
}

Widget::~Widget() {
    letGo();  // a list may be refilled under the finger
}

void Widget::setActive(bool active) {
    setBright(active);
    setTouchable(active);
}

bool Widget::isShown() const {
    for (const Node* node = this; node; node = node->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        // Plain nodes among the ancestors have no enabled state, so only their visibility counts.
        if (!node->isVisible() || (widget && !widget->m_enabled)) return false;
    }
    return true;
}

const std::string& Widget::text() const {
    static const std::string none;
    return none;
}

void Widget::visit(Renderer& renderer, const DrawState& parentState) {
    if (!m_enabled || !isVisible()) return;
    const Color3 tint = stateTint();
    if (tint == colors::White) return Node::visit(renderer, parentState);
    Node::visit(renderer, {parentState.transform, parentState.tint * tint});
}

Color3 Widget::stateTint() const {
    return m_bright ? colors::White : kDimmedTint;
}

// The tree

std::vector<Widget*> Widget::widgets() const {
    std::vector<Widget*> result;
    for (Node* child : children()) {
        if (Widget* widget = asWidget(child)) result.push_back(widget);
    }
    return result;
}

void Widget::removeAllChildren() {
    // Walks a copy, since removeChild() changes the list itself. The parent test skips a child
    // that an earlier removal has already taken elsewhere.
    for (const RefPtr<Node>& child : std::vector(children())) {
        if (asWidget(child) && child->parent() == this) removeChild(child);
    }
}

void Widget::removeAllNodes() {
    for (const RefPtr<Node>& child : std::vector(children())) {
        if (!asWidget(child) && child->parent() == this) removeChild(child);
    }
}

Widget* Widget::parentWidget() const {
    return asWidget(parent());
}

Widget* Widget::findPath(std::string_view path) {
    const auto searchChildren = [this](std::string_view wanted) -> Widget* {
        for (Node* child : children()) {
            // A plain node ends the search on its branch: widgets beneath it are not found.
            Widget* widget = asWidget(child);
            if (Widget* found = widget ? widget->findPath(wanted) : nullptr) return found;
        }
        return nullptr;
    };

    if (path.empty()) return nullptr;
    if (path == name()) return this;
    const std::size_t slash = path.find('/');
    // For "panel/button", the widget "panel" drops its own part and looks for "button" at any
    // depth below. If that fails, the whole path is tried further down, so another "panel" nested
    // in this one gets its turn.
    if (slash != path.npos && path.substr(0, slash) == name()) {
        if (Widget* found = searchChildren(path.substr(slash + 1))) return found;
    }
    return searchChildren(path);
}

Widget* Widget::findTag(int wanted) {
    if (tag() == wanted) return this;
    for (Node* child : children()) {
        Widget* widget = asWidget(child);
        if (Widget* found = widget ? widget->findTag(wanted) : nullptr) return found;
    }
    return nullptr;
}

void Widget::warnNotFound(std::string_view path, const Widget* found) const {
    if (found) {
        log::warn("The widget \"{}\" is of type \"{}\", not the type that the code needs", path, found->typeName());
    } else if (name().empty()) {
        log::warn("There is no widget \"{}\"", path);
    } else {
        log::warn("There is no widget \"{}\" in \"{}\"", path, name());
    }
}

// Cloning

Widget* Widget::clone() const {
    // createBlank() decides the class of the copy; a subclass without its own override is copied
    // as its base class.
    Widget* copy = createBlank();
    copy->copyFrom(*this);
    copy->copyChildrenFrom(*this);
    return copy;
}

void Widget::copyFrom(const Widget& source) {
    setName(source.name());
    setTag(source.tag());
    setZOrder(source.zOrder());
    setPosition(source.position());
    setAnchor(source.anchor());
    // Named explicitly so that a subclass's setSize() does not run in the middle of the copying.
    Node::setSize(source.size());
    setScale(source.scaleX(), source.scaleY());
    setRotation(source.rotation());
    setVisible(source.isVisible());
    setColor(source.color());
    setOpacity(source.opacity());
    m_enabled = source.m_enabled;
    m_bright = source.m_bright;
    m_touchable = source.m_touchable;
    m_companion = source.m_companion;
}

void Widget::copyChildrenFrom(const Widget& source) {
    for (const Widget* child : source.widgets()) addChild(child->clone());
}

// Touches

void Widget::onTouchBegan(const Touch& touch) {
    m_touch = touch;
    m_pressed = true;
    m_scrolling = false;
    m_scroller = passesDrags() ? Scroller::around(this) : nullptr;
    if (m_scroller) m_scroller->onDragPressed(touch.location);
    // Comes last, when the state is complete: the handler may read isPressed() or remove the
    // widget.
    emit(m_onPress, this);
}

void Widget::onTouchMoved(const Touch& touch) {
    m_touch = touch;
    // Has to precede the next line, as it may set m_scrolling. A finger that slides out and back
    // in presses the widget again, but after a drag has begun it stays unpressed, so the touch
    // ends in a cancel.
    passDrag(touch);
    m_pressed = !m_scrolling && hitTest(touch.location);
    emit(m_onMove, this);
}

void Widget::onTouchEnded(const Touch& touch) {
    m_touch = touch;
    // Read before letGo(), which clears m_pressed.
    const bool tapped = m_pressed;
    letGo();
    if (tapped) onTapped();
    emit(tapped ? m_onRelease : m_onCancel, this);
}

void Widget::onTouchCancelled(const Touch& touch) {
    m_touch = touch;
    letGo();
    emit(m_onCancel, this);
}

void Widget::passDrag(const Touch& touch) {
    Scroller* wanted = nullptr;
    if (m_scrolling) {
        // A widget that has been lifted out of its list leaves the list be.
        const bool stillInside = m_scroller && (m_scroller == this || isDescendantOf(m_scroller));
        wanted = stillInside ? m_scroller.get() : nullptr;
    } else {
        wanted = passesDrags() ? Scroller::around(this, touch) : nullptr;
        // Not a drag so far; the next move asks again.
        if (!wanted) return;
        m_scrolling = true;
    }

    // The list that takes the drag may differ from the one told of the press. The old one is
    // released, and the new one gets its press at touch.start, not at the present location. With
    // no list wanted, m_scrolling stays true, so later moves look for no other.
    if (wanted != m_scroller) {
        if (const RefPtr<Scroller> old = m_scroller.lock()) old->onDragReleased(touch.location);
        m_scroller = wanted;
        if (wanted) wanted->onDragPressed(touch.start);
    }
    if (const RefPtr<Scroller> scroller = m_scroller.lock()) scroller->onDragMoved(touch.location);
}

void Widget::letGo() {
    m_pressed = false;
    const RefPtr<Scroller> scroller = m_scroller.lock();
    // Cleared before the call, so that a second letGo(), such as the destructor's, does not
    // release the list twice.
    m_scroller.reset();
    if (scroller) scroller->onDragReleased(m_touch.location);
}

}  // namespace engine::ui
