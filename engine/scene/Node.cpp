/*
 * Keeps the scene tree: where each node lies, which children it has and in what order a branch is
 * drawn. Setters mark the cached transform stale, and it is rebuilt when next asked for;
 * conversions to the world multiply these transforms up the parent chain. Adding and removing
 * children also drives their stage hooks and drops the cached draw order. visit() walks the
 * visible branch, handing transform and tint down.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

Node* firstChild(const Node& parent, const auto& matches) {
    const auto found = std::ranges::find_if(parent.children(), [&](const auto& child) { return matches(*child); });
    return found == parent.children().end() ? nullptr : found->get();
}

Node* firstInBranch(Node& node, const auto& matches) {
    if (matches(node)) return &node;
    for (const auto& child : node.children()) {
        if (Node* found = firstInBranch(*child, matches)) return found;
    }
    return nullptr;
}

}  // namespace

Node* Node::create() {
    return make<Node>();
}

Node::Node() = default;

Node::~Node() {
    // A child that something else owns outlives this node and must not keep a pointer to it.
    for (const auto& child : m_children) child->m_parent = nullptr;
    stopAllActions();
}

// Place

void Node::setPosition(Vec2 position) {
    m_position = position;
    m_transformStale = true;
}

void Node::setScale(float x, float y) {
    m_scale = {x, y};
    m_transformStale = true;
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    m_transformStale = true;
}

void Node::setAnchor(Vec2 anchor) {
    m_anchor = anchor;
    m_transformStale = true;
}

void Node::setSize(Size size) {
    m_size = size;
    m_transformStale = true;
}

void Node::setOrigin(Origin origin) {
    m_origin = origin;
    m_transformStale = true;
}

Vec2 Node::pivot() const {
    // With Origin::Anchor the anchor is itself (0, 0). Otherwise a 100 by 40 node anchored at
    // (0.5, 0.5) has its pivot at (50, 20).
    return m_origin == Origin::Anchor ? Vec2{} : m_size.pointAt(m_anchor);
}

const Transform& Node::transformToParent() const {
    if (m_transformStale) {
        const Vec2 local = pivot();
        // For PlacedCorner the position names the corner, so the anchor lies one pivot further on:
        // position (10, 10) and pivot (50, 20) put it at (60, 30).
        const Vec2 inParent = m_origin == Origin::PlacedCorner ? m_position + local : m_position;
        m_transform = Transform::placement(inParent, m_rotation, m_scale.x, m_scale.y);
        // Shifts the result so that the local pivot, not (0, 0), lands on inParent. At scale 2
        // without rotation, a pivot of (50, 20) takes 100 off tx and 40 off ty.
        m_transform.tx -= m_transform.a * local.x + m_transform.c * local.y;
        m_transform.ty -= m_transform.b * local.x + m_transform.d * local.y;
        m_transformStale = false;
    }
    return m_transform;
}

Transform Node::transformToWorld() const {
    return m_parent ? m_parent->transformToWorld() * transformToParent() : transformToParent();
}

Vec2 Node::toWorld(Vec2 local) const {
    return transformToWorld().apply(local);
}

Vec2 Node::toLocal(Vec2 world) const {
    return transformToWorld().inverse().apply(world);
}

Vec2 Node::worldPosition() const {
    // The position is already in the parent's space, so this node's own transform stays out of it.
    return m_parent ? m_parent->toWorld(m_position) : m_position;
}

Rect Node::localBounds() const {
    // With Origin::Anchor the rectangle starts below and left of (0, 0): a 100 by 40 node with a
    // central anchor starts at (-50, -20).
    return {m_origin == Origin::Anchor ? -m_size.pointAt(m_anchor) : Vec2{}, m_size};
}

Rect Node::boundingBox() const {
    return transformToParent().bounds(localBounds());
}

Rect Node::worldBounds() const {
    return transformToWorld().bounds(localBounds());
}

bool Node::containsWorldPoint(Vec2 world) const {
    // Testing in local space stays exact for a turned node, whose upright world box also takes in
    // empty corners.
    return localBounds().contains(toLocal(world));
}

// Tree

void Node::addChild(Node* child) {
    if (child) attachChild(child);
}

void Node::addChild(Node* child, int zOrder) {
    if (child) child->setZOrder(zOrder);
    addChild(child);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (child) child->setTag(tag);
    addChild(child, zOrder);
}

void Node::attachChild(Node* child) {
    // A cycle would leave the recursive walks up and down the tree without an end.
    if (child == this || isDescendantOf(child)) {
        log::warn("The node \"{}\" cannot be added to its own branch", child->name());
        return;
    }
    // Holds the child between parents, since the old parent's reference may have been the last.
    const RefPtr<Node> kept = child->detach();
    m_children.push_back(kept);
    m_drawOrder.clear();
    // Must come before enter(), which asks whether the parent is on stage.
    child->m_parent = this;
    if (!isOnStage()) return;

    // The child's hooks may remove anything.
    keepAliveDuring([&] {
        child->enter();
        // If this node is still entering, its own finishEnter() reaches the child later.
        if (m_stage == Stage::On) child->finishEnter();
    });
}

void Node::removeChild(Node* child) {
    if (child && child->m_parent == this) takeOut(child, true);
}

void Node::removeChildByTag(int tag) {
    removeChild(childByTag(tag));
}

void Node::removeAllChildren() {
    const RefPtr<Node> self = guardOnStage();
    // Walks a copy because removal changes m_children. Emptying each slot lets a child go as soon
    // as its own removal ends, not when the whole copy dies.
    for (auto& child : std::vector(m_children)) removeChild(std::exchange(child, nullptr));
}

void Node::removeFromParent() {
    if (m_parent) m_parent->takeOut(this, true);
}

RefPtr<Node> Node::detach() {
    RefPtr<Node> self = this;
    if (m_parent) m_parent->takeOut(this, false);
    return self;
}

// Hooks run only on stage, and a node off stage may be calling from its destructor, where it cannot be shared.
RefPtr<Node> Node::guardOnStage() {
    return isOnStage() ? this : nullptr;
}

void Node::takeOut(Node* child, bool stopWork) {
    const RefPtr<Node> self = guardOnStage();
    // Erasing the entry may drop the last other reference, and the child is still used after that.
    const RefPtr<Node> kept = child;
    child->startExit();
    child->exit();
    if (child->m_parent != this) return;  // one of its hooks has removed it already

    m_children.erase(std::ranges::find(m_children, child, &RefPtr<Node>::get));
    m_drawOrder.clear();
    child->m_parent = nullptr;
    if (stopWork) child->cleanUp();
    // Comes last, so an override sees the tree without the child.
    onChildRemoved(child);
}

void Node::setZOrder(int zOrder) {
    // Stores the new value and compares the old one, so setting the same order again does not cost
    // the parent a new sort.
    if (std::exchange(m_zOrder, zOrder) != zOrder && m_parent) m_parent->m_drawOrder.clear();
}

const std::vector<Node*>& Node::childrenInDrawOrder() const {
    if (m_drawOrder.empty() && !m_children.empty()) {
        m_drawOrder.assign(m_children.begin(), m_children.end());
        // Must be stable, or children with equal z would lose the order in which they were added.
        std::ranges::stable_sort(m_drawOrder, {}, &Node::m_zOrder);
    }
    return m_drawOrder;
}

Node* Node::childByTag(int tag) const {
    return firstChild(*this, [tag](const Node& node) { return node.tag() == tag; });
}

Node* Node::childByName(std::string_view name) const {
    return firstChild(*this, [name](const Node& node) { return node.name() == name; });
}

Node* Node::findByTag(int tag) {
    return firstInBranch(*this, [tag](const Node& node) { return node.tag() == tag; });
}

Node* Node::findByName(std::string_view name) {
    return firstInBranch(*this, [name](const Node& node) { return node.name() == name; });
}

bool Node::isDescendantOf(const Node* ancestor) const {
    return m_parent && (m_parent == ancestor || m_parent->isDescendantOf(ancestor));
}

// Drawing

bool Node::isVisibleInTree() const {
    return m_visible && (!m_parent || m_parent->isVisibleInTree());
}

void Node::visit(Renderer& renderer, const DrawState& parentState) {
    if (!m_visible) return;
    DrawState own{parentState.transform * transformToParent(), parentState.tint * m_tint};
    // A node that keeps its tint to itself may be transparent and still have visible children, so
    // its branch is not skipped.
    if (own.tint.a == 0 && m_tintsChildren) return;

    if (m_orbitAngle != 0) {
        // Applied from right to left: the pivot moves to (0, 0), the orbit turns the picture, and
        // the pivot moves back. The children inherit the result, while transformToWorld() knows
        // nothing of it.
        own.transform = own.transform * Transform::translation(pivot()) * Transform::orbit(m_orbitAngle) *
                        Transform::translation(-pivot());
    }
    if (m_tintsChildren) {
        drawBranch(renderer, own, own);
    } else {
        // The children still follow this node's transform but take the tint that it was given,
        // without its own mixed in.
        drawBranch(renderer, own, {own.transform, parentState.tint});
    }
}

void Node::drawBranch(Renderer& renderer, const DrawState& own, const DrawState& forChildren) {
    // Refers to the cached vector itself, so drawing must not add, remove or reorder this node's
    // children.
    const auto& order = childrenInDrawOrder();
    std::size_t next = 0;
    // The index carries on into the loops below. With z orders -1, 0 and 2, the first child is
    // drawn here, then the node, then the other two.
    for (; next < order.size() && order[next]->m_zOrder < 0; ++next) order[next]->visit(renderer, forChildren);
    draw(renderer, own);
    if (!m_drawsChildrenTogether) {
        for (; next < order.size(); ++next) order[next]->visit(renderer, forChildren);
        return;
    }
    renderer.beginMembers();
    for (; next < order.size(); ++next) {
        renderer.nextMember();
        order[next]->visit(renderer, forChildren);
    }
    renderer.endMembers();
}

}  // namespace engine
