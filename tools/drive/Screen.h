#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine::ui {
class WidgetLayer;
}
class BeginnerGuideUI;

/// Reading the running scene as a player would.
namespace drive {

/// Every node that a path names: those that are shown first, and among them those of the frontmost layer first.
/// A path is steps joined by "/", each looked for anywhere below the last. A step is a name, "#tag", "=whole text",
/// "~part of a text" or ":Class", and may end in "[n]" for only the n-th match that is shown, counting from 1.
std::vector<engine::Node*> findAll(std::string_view path);

/// The first of those, or null.
engine::Node* findNode(std::string_view path);

bool isShown(const engine::Node* node);

/// The node's own text or, when it has none, the texts shown inside it, one after another.
std::string textOf(const engine::Node* node);

engine::Vec2 centerOf(const engine::Node* node);

/// The widget that a touch there would reach, of all widget layers, or null.
engine::Node* widgetAt(engine::Vec2 point);

/// The layers that take touches, found once, for asking where many touches would go while no frame runs between them:
/// finding them walks the whole scene.
class TouchLayers {
public:
    TouchLayers();
    /// As the free function, on the scene as it was when these were found.
    engine::Node* widgetAt(engine::Vec2 point) const;

private:
    struct Layer {
        engine::ui::WidgetLayer* layer;
        const BeginnerGuideUI* guide;  // the same node, when it is the guide
    };
    std::vector<Layer> m_layers;
};

/// The name, or the class when there is none.
std::string nameOf(const engine::Node* node);

/// What is shown, one line for each node that has a name, a text or takes touches.
std::string describeScene();

}  // namespace drive
