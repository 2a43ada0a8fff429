#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scheduler.h"
#include "engine/render/DrawState.h"

namespace engine {

class Action;
class Renderer;

/// One element of the scene tree. A node owns its children, its actions and its timers, and hands its place,
/// colour and opacity down to its children.
class Node : public Object {
public:
    static constexpr int NoTag = -1;

    /// How the position, the anchor and the node's own (0, 0) relate. It always turns and scales about the anchor.
    enum class Origin {
        Corner,        // the anchor sits at the position; (0, 0) is the lower-left corner (sprites, plain nodes)
        Anchor,        // the anchor sits at the position and is (0, 0) too (widgets)
        PlacedCorner,  // the lower-left corner sits at the position and is (0, 0) (layers, scenes)
    };

    static Node* create();

    Node();
    ~Node() override;

    // Identity
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    Object* userObject() const { return m_userObject.get(); }
    void setUserObject(Object* object) { m_userObject = object; }

    // Place, in the parent's space
    Vec2 position() const { return m_position; }
    float positionX() const { return m_position.x; }
    float positionY() const { return m_position.y; }
    virtual void setPosition(Vec2 position);
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }
    float scale() const { return m_scale.x; }
    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, m_scale.y); }
    void setScaleY(float y) { setScale(m_scale.x, y); }
    /// Degrees, clockwise.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees);
    /// How far round the node's vertical axis it is seen from, in degrees. Changes the drawing only, not hit tests.
    float orbitAngle() const { return m_orbitAngle; }
    void setOrbitAngle(float degrees) { m_orbitAngle = degrees; }
    /// In fractions of the size.
    Vec2 anchor() const { return m_anchor; }
    virtual void setAnchor(Vec2 anchor);
    /// Before scaling.
    Size size() const { return m_size; }
    virtual void setSize(Size size);
    void setOrigin(Origin origin);

    /// Spaces. "World" is the design area, with (0, 0) at its lower-left corner.
    const Transform& transformToParent() const;
    Transform transformToWorld() const;
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;
    /// Where position() lies in the world.
    Vec2 worldPosition() const;
    /// The node's rectangle in its own space, and the upright box round it in its parent's and in the world.
    Rect localBounds() const;
    Rect boundingBox() const;
    Rect worldBounds() const;
    bool containsWorldPoint(Vec2 world) const;

    // Look
    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    /// Visible, and so is every ancestor.
    bool isVisibleInTree() const;
    Color3 color() const { return m_tint.rgb(); }
    void setColor(Color3 color) { m_tint = {color, m_tint.a}; }
    int opacity() const { return m_tint.a; }
    void setOpacity(int opacity) { m_tint.a = toByte(opacity); }
    /// Off: this node's own colour and opacity stop short of its children.
    void setTintsChildren(bool tints) { m_tintsChildren = tints; }
    /// On: the children in front of this node are drawn as the members of a group (see Renderer::beginMembers), so
    /// that a grid of like cells takes a call for each kind of picture in them rather than for each cell. For cells
    /// that overlap at most at their rims; anything that must cover a cell belongs outside the group.
    void setDrawsChildrenTogether(bool together) { m_drawsChildrenTogether = together; }
    /// Higher is drawn later; equal in the order added; negative behind the parent.
    int zOrder() const { return m_zOrder; }
    void setZOrder(int zOrder);

    /// Tree. Adding null does nothing; adding a node that has a parent moves it here with its actions and timers.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    /// Removal stops the actions and timers of the whole branch, which dies unless something else owns it.
    void removeChild(Node* child);
    void removeChildByTag(int tag);
    virtual void removeAllChildren();
    void removeFromParent();
    /// Takes the node out but keeps its actions and timers for when it is added again.
    RefPtr<Node> detach();

    Node* parent() const { return m_parent; }
    /// In the order added. Walk a copy when the loop may add or remove.
    const std::vector<RefPtr<Node>>& children() const { return m_children; }
    const std::vector<Node*>& childrenInDrawOrder() const;
    /// The first direct child that matches, or null.
    Node* childByTag(int tag) const;
    Node* childByName(std::string_view name) const;
    /// The first match in this branch, depth first and starting with this node, or null.
    Node* findByTag(int tag);
    Node* findByName(std::string_view name);
    bool isDescendantOf(const Node* ancestor) const;

    /// Actions (engine/action/Actions.h) and timers. Both wait while the node is off stage.
    void runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* actionByTag(int tag) const;
    int runningActionCount() const { return static_cast<int>(m_actions.size()); }

    /// As in Scheduler: a task takes the seconds since it last ran, or nothing, and an interval of 0 is every frame.
    void schedule(std::string_view key, float interval, Task task);
    void scheduleOnce(std::string_view key, float delay, Task task);
    void unschedule(std::string_view key);
    void unscheduleAll();
    bool isScheduled(std::string_view key) const;
    /// Calls update() every frame.
    void scheduleUpdate();
    void unscheduleUpdate();

    /// Stops the actions and timers of the whole branch.
    void cleanUp();

    /// True from entering the running scene until leaving it.
    bool isOnStage() const { return m_stage != Stage::Off; }

    /// Calls `handler` with this node and its ancestors kept alive, whatever the handler removes.
    template <class Handler>
    void keepAliveDuring(const Handler& handler) {
        const RefPtr<Node> self(this);
        if (m_parent) {
            m_parent->keepAliveDuring(handler);
        } else {
            handler();
        }
    }

    /// Draws the branch, given its parent's state.
    virtual void visit(Renderer& renderer, const DrawState& parentState);

protected:
    /// Hooks; an override need not call these. Each reaches a node's children before the node.
    virtual void onEnter() {}
    virtual void onEnterFinished() {}
    virtual void onExitStarted() {}
    virtual void onExit() {}
    virtual void update(float /*seconds*/) {}

    /// Draws the node's own picture, in its own space.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    /// Draws the children behind, the node, then the other children. Override it to wrap them all in a clip.
    virtual void drawBranch(Renderer& renderer, const DrawState& own, const DrawState& forChildren);

    /// What every addChild() comes to; a container may override it to pass the child on.
    virtual void attachChild(Node* child);
    virtual void onChildRemoved(Node* /*child*/) {}
    /// For base classes that hold a registration while on stage: called before any child or hook hears of it.
    virtual void onStageChanged(bool /*onStage*/) {}

private:
    friend class Director;

    enum class Stage { Off, Entering, On, Leaving };

    void enter();
    void finishEnter();
    void startExit();
    void exit();
    void takeOut(Node* child, bool stopWork);
    RefPtr<Node> guardOnStage();
    /// The anchor, in the node's own space.
    Vec2 pivot() const;
    void forEachChild(void (Node::*step)());
    Task guarded(Task task);
    void syncTimers();
    void setStage(Stage stage);

    std::string m_name;
    int m_tag = NoTag;
    RefPtr<Object> m_userObject;

    Vec2 m_position;
    Vec2 m_scale{1, 1};
    float m_rotation = 0;
    float m_orbitAngle = 0;
    Vec2 m_anchor;
    Size m_size;
    Origin m_origin = Origin::Corner;
    mutable Transform m_transform;
    mutable bool m_transformStale = true;

    Color4 m_tint;
    bool m_visible = true;
    bool m_tintsChildren = true;
    bool m_drawsChildrenTogether = false;
    int m_zOrder = 0;

    Node* m_parent = nullptr;
    std::vector<RefPtr<Node>> m_children;
    mutable std::vector<Node*> m_drawOrder;  // empty when it must be sorted again
    Stage m_stage = Stage::Off;

    std::vector<RefPtr<Action>> m_actions;
    bool m_hasTimers = false;
};

}  // namespace engine
