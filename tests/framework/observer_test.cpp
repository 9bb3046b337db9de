/*
 * Exercises the topic hub by letting listener components append a short text to one shared list
 * whenever they are called, then comparing that list with the expected order. A typical test makes
 * listeners in its own world, subscribes them to its own bus and sends a notification. The list
 * belongs to the whole file, so the fixture empties it before each test, and a test with several
 * rounds clears it again between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/test_world.h"
#include "framework/observer.h"

using namespace tenfold;
using engine::TestWorld;

namespace {

std::vector<std::string> calls;

class Listener : public engine::Component {
public:
    std::string id;
    std::function<void()> during; // extra work inside the callback
    explicit Listener(std::string name) : id(std::move(name)) {}

    void OnBooster(const std::any& data) {
        // A payload of another type comes back as null, so it is recorded as "?" instead of being
        // dereferenced.
        const int* booster = PayloadAs<int>(data);
        // The entry is written before the extra work runs, so whatever a nested notification
        // records comes after it.
        calls.push_back(id + ":" + (booster ? std::to_string(*booster) : "?"));
        if (during) during();
    }
    void OnStart() { calls.push_back(id + ":start"); }
};

struct ObserverTest : ::testing::Test {
    void SetUp() override { calls.clear(); }
    Listener* Make(const std::string& id) { return world.CreateObject(id)->AddComponent<Listener>(id); }
    void Subscribe(Listener* l) { bus.AddObserver(ObserverKey::Booster, l, &Listener::OnBooster); }
    // Declared before the bus, so the bus is destroyed first, while the world holding its
    // listeners still exists.
    TestWorld world;
    Observer bus;
};

} // namespace

TEST_F(ObserverTest, SubscribersAreCalledOnceEachInSubscriptionOrderWithThePayload) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    Listener* c = Make("c");
    Subscribe(b);
    Subscribe(a);
    Subscribe(c);
    Subscribe(a); // the same object and method again
    bus.AddObserver(ObserverKey::StartGame, a, &Listener::OnStart);
    bus.Notify(ObserverKey::Booster, 7);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:7", "a:7", "c:7"}));

    calls.clear();
    bus.Notify(ObserverKey::Booster, std::string("seven")); // a payload of another type reads as none
    bus.Notify(ObserverKey::StartGame);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:?", "a:?", "c:?", "a:start"}));
}

TEST_F(ObserverTest, AFreshCallbackForTheSameObjectAndMethodUnsubscribes) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    Subscribe(a);
    Subscribe(b);
    bus.AddObserver(ObserverKey::Booster, a, &Listener::OnStart); // another method: another subscriber
    // The callback is built anew here, so removal has to match by object and method together.
    // Taking out OnBooster of a leaves its OnStart, which is why "a:start" still follows "b:1".
    bus.RemoveObserver(ObserverKey::Booster, CallBackObserver(a, &Listener::OnBooster));
    bus.RemoveObserver(ObserverKey::Booster, b, &Listener::OnStart); // never subscribed: no change
    bus.RemoveObserver(ObserverKey::Victory, a, &Listener::OnBooster);
    bus.Notify(ObserverKey::Booster, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:1", "a:start"}));
}

TEST_F(ObserverTest, ChangesDuringANotificationNeitherSkipNorRepeatAnyoneStillSubscribed) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    Listener* c = Make("c");
    Listener* late = Make("late");
    // In the first round c is dropped before its turn, while b keeps its place although the entry
    // before it went. The list is then b, late, a, which is the order of the second round.
    a->during = [&] {
        bus.RemoveObserver(ObserverKey::Booster, a, &Listener::OnBooster); // itself
        bus.RemoveObserver(ObserverKey::Booster, c, &Listener::OnBooster); // one not yet called
        Subscribe(late);
        Subscribe(a); // back at the end: not called again in this round
    };
    Subscribe(a);
    Subscribe(b);
    Subscribe(c);
    bus.Notify(ObserverKey::Booster, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:1"}));

    calls.clear();
    a->during = nullptr;
    bus.Notify(ObserverKey::Booster, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:2", "late:2", "a:2"}));
}

TEST_F(ObserverTest, ANestedNotificationOfTheSameTopicCompletesBeforeTheNextSubscriber) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    bool nested = false;
    a->during = [&] {
        // The nested notification calls a again, so without this check it would recurse without
        // end.
        if (nested) return;
        nested = true;
        bus.Notify(ObserverKey::Booster, 9);
    };
    Subscribe(a);
    Subscribe(b);
    bus.Notify(ObserverKey::Booster, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "a:9", "b:9", "b:1"}));
}

TEST_F(ObserverTest, ADestroyedSubscriberIsNeverCalledAndDropsOut) {
    Listener* a = Make("a");
    Listener* b = Make("b");
    Subscribe(a);
    Subscribe(b);
    bus.AddObserver(ObserverKey::StartGame, b, &Listener::OnStart);
    world.Destroy(&b->gameObject());
    world.Frame();
    bus.Notify(ObserverKey::Booster, 3);
    bus.Notify(ObserverKey::StartGame);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:3"}));
    // Only the entry of a remains here. The other topic had b as its only subscriber, so its list
    // ends up empty.
    EXPECT_EQ(bus.CreateListObserverForTopic(ObserverKey::Booster).size(), 1u);
    EXPECT_TRUE(bus.CreateListObserverForTopic(ObserverKey::StartGame).empty());
}

TEST_F(ObserverTest, NotifyingATopicWithoutSubscribersOnlyLeavesItEmpty) {
    bus.Notify(ObserverKey::FlatFall);
    EXPECT_TRUE(bus.CreateListObserverForTopic(ObserverKey::FlatFall).empty());
    EXPECT_TRUE(calls.empty());
}

TEST(ObserverInstance, IsOneHubForTheWholeRun) {
    EXPECT_EQ(&Observer::Instance(), &Observer::Instance());
}
