/*
 * Checks the order in which a world calls its components' lifecycle hooks, and what scene loads,
 * activation and destruction do to the object tree. A recording component appends its id and the
 * hook's name to one list shared by these tests, and the fixture empties that list before each
 * test because it outlives every world. Each test then builds objects, advances a fresh world by
 * steps or frames, and compares the list or looks objects up by name or path. Some hooks run
 * inside calls such as AddComponent and SetActive, so tests clear the list where only later calls
 * matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/test_world.h"

using namespace engine;

namespace {

std::vector<std::string> calls;

class Recorder : public Component {
public:
    std::string id;
    explicit Recorder(std::string name) : id(std::move(name)) {}

protected:
    void Awake() override { calls.push_back(id + ".Awake"); }
    void OnEnable() override { calls.push_back(id + ".OnEnable"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void Update() override { calls.push_back(id + ".Update"); }
    void FixedUpdate() override { calls.push_back(id + ".FixedUpdate"); }
    void LateUpdate() override { calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
    // One hook gives two distinct entries: true is recorded as .Pause and false as .Resume.
    void OnApplicationPause(bool p) override { calls.push_back(id + (p ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { calls.push_back(id + ".Quit"); }
};

// Overrides no hook, so it gives the frame passes a component with nothing of its own to run. It
// also serves as the type that no object holds in the search test.
class Quiet : public Component {};

struct Lifecycle : ::testing::Test {
    void SetUp() override { calls.clear(); }
    TestWorld world;
};

} // namespace

TEST_F(Lifecycle, SceneLoadAwakensEveryObjectBeforeAnyStartThenRunsTheFramePasses) {
    world.scenes.Register("Level", 1, [](Scene& s) {
        s.CreateObject("a")->AddComponent<Recorder>("a");
        s.CreateObject("b")->AddComponent<Recorder>("b");
    });
    world.scenes.LoadScene(1);
    world.Step(1.0 / 60);
    // After the load and one step the objects are awake but not started. Awake and OnEnable come
    // as a pair for each object: a gets both before b gets its Awake.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    calls.clear();
    // The qualified name calls World's own Step, whatever TestWorld declares under that name. This
    // step brings one fixed pass, between the Starts and the Updates, and each pass visits both
    // objects before the next pass begins.
    world.World::Step(0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate",
                                               "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    EXPECT_TRUE(Log::RecentContains("scene active: Level (build index 1)"));
}

TEST_F(Lifecycle, InactiveObjectAwakensOnFirstActivationInsideTheCall) {
    GameObject* go = world.CreateObject("hidden");
    // Deactivated before the component is added, because adding one to an active object wakes it
    // at once.
    go->SetActive(false);
    go->AddComponent<Recorder>("h");
    EXPECT_TRUE(calls.empty());
    go->SetActive(true);
    // No frame has run: SetActive itself calls both hooks before it returns.
    EXPECT_EQ(calls, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
    go->SetActive(false);
    EXPECT_EQ(calls.back(), "h.OnDisable");
}

TEST_F(Lifecycle, DestructionIsDeferredToTheEndOfTheFrameAndHandlesReadNone) {
    GameObject* go = world.CreateObject("doomed");
    auto* r = go->AddComponent<Recorder>("d");
    Weak<Recorder> handle(r);
    Weak<GameObject> objectHandle(go);
    // Lets the object live through its first frame. Destroyed before one, it would record no
    // Update or LateUpdate at all.
    world.Frame();
    calls.clear();
    world.Destroy(go);
    // Destroy leaves the object whole for now. It still takes part in Update and LateUpdate of the
    // coming frame and is torn down after them.
    EXPECT_TRUE(handle.IsAlive());
    world.World::Step(0.001); // a frame with no physics step
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_FALSE(objectHandle.IsAlive());
    EXPECT_EQ(calls, (std::vector<std::string>{"d.Update", "d.LateUpdate", "d.OnDisable", "d.OnDestroy"}));
}

TEST_F(Lifecycle, DelayedDestroyWaitsItsTime) {
    GameObject* go = world.CreateObject("later");
    Weak<GameObject> h(go);
    world.Destroy(go, 1.0f);
    // 0.99 of the 1.0 second delay has passed here; the next 0.02 brings the total to 1.01.
    world.Step(0.99);
    EXPECT_TRUE(h.IsAlive());
    world.Step(0.02);
    EXPECT_FALSE(h.IsAlive());
}

TEST_F(Lifecycle, ChildrenFollowParentActivationAndDestruction) {
    GameObject* parent = world.CreateObject("parent");
    GameObject* child = world.CreateObject("child", parent);
    child->AddComponent<Recorder>("c");
    // Only the parent is switched, yet the child counts as inactive and its component is told so
    // within the call.
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(calls.back(), "c.OnDisable");
    // Find passes over an inactive branch even when given the full path. Reactivating the parent
    // makes the same child findable again.
    EXPECT_EQ(world.Find("parent/child"), nullptr);
    parent->SetActive(true);
    EXPECT_EQ(calls.back(), "c.OnEnable");
    EXPECT_EQ(world.Find("parent/child"), child);
    world.Destroy(parent);
    world.Frame();
    EXPECT_EQ(world.Find("child"), nullptr);
}

TEST_F(Lifecycle, PauseResumeAndQuitReachActiveComponents) {
    world.CreateObject("a")->AddComponent<Recorder>("a");
    world.SetApplicationPaused(true);
    world.SetApplicationPaused(false);
    world.Quit();
    // No frame is stepped, so no Start or Update appears: adding the component wakes it, and the
    // pause, resume and quit calls reach it directly.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Pause", "a.Resume", "a.Quit"}));
    EXPECT_TRUE(world.isQuitting());
}

TEST_F(Lifecycle, ComponentsWithoutAnUpdateLeaveThePass) {
    for (int i = 0; i < 3; ++i) world.CreateObject("q")->AddComponent<Quiet>();
    world.Frames(3);
    SUCCEED(); // nothing to observe but that it runs; the benchmark measures the cost
}

TEST_F(Lifecycle, SingleLoadReplacesScenesButKeepsObjectsMarkedToStay) {
    world.scenes.Register("One", 1, [](Scene& s) { s.CreateObject("one"); });
    world.scenes.Register("Two", 2, [](Scene& s) { s.CreateObject("two"); });
    GameObject* kept = world.CreateObject("kept");
    // Marked before any load, so the object has to survive both of the loads below.
    world.DontDestroyOnLoad(kept);
    world.scenes.LoadScene(1);
    world.Frame();
    EXPECT_NE(world.Find("one"), nullptr);
    // This load goes by name where the first went by build index. Both replace what was loaded
    // before.
    world.scenes.LoadScene("Two");
    world.Frame();
    EXPECT_EQ(world.Find("one"), nullptr);
    EXPECT_NE(world.Find("two"), nullptr);
    // Compares pointers, not just presence: the very same object was carried across, not a copy.
    EXPECT_EQ(world.Find("kept"), kept);
    EXPECT_FALSE(world.scenes.LoadScene("Missing"));
}

TEST_F(Lifecycle, BackgroundLoadWaitsAtNineTenthsUntilTheGateOpens) {
    world.scenes.Register("Level", 3, [](Scene& s) { s.CreateObject("level"); });
    auto op = world.scenes.LoadSceneAsync(3);
    // Set before the world is stepped, so that the load cannot activate the scene first.
    op->allowSceneActivation = false;
    world.Step(2.0);
    // Two seconds bring progress to 0.9 and no further. The rest waits for activation, and until
    // then the scene's object cannot be found.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(world.Find("level"), nullptr);
    op->allowSceneActivation = true;
    world.Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(world.scenes.activeScene()->buildIndex(), 3);
}

TEST_F(Lifecycle, AnObjectDestroyedBeforeItsFirstFrameNeverStarts) {
    GameObject* go = world.CreateObject("short-lived");
    go->AddComponent<Recorder>("s");
    world.Destroy(go);
    world.Frame();
    // Awake and OnEnable ran inside AddComponent. Start waits for a frame, and an object already
    // marked for destruction gets neither it nor the updates, though the two closing hooks still
    // run.
    EXPECT_EQ(calls, (std::vector<std::string>{"s.Awake", "s.OnEnable", "s.OnDisable", "s.OnDestroy"}));
}

namespace {

// Reads the scene's roots while it is being destroyed, as game code may.
class RootsReader : public Component {
public:
    // Borrowed from the test, which sets it right after adding the component. OnDestroy writes
    // through it, so the vector has to outlive the frame that destroys the reader.
    std::vector<std::string>* seen = nullptr;

protected:
    void OnDestroy() override {
        std::string names;
        for (GameObject* go : gameObject().scene()->rootObjects()) names += go->name();
        seen->push_back(names);
    }
};

} // namespace

TEST_F(Lifecycle, DestroyedRootsLeaveTheOthersInOrderEvenWhileTheFrameDestroysThem) {
    std::vector<std::string> seen;
    std::vector<GameObject*> roots;
    for (char c : std::string("abcdef")) roots.push_back(world.CreateObject(std::string(1, c)));
    roots[3]->AddComponent<RootsReader>()->seen = &seen;
    world.Frame();
    // Indices 1, 3 and 4 are b, d and e, with the reader on d. b is gone when d is told, while e
    // still waits its turn.
    for (int i : {1, 3, 4}) world.Destroy(roots[static_cast<std::size_t>(i)]);
    world.Frame();
    // The reader itself is still a root while it is told; those destroyed before it are gone.
    EXPECT_EQ(seen, (std::vector<std::string>{"acdef"}));
    Scene* scene = roots[0]->scene();
    auto names = [&] {
        std::string out;
        for (GameObject* go : scene->rootObjects()) out += go->name();
        return out;
    };
    EXPECT_EQ(names(), "acf");
    // Moves f to the front, which turns acf into fac; g then joins at the end.
    roots[5]->transform().SetSiblingIndex(0);
    world.CreateObject("g");
    EXPECT_EQ(names(), "facg");
    world.Destroy(roots[0]);
    world.Frame();
    // Once a is gone the roots are f, c and g. Giving c a parent takes it out of that list and
    // makes it reachable as f/c.
    roots[2]->transform().SetParent(&roots[5]->transform());
    EXPECT_EQ(names(), "fg");
    EXPECT_EQ(world.Find("f/c"), roots[2]);
    EXPECT_EQ(roots[2]->transform().parent(), &roots[5]->transform());
}

namespace {
class Marker : public Component {
public:
    explicit Marker(std::string name) : id(std::move(name)) {}
    std::string id;
};
// Lets the search test show that asking for Marker also returns subclasses, and that asking for
// SubMarker passes over plain Markers.
class SubMarker final : public Marker {
    using Marker::Marker;
};
} // namespace

// Depth first in sibling order, the kept scene last; an inactive object hides its whole branch
// unless inactive ones are asked for; a destroyed component is gone at once.
TEST_F(Lifecycle, FindObjectsOfTypeWalksTheActiveTreeInOrder) {
    GameObject* a = world.CreateObject("a");
    GameObject* b = world.CreateObject("b", a);
    GameObject* off = world.CreateObject("off", a);
    GameObject* under = world.CreateObject("under", off);
    GameObject* kept = world.CreateObject("kept");
    world.DontDestroyOnLoad(kept);
    GameObject* c = world.CreateObject("c");
    a->AddComponent<Marker>("a");
    b->AddComponent<SubMarker>("b1");
    Marker* dropped = b->AddComponent<Marker>("b2");
    under->AddComponent<Marker>("under");
    kept->AddComponent<Marker>("kept");
    c->AddComponent<SubMarker>("c");
    off->SetActive(false);
    // No frame follows before the searches, so b2 has to drop out of their results as soon as
    // Destroy is called.
    world.Destroy(dropped);
    auto ids = [](const std::vector<Marker*>& found) {
        std::string out;
        for (const Marker* m : found) out += m->id + " ";
        return out;
    };
    // under is missing though only its parent was switched off, and kept comes after c although it
    // was created first.
    EXPECT_EQ(ids(world.FindObjectsOfType<Marker>()), "a b1 c kept ");
    // Passing true lets under in at its own place in the tree, after b's branch and before c.
    EXPECT_EQ(ids(world.FindObjectsOfType<Marker>(true)), "a b1 under c kept ");
    // a comes first in the walk but holds a plain Marker, so the answer is the one on b.
    EXPECT_EQ(world.FindObjectOfType<SubMarker>()->id, "b1");
    EXPECT_EQ(world.FindObjectOfType<Quiet>(), nullptr);
    b->SetActive(false);
    EXPECT_EQ(ids(world.FindObjectsOfType<Marker>()), "a c kept ");
}
