/*
 * Turns text paths into nodes of the running scene, reports what a player would see there, and
 * works out which widget a touch would reach. A path search starts from the scene's direct
 * children, frontmost first, and the matches of one step become the roots of the next. Whether a
 * node is shown depends on its own switches and on those of its ancestors. Nothing is kept between
 * calls except the layer list that a TouchLayers object holds.
 */
#include "tools/drive/Screen.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/scene/Director.h"
#include "engine/ui/TextNode.h"
#include "engine/ui/WidgetLayer.h"
#include "features/home/ui/BeginnerGuideUI.h"

namespace drive {
namespace {

using engine::Node;
using engine::ui::Widget;
using Nodes = std::vector<Node*>;

std::string classOf(const Node* node) {
    // The demangler allocates the name with malloc, so free must release it; the views below point
    // into that buffer, and the result is copied out of it.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view full = name.get();
    // Looking only before the first '<' keeps scopes inside template arguments out of it:
    // a::Slot<b::Item> gives Slot<b::Item>.
    const std::size_t scope = full.substr(0, full.find('<')).rfind("::");
    return std::string(scope == full.npos ? full : full.substr(scope + 2));
}

std::string ownText(const Node* node) {
    if (const auto* widget = dynamic_cast<const Widget*>(node)) return widget->text();
    const auto* label = dynamic_cast<const engine::ui::TextNode*>(node);
    return label ? label->text() : "";
}

bool isSwitchedOn(const Node* node) {
    const auto* widget = dynamic_cast<const Widget*>(node);
    return node->isVisible() && (!widget || widget->isEnabled());
}

// The step must not be empty, since its first character picks the kind of match; `follow` checks
// this first.
bool matches(const Node* node, std::string_view step) {
    const std::string_view rest = step.substr(1);
    switch (step.front()) {
        case '#': return std::to_string(node->tag()) == rest;
        case '=': return ownText(node) == rest;
        case '~': return ownText(node).find(rest) != std::string::npos;
        case ':': return classOf(node) == rest;
        default: return node->name() == step;
    }
}

template <class Visit>
void forEachBelow(const Node* root, const Visit& visit) {
    for (Node* child : root->children()) {
        visit(child);
        forEachBelow(child, visit);
    }
}

Nodes layersFrontFirst() {
    const Node* scene = engine::Director::instance().runningScene();
    return scene ? Nodes(scene->childrenInDrawOrder().rbegin(), scene->childrenInDrawOrder().rend()) : Nodes();
}

Nodes follow(const Nodes& roots, std::string_view step, bool includeRoots) {
    std::size_t ordinal = 0;
    // "slot[2]" becomes the step "slot" with ordinal 2. Where atoi reads 0, as in "slot[x]", the
    // brackets stay part of the step.
    if (const std::size_t open = step.rfind('['); step.ends_with(']') && open != step.npos && open > 0) {
        ordinal = std::atoi(std::string(step.substr(open + 1)).c_str());
        if (ordinal > 0) step = step.substr(0, open);
    }

    Nodes found;
    const auto consider = [&](Node* node) {
        // Roots can lie inside one another, when an earlier step matched both a node and its
        // descendant, so the same node may be reached twice but must count once.
        if (!step.empty() && matches(node, step) && std::ranges::find(found, node) == found.end())
            found.push_back(node);
    };
    for (Node* root : roots) {
        if (includeRoots) consider(root);
        forEachBelow(root, consider);
    }
    if (ordinal == 0) return found;

    // The ordinal counts shown matches over all roots together, not per root; one past the last
    // finds nothing.
    std::erase_if(found, [](const Node* node) { return !isShown(node); });
    return ordinal <= found.size() ? Nodes{found[ordinal - 1]} : Nodes{};
}

void describe(const Node* node, int depth, std::string& out) {
    const auto* widget = dynamic_cast<const Widget*>(node);
    const bool touchable = widget && widget->isTouchable() && widget->isEnabled();
    // A hidden widget that is still enabled and touchable gets its line, but nothing below it is
    // described.
    if (!isSwitchedOn(node) && !touchable) return;

    const std::string text = ownText(node);
    const bool listed = depth == 0 || touchable || !node->name().empty() || !text.empty();
    if (listed) {
        const engine::Vec2 center = centerOf(node);
        out +=
            fmt::format("{:{}}{} :{} ({:.0f}, {:.0f})", "", depth * 2, node->name(), classOf(node), center.x, center.y);
        if (node->tag() != Node::NoTag) out += fmt::format(" #{}", node->tag());
        if (!text.empty()) out += fmt::format(" \"{}\"", text);
        if (touchable) out += " touchable";
        if (widget && !widget->isBright()) out += " dimmed";
        if (!node->isVisible()) out += " hidden";
        out += '\n';
    }
    if (!text.empty() || !node->isVisible()) return;
    // An unlisted node adds no indent, so its children stand at the depth it would have had.
    for (const Node* child : node->children()) describe(child, depth + listed, out);
}

}  // namespace

Nodes findAll(std::string_view path) {
    Nodes found = layersFrontFirst();
    for (bool first = true; !path.empty(); first = false) {
        // A text may hold a slash, so it runs to the end of the path.
        const bool isText = path.front() == '=' || path.front() == '~';
        const std::string_view step = path.substr(0, isText ? path.npos : path.find('/'));
        found = follow(found, step, first);
        // Drops the step and its slash; the last step has no slash, hence the min. An empty step,
        // as in "a//b", matches nothing and empties the result.
        path.remove_prefix(std::min(path.size(), step.size() + 1));
    }
    std::ranges::stable_partition(found, isShown);
    return found;
}

Node* findNode(std::string_view path) {
    const Nodes found = findAll(path);
    return found.empty() ? nullptr : found.front();
}

bool isShown(const Node* node) {
    return node && isSwitchedOn(node) && (!node->parent() || isShown(node->parent()));
}

std::string textOf(const Node* node) {
    std::string text = ownText(node);
    if (!text.empty()) return text;
    for (const Node* child : node->children()) {
        if (isSwitchedOn(child)) text += textOf(child);
    }
    return text;
}

engine::Vec2 centerOf(const Node* node) {
    return node->toWorld(node->localBounds().center());
}

Node* widgetAt(engine::Vec2 point) {
    return TouchLayers().widgetAt(point);
}

TouchLayers::TouchLayers() {
    const Node* scene = engine::Director::instance().runningScene();
    if (!scene) return;
    forEachBelow(scene, [&](Node* node) {
        auto* layer = dynamic_cast<engine::ui::WidgetLayer*>(node);
        if (layer && layer->isTouchEnabled() && layer->acceptsTouches()) {
            // These pointers are not owned, so the list must not outlive the layers in it.
            m_layers.push_back({layer, dynamic_cast<const BeginnerGuideUI*>(node)});
        }
    });
}

Node* TouchLayers::widgetAt(engine::Vec2 point) const {
    Widget* best = nullptr;
    int bestPriority = 0;
    for (const auto& [layer, guide] : m_layers) {
        if (guide && guide->letsThrough(point)) continue;
        Widget* hit = layer->widgetAt(point);
        // The lower priority number wins, and among equals the layer found later: with hits at 0,
        // -1 and -1, the third is returned.
        if (!hit || (best && layer->touchPriority() > bestPriority)) continue;
        best = hit;
        bestPriority = layer->touchPriority();
    }
    return best;
}

std::string nameOf(const Node* node) {
    if (!node) return "nothing";
    const std::string own = node->name().empty() ? ":" + classOf(node) : node->name();
    // Climbs to the ancestor directly below the root, which gives names such as "buy in
    // :ShopLayer".
    const Node* layer = node;
    while (layer->parent() && layer->parent()->parent()) layer = layer->parent();
    return layer == node ? own : own + " in :" + classOf(layer);
}

std::string describeScene() {
    std::string out;
    for (const Node* layer : layersFrontFirst()) describe(layer, 0, out);
    return out;
}

}  // namespace drive
