/*
 * Checks the base that the engine rests on: shared ownership with a pool, the ordered dictionary,
 * notifications and timers. The notification and timer tests build a center or scheduler of their
 * own and record calls in a string or list, so that order counts as well as number. Several let a
 * handler change the very thing that is calling it, by removing observers, changing the time scale
 * or dropping the target's last owner.
 */
#include <gmock/gmock.h>

#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Values.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Calls back from its destructor, so a test can look at things while the object is dying.
struct Mortal : Object {
    std::function<void()> onDeath;
    ~Mortal() override {
        if (onDeath) onDeath();
    }
};

TEST(Ownership, AnObjectLivesUntilThePoolAndItsLastOwnerLetGo) {
    const WeakPtr<Mortal> unowned = make<Mortal>();
    RefPtr<Mortal> owner = make<Mortal>();
    const WeakPtr<Mortal> owned = owner;

    drainPool();
    EXPECT_FALSE(unowned);
    EXPECT_TRUE(owned);

    // Weak pointers must already be empty while the destructor runs, or a handler could take hold
    // of a dying object.
    owner->onDeath = [&] { EXPECT_FALSE(owned); };
    owner.reset();
    EXPECT_FALSE(owned);
}

TEST(Dictionary, OnlyADifferentObjectMovesItsKeyToTheEnd) {
    auto* dictionary = Dictionary::create();
    auto* one = Integer::create(1);
    for (const char* key : {"a", "b", "c"}) dictionary->set(key, one);
    // The same object again leaves "a" in its place, while the new object for "b" moves that key
    // behind "c".
    dictionary->set("a", one);
    dictionary->set("b", Integer::create(2));

    std::string order;
    for (const auto& entry : *dictionary) order += entry.key;
    EXPECT_EQ(order, "acb");
    EXPECT_EQ(unbox<int>(dictionary->get("b")), 2);
    EXPECT_EQ(dictionary->get<String>("b"), nullptr);
}

TEST(Notifications, ObserversChangedDuringAPostAreNotCalled) {
    NotificationCenter center;
    Object first, removed, added, last;
    std::string calls;
    center.addObserver(&first, "outer", [&] {
        calls += "1";
        // The post under way must skip an observer removed before its turn and leave out one added
        // meanwhile. The inner post runs to its end inside this handler, hence "1i2".
        center.removeObserver(&removed, "outer");
        center.addObserver(&added, "outer", [&] { calls += "a"; });
        center.post("inner");
    });
    center.addObserver(&removed, "outer", [&] { calls += "r"; });
    center.addObserver(&last, "outer", [&] { calls += "2"; });
    center.addObserver(&last, "inner", [&] { calls += "i"; });

    center.post("outer");
    EXPECT_EQ(calls, "1i2");
}

TEST(Notifications, TheSameHandlerCountsOnceAndASenderFilters) {
    NotificationCenter center;
    Object target, sender, stranger;
    std::string calls;
    // The second registration adds nothing, but the one with a sender below counts on its own. It
    // hears its sender and a post without payload, not the stranger: "as", "a", "as".
    for (int i = 0; i < 2; ++i) center.addObserver(&target, "name", [&] { calls += "a"; });
    center.addObserver(
        &target, "name", [&] { calls += "s"; }, &sender);

    for (Object* payload : {&sender, &stranger, static_cast<Object*>(nullptr)}) center.post("name", payload);
    EXPECT_EQ(calls, "asaas");
}

TEST(Notifications, ATargetOutlivesItsHandlerAndHearsNothingWhileDying) {
    NotificationCenter center;
    auto target = makeRef<Mortal>();
    std::string calls;
    target->onDeath = [&] {
        calls += "dead";
        center.post("name");
    };
    center.addObserver(target, "name", [&] {
        // Gives up the test's only reference. The post keeps the target alive until the handler
        // returns, so "handled," comes before "dead", and the post from the destructor reaches
        // nobody.
        target.reset();
        calls += "handled,";
    });

    center.post("name");
    EXPECT_EQ(calls, "handled,dead");
}

TEST(Scheduler, TimersKeepTimeOrderAndScale) {
    Scheduler scheduler;
    Object target;
    int frame = 0;
    std::vector<int> runs;
    scheduler.schedule(&target, "second", 1, [&] { runs.push_back(frame); });
    scheduler.scheduleOnce(&target, "once", 1, [&] {
        runs.push_back(-frame);
        // Both timers first run at frame 30. From then on time counts double, so a second takes 15
        // frames and the repeating timer runs at 45 and 60.
        scheduler.setTimeScale(2);
    });

    for (frame = 1; frame <= 60; ++frame) scheduler.update(1.0f / 30);
    EXPECT_THAT(runs, ElementsAre(30, -30, 45, 60));
    EXPECT_FALSE(scheduler.isScheduled(&target, "once"));
}

TEST(Scheduler, TimersWaitWhilePausedAndEndWithTheirTarget) {
    Scheduler scheduler;
    auto target = makeRef<Mortal>();
    int runs = 0;
    scheduler.schedule(target, "drop", 0, [&] {
        ++runs;
        // An interval of 0 runs at every update. With the target gone, "later" must not run, in
        // this update or the next, so the count stays at 1.
        target.reset();
    });
    scheduler.schedule(target, "later", 0, [&] { ++runs; });

    scheduler.setPaused(target, true);
    scheduler.update(1);
    EXPECT_EQ(runs, 0);

    scheduler.setPaused(target, false);
    scheduler.update(1);
    scheduler.update(1);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace engine
