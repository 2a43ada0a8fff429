#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A layer that hands touches to its widgets. It swallows a touch only when a touchable widget is hit.
/// Widgets given to addChild() go into root(), which lies at z 0 beneath the layer's plain nodes and inner layers.
class WidgetLayer : public Layer {
public:
    static WidgetLayer* create();

    WidgetLayer();
    ~WidgetLayer() override;

    Widget* root() const { return m_root; }
    std::vector<Widget*> widgets() const { return m_root->widgets(); }
    void removeChild(Node* child);
    /// Removes the widgets only.
    void removeAllChildren() override;
    /// Removes the plain nodes and inner layers only.
    void removeAllNodes();

    // See Widget.
    template <class T = Widget>
    T* find(std::string_view path) const {
        return m_root->find<T>(path);
    }
    template <class T = Widget>
    T* tryFind(std::string_view path) const {
        return m_root->tryFind<T>(path);
    }
    template <class T = Widget>
    T* tryFindByTag(int tag) const {
        return m_root->tryFindByTag<T>(tag);
    }

    /// The widget of this layer that a touch there would go to, or null.
    Widget* widgetAt(Vec2 world);
    /// The widget of this layer that holds the touch in progress, or null.
    Widget* touchedWidget() const { return m_touched; }

    bool acceptsTouches() const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(Vec2 location, float notches) override;

protected:
    void attachChild(Node* child) override;
    void onStageChanged(bool onStage) override;

private:
    void dropTouch();

    RefPtr<Widget> m_root;
    WeakPtr<Widget> m_touched;
};

/// The widget, of any layer, that holds the touch in progress, or null.
Widget* touchedWidget();

}  // namespace engine::ui
