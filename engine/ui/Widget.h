#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"
#include "engine/ui/Callback.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

class Scroller;

/// The base of everything that a WidgetLayer shows and touches. By itself it draws nothing.
/// It is anchored at its centre, and its children's positions count from that anchor.
class Widget : public Node {
public:
    using Handler = Callback<Widget*>;

    static Widget* create();

    Widget();
    ~Widget() override;

    /// Off: neither drawn nor touchable, and nor is anything inside.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    /// Off: dimmed. It still takes touches.
    bool isBright() const { return m_bright; }
    void setBright(bool bright) { m_bright = bright; }
    /// A touchable widget takes touches even while invisible; the widgets inside an invisible one take none.
    bool isTouchable() const { return m_touchable; }
    void setTouchable(bool touchable) { m_touchable = touchable; }
    /// Bright and touchable, or greyed out and untouchable.
    void setActive(bool active);
    /// A touch that began here is still down, and inside.
    bool isPressed() const { return m_pressed; }
    /// Whether it is drawn: it and all its ancestors are visible and enabled.
    bool isShown() const;

    // One handler for each phase of a touch; setting one does not make the widget touchable.
    // A touch ends in a release or, when it ends outside or has dragged a list, in a cancel.
    void onPress(Handler handler) { m_onPress = std::move(handler); }
    void onMove(Handler handler) { m_onMove = std::move(handler); }
    void onRelease(Handler handler) { m_onRelease = std::move(handler); }
    void onCancel(Handler handler) { m_onCancel = std::move(handler); }
    /// The touch in progress, or the last one, in world coordinates.
    const Touch& touch() const { return m_touch; }
    virtual bool hitTest(Vec2 world) const { return containsWorldPoint(world); }
    /// False where a clip keeps touches from the widgets inside.
    virtual bool reachesChildrenAt(Vec2 /*world*/) const { return true; }
    Vec2 worldCenter() const { return toWorld(localBounds().center()); }

    // addChild() takes widgets and plain nodes (sprites, skeletons) alike, but they are listed and cleared apart.
    virtual std::vector<Widget*> widgets() const;
    /// Removes the child widgets only.
    void removeAllChildren() override;
    /// Removes the plain nodes only.
    virtual void removeAllNodes();
    Widget* parentWidget() const;

    /// Lives as long as this widget and its clones, such as the hold on the sheets of the layout it came from.
    void keepAlive(Object* companion) { m_companion = companion; }

    /// The first widget of that name, depth first, starting with this one. "panel/button" looks for one inside the
    /// other. Never null: a missing widget, or one of another type, is logged, and an unseen one stands in for it.
    template <class T = Widget>
    T* find(std::string_view path) {
        Widget* found = findPath(path);
        if (T* typed = dynamic_cast<T*>(found)) return typed;
        warnNotFound(path, found);
        if constexpr (std::is_default_constructible_v<T>) {
            return static_cast<T*>(m_standIns.emplace_back(makeRef<T>()).get());
        } else {
            return nullptr;
        }
    }
    /// The same search, for a widget that may be absent: null, and nothing is logged.
    template <class T = Widget>
    T* tryFind(std::string_view path) {
        return dynamic_cast<T*>(findPath(path));
    }
    template <class T = Widget>
    T* tryFindByTag(int tag) {
        return dynamic_cast<T*>(findTag(tag));
    }

    /// A copy with copies of the child widgets. Handlers, actions and plain nodes are left behind.
    Widget* clone() const;

    /// Its `type` in layout files.
    virtual std::string_view typeName() const { return "widget"; }
    /// The text that it shows, if any.
    virtual const std::string& text() const;
    /// What draws its picture, for changing the shader or the blend; null when it has none.
    virtual Sprite* sprite() const { return nullptr; }

    void visit(Renderer& renderer, const DrawState& parentState) override;

protected:
    // An override calls these to keep the handlers and the scrolling of a list around the widget.
    virtual void onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);
    /// The touch ended inside; the release handler runs next.
    virtual void onTapped() {}
    /// False keeps a drag that starts here from scrolling the list around the widget.
    virtual bool passesDrags() const { return true; }

    /// What the widget's state multiplies its colour, and its children's, by.
    virtual Color3 stateTint() const;

    // A subclass that is cloned overrides both; `source` is then of its own class.
    virtual Widget* createBlank() const { return create(); }
    virtual void copyFrom(const Widget& source);
    virtual void copyChildrenFrom(const Widget& source);

    /// Runs a handler, which may remove the widget or anything around it.
    template <class... Args, class... Values>
    void emit(const Callback<Args...>& handler, Values... values) {
        if (handler) keepAliveDuring([&] { handler(values...); });
    }

private:
    friend class WidgetLayer;

    Widget* findPath(std::string_view path);
    Widget* findTag(int tag);
    void warnNotFound(std::string_view path, const Widget* found) const;
    void passDrag(const Touch& touch);
    void letGo();

    bool m_enabled = true;
    bool m_bright = true;
    bool m_touchable = false;
    bool m_pressed = false;
    bool m_scrolling = false;  ///< The touch has become a drag of m_scroller.
    Touch m_touch;
    WeakPtr<Scroller> m_scroller;
    Handler m_onPress;
    Handler m_onMove;
    Handler m_onRelease;
    Handler m_onCancel;
    std::vector<RefPtr<Widget>> m_standIns;
    RefPtr<Object> m_companion;
};

}  // namespace engine::ui
