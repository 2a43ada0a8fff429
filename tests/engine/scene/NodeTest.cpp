/*
 * Checks the life of nodes and scenes: which hooks run and in what order, when a node dies, how
 * long actions and timers last, and how positions and lookups work out. A Diarist is a node or
 * scene that writes each hook, and its own death, into a shared diary, and can run a test's
 * handler at that moment. Tests change the tree or the director, let frames pass with step or
 * advance, and compare the entries made since the last take. Scene changes are only requested at
 * first and happen in the next frame.
 */
#include <gmock/gmock.h>

#include "engine/action/Actions.h"
#include "engine/scene/Layer.h"
#include "tests/support/StageTest.h"
#include "tests/support/Warnings.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Diary = std::vector<std::string>;

// Writes down what happens to it, and can act when it does.
template <class Base>
class Diarist : public Base {
public:
    Diarist(Diary& diary, std::string name) : m_diary(diary) { this->setName(std::move(name)); }
    ~Diarist() override { m_diary.push_back(this->name() + " dies"); }

    // Keyed by the word written for the hook, such as "entered". Death is written directly by the
    // destructor, so a handler under "dies" would not run.
    std::map<std::string, std::function<void()>> when;

private:
    void onEnter() override { note("enters"); }
    void onEnterFinished() override { note("entered"); }
    void onExitStarted() override { note("leaves"); }
    void onExit() override { note("left"); }

    void note(const std::string& event) {
        // Written before the handler runs, so whatever the handler causes appears after its cause.
        m_diary.push_back(this->name() + " " + event);
        // Looks before indexing, since the index operator would add an empty function and calling
        // that throws. The function lives inside the node, so a node that removes itself here must
        // survive until the call returns.
        if (when.contains(event)) when[event]();
    }

    Diary& m_diary;
};

// First among the bases, so that the diary outlives the stage.
struct WithDiary {
    Diary diary;
};

class NodeTest : protected WithDiary, public StageTest {
protected:
    Diarist<Node>* node(const char* name) { return make<Diarist<Node>>(diary, name); }
    Diarist<Scene>* sceneNamed(const char* name) { return make<Diarist<Scene>>(diary, name); }
    Diary take() { return std::exchange(diary, {}); }
};

// A pushed scene covers "home", which leaves but stays alive; a popped scene dies before the one
// beneath enters again. Popping the last scene ends the director, but not before the next frame.
TEST_F(NodeTest, SceneChangesWaitForTheNextFrameAndFireEveryHook) {
    director().replaceScene(sceneNamed("home"));
    EXPECT_THAT(take(), ElementsAre());
    step();
    EXPECT_THAT(take(), ElementsAre("home enters", "home entered"));

    director().pushScene(sceneNamed("battle"));
    step();
    EXPECT_THAT(take(), ElementsAre("home leaves", "home left", "battle enters", "battle entered"));

    director().popScene();
    step();
    EXPECT_THAT(take(), ElementsAre("battle leaves", "battle left", "battle dies", "home enters", "home entered"));

    director().popScene();
    EXPECT_FALSE(director().hasEnded());
    step();
    EXPECT_THAT(take(), ElementsAre("home leaves", "home left", "home dies"));
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(NodeTest, ASceneMayPushAnotherAsItEnters) {
    auto* loading = sceneNamed("loading");
    // The push arrives while the change to "loading" is still being carried out. It has to wait
    // for a frame of its own, hence one step for each scene.
    loading->when["entered"] = [&] { director().pushScene(sceneNamed("battle")); };
    director().pushScene(loading);
    step();
    EXPECT_EQ(scene()->name(), "loading");
    step();
    EXPECT_EQ(scene()->name(), "battle");
}

// The child "a" joins before the parent has finished entering and gets both hooks at once, so the
// parent's later "entered" must not reach it a second time.
TEST_F(NodeTest, AChildAddedWhileItsParentEntersHearsEachHookOnce) {
    auto* parent = node("parent");
    parent->when["enters"] = [&] { parent->addChild(node("a")); };
    parent->when["entered"] = [&] { parent->addChild(node("b")); };
    onStage(parent);
    EXPECT_THAT(take(),
                ElementsAre("parent enters", "a enters", "a entered", "parent entered", "b enters", "b entered"));
}

TEST_F(NodeTest, ANodeMayRemoveItselfInAnyHook) {
    for (const char* hook : {"enters", "entered", "leaves", "left"}) {
        auto* quitter = node("it");
        quitter->when[hook] = [quitter] { quitter->removeFromParent(); };
        // For the first two hooks the node has already left when onStage returns, so this removes
        // a node without a parent. For the last two, the handler removes the node again in the
        // middle of this removal, and "left" must still come once.
        onStage(quitter)->removeFromParent();
        step();
        EXPECT_TRUE(scene()->children().empty()) << hook;
        EXPECT_EQ(std::ranges::count(diary, "it left"), 1) << hook;
        EXPECT_EQ(take().back(), "it dies") << hook;
    }
}

TEST_F(NodeTest, ARemovedNodeDiesAtOnceThoughItHasActionsAndTimers) {
    auto* screen = onStage(node("screen"));
    const RefPtr<Node> child = Node::create();
    screen->addChild(child);
    screen->runAction(actions::delay(9));
    screen->schedule("tick", 1, [] {});
    step();

    // No step follows, so neither the running delay nor the timer may keep the screen alive. The
    // child is held by the test and outlives its parent, so its parent pointer has to be cleared.
    screen->removeFromParent();
    EXPECT_EQ(take().back(), "screen dies");
    EXPECT_EQ(child->parent(), nullptr);
}

// The handler drops the layer that owns the very node whose action or timer is running it. The
// layer must therefore die after "handler returns", not during the call.
TEST_F(NodeTest, AHandlerThatClearsTheSceneKeepsItsLayerUntilItReturns) {
    const auto clearScene = [&] {
        scene()->removeAllChildren();
        diary.push_back("handler returns");
    };
    const std::function<void(Node*)> triggers[] = {
        [&](Node* child) {
            child->runAction(actions::sequence({actions::delay(0.1f), actions::call(clearScene)}));
        },
        [&](Node* child) { child->scheduleOnce("once", 0.1f, clearScene); },
    };
    for (const auto& trigger : triggers) {
        auto* child = Node::create();
        onStage(node("layer"))->addChild(child);
        trigger(child);
        take();
        advance(0.1f);
        EXPECT_THAT(take(), ElementsAre("layer leaves", "layer left", "handler returns", "layer dies"));
    }
}

// Moving 40 in 4 seconds makes 10 a second, with one tick each. Progress stands still off stage
// and under a pushed scene, continues from 10 to 20 under a new parent, and does not resume once
// the parent has been removed.
TEST_F(NodeTest, ActionsAndTimersWaitOffStageSurviveAMoveAndEndWithRemoval) {
    const RefPtr<Node> walker = Node::create();
    int ticks = 0;
    walker->runAction(actions::moveBy(4, {40, 0}));
    walker->schedule("tick", 1, [&] { ++ticks; });
    const auto progressAfterASecond = [&] {
        advance(1);
        return std::pair(std::lround(walker->positionX()), ticks);
    };
    EXPECT_EQ(progressAfterASecond(), std::pair(0L, 0));

    onStage(walker.get());
    EXPECT_EQ(progressAfterASecond(), std::pair(10L, 1));
    director().pushScene(Scene::create());
    EXPECT_EQ(progressAfterASecond(), std::pair(10L, 1));
    director().popScene();
    // Carries out the pop without letting time pass, so the next second is measured in full.
    step(0);
    onStage(Node::create())->addChild(walker);
    EXPECT_EQ(progressAfterASecond(), std::pair(20L, 2));

    walker->parent()->removeFromParent();
    onStage(walker.get());
    EXPECT_EQ(progressAfterASecond(), std::pair(20L, 2));
}

TEST_F(NodeTest, EachOriginPlacesTheNodeAndItsChildren) {
    const struct {
        Node::Origin origin;
        Rect box;
        Vec2 childrenStartAt;
    } cases[] = {
        {Node::Origin::Corner, {60, 80, 80, 40}, {60, 80}},
        {Node::Origin::Anchor, {60, 80, 80, 40}, {100, 100}},
        {Node::Origin::PlacedCorner, {80, 90, 80, 40}, {80, 90}},
    };
    for (const auto& [origin, box, childrenStartAt] : cases) {
        auto* subject = Node::create();
        subject->setOrigin(origin);
        subject->setSize({40, 20});
        subject->setAnchor(anchors::Center);
        subject->setPosition({100, 100});
        subject->setScale(2);
        EXPECT_EQ(subject->boundingBox(), box);
        EXPECT_EQ(subject->toWorld({}), childrenStartAt);
    }
}

TEST_F(NodeTest, HitTestsFollowRotationAndScale) {
    auto* parent = onStage(Node::create());
    parent->setPosition({300, 300});
    parent->setRotation(90);
    auto* bar = Node::create();
    bar->setSize({100, 10});
    bar->setScale(2);
    parent->addChild(bar);

    // Scaled to 200 by 20 and turned, the bar covers x 300 to 320 and y 100 to 300. The point
    // (400, 305) would be hit only if the turn were ignored.
    EXPECT_TRUE(bar->containsWorldPoint({315, 110}));  // turned clockwise, it hangs down
    EXPECT_FALSE(bar->containsWorldPoint({400, 305}));
    // A scale of 0 cannot be undone to bring a point into the node's own space, so even its own
    // position is a miss.
    bar->setScale(0);
    EXPECT_FALSE(bar->containsWorldPoint({300, 300}));
}

// The find calls go down the first branch before looking at its sibling, so the deeper twin wins,
// while the child calls look at direct children only. Adding a node's ancestor to it is refused
// with a warning and leaves the tree as it was.
TEST_F(NodeTest, LookupIsDepthFirstAndCyclesAreRefused) {
    auto* branch = onStage(node("branch"));
    auto* deep = node("twin");
    branch->addChild(deep, 0, 7);
    auto* shallow = onStage(node("twin"));
    EXPECT_EQ(scene()->findByName("twin"), deep);
    EXPECT_EQ(scene()->findByTag(7), deep);
    EXPECT_EQ(scene()->childByName("twin"), shallow);
    EXPECT_EQ(scene()->childByTag(7), nullptr);

    const test::Warnings warnings;
    deep->addChild(branch);
    EXPECT_TRUE(warnings.mention("branch"));
    EXPECT_EQ(branch->parent(), scene());
}

}  // namespace
