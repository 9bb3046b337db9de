/*
 * Checks two kinds of singleton. A KorvaSingleton is a component in a world: Instance finds or
 * makes it, Existing only looks, and a further copy is destroyed with its object. With
 * dontDestroyOnLoad it moves to the kept scene and outlasts loads; otherwise it goes with its
 * scene. A Singleton is a plain object made on first access, without a world.
 */
#include <gtest/gtest.h>

#include "engine/scene/test_world.h"
#include "framework/korva_singleton.h"
#include "framework/singleton.h"

using namespace tenfold;
using engine::GameObject;
using engine::Scene;
using engine::TestWorld;

namespace {

class KeptCounter final : public KorvaSingleton<KeptCounter> {
public:
    // Set in the constructor, so the flag already holds for a lookup that comes before Awake.
    KeptCounter() { dontDestroyOnLoad = true; }
};

class SceneBoard final : public KorvaSingleton<SceneBoard> {};

// Sits beside a singleton copy and records whether that object ever came to life.
class Witness final : public engine::Component {
public:
    static inline int started = 0;

protected:
    void Start() override { ++started; }
};

struct KorvaSingletonTest : ::testing::Test {
    // The counter is static and would otherwise carry over from one test to the next.
    void SetUp() override { Witness::started = 0; }
    bool InKeptScene(const GameObject& go) { return go.scene() == &world.scenes.keptScene(); }
    TestWorld world;
};

} // namespace

TEST_F(KorvaSingletonTest,
       FirstAccessMakesAnObjectNamedAfterTheTypeThatSurvivesLoadsAndASceneCopyIsDestroyed) {
    world.scenes.Register("Plain", 1, [](Scene&) {});
    // This scene brings its own KeptCounter, which becomes a second copy once the kept one exists.
    // The Witness beside it reveals whether the object was ever started.
    world.scenes.Register("WithCopy", 2, [](Scene& s) {
        GameObject* copy = s.CreateObject("copy");
        copy->AddComponent<KeptCounter>();
        copy->AddComponent<Witness>();
    });
    world.scenes.LoadScene(1);
    world.Frame();

    KeptCounter* made = KeptCounter::Instance(world);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "KeptCounter");
    EXPECT_EQ(KeptCounter::Instance(world), made);
    EXPECT_TRUE(InKeptScene(made->gameObject()));

    world.scenes.LoadScene(2);
    // The second frame gives a surviving copy time to start, so that a count of 0 means something.
    world.Frames(2);
    EXPECT_EQ(KeptCounter::Instance(world), made);
    EXPECT_EQ(world.FindObjectsOfType<KeptCounter>(true).size(), 1u);
    EXPECT_EQ(world.Find("copy"), nullptr);
    EXPECT_EQ(Witness::started, 0) << "the copy must not act before it is gone";
}

TEST_F(KorvaSingletonTest, AKeptInstanceFoundBeforeItsOwnCreationStepIsStillKept) {
    KeptCounter* foundEarly = nullptr;
    world.scenes.Register("Start", 1, [&](Scene& s) {
        s.CreateObject("counter")->AddComponent<KeptCounter>();
        foundEarly = KeptCounter::Instance(world); // Awake has not run yet inside the build
    });
    world.scenes.Register("Level", 2, [](Scene&) {});
    world.scenes.LoadScene(1);
    world.Frame();
    ASSERT_NE(foundEarly, nullptr);
    // An instance made by Instance would be called "KeptCounter", so this name proves that the one
    // being built was found.
    EXPECT_EQ(foundEarly->gameObject().name(), "counter");

    world.scenes.LoadScene(2);
    world.Frame();
    // Having been found early must not make the instance skip its move to the kept scene;
    // otherwise the second load would have destroyed it.
    EXPECT_EQ(KeptCounter::Existing(), foundEarly);
    EXPECT_TRUE(InKeptScene(foundEarly->gameObject()));
}

TEST_F(KorvaSingletonTest, AnInstanceThatIsNotKeptGoesWithItsSceneAndIsMadeAgain) {
    world.scenes.Register("A", 1, [](Scene& s) { s.CreateObject("board")->AddComponent<SceneBoard>(); });
    world.scenes.Register("B", 2, [](Scene&) {});
    world.scenes.LoadScene(1);
    world.Frame();
    engine::Weak<SceneBoard> first(SceneBoard::Existing());
    ASSERT_TRUE(first);

    world.scenes.LoadScene(2);
    world.Frame();
    EXPECT_FALSE(first);
    EXPECT_EQ(SceneBoard::Existing(), nullptr);
    SceneBoard* again = SceneBoard::Instance(world);
    ASSERT_NE(again, nullptr);
    // Without dontDestroyOnLoad the new instance is placed in the active scene and will go with it
    // as well.
    EXPECT_EQ(again->gameObject().scene(), world.scenes.activeScene());
}

TEST_F(KorvaSingletonTest, QuittingDestroysTheInstanceAndAccessMakesNoNewOne) {
    KeptCounter* made = KeptCounter::Instance(world);
    engine::Weak<KeptCounter> handle(made);
    world.Quit();
    // Existing is already null before the frame in which the object itself goes away.
    EXPECT_EQ(KeptCounter::Existing(), nullptr);
    world.Frame();
    EXPECT_FALSE(handle);
    // Counted after the old object has gone, so an equal count below shows that Instance created
    // nothing.
    const auto objects = world.objectCount();
    EXPECT_EQ(KeptCounter::Instance(world), nullptr);
    EXPECT_EQ(world.objectCount(), objects);
}

namespace {
struct Registry : Singleton<Registry> {
    static inline int made = 0;
    Registry() { ++made; }
};
} // namespace

TEST(Singleton, IsMadeOnceOnFirstAccess) {
    // Nothing else in this file touches Registry, so its constructor has not run before this
    // point.
    EXPECT_EQ(Registry::made, 0);
    Registry& a = Registry::Instance();
    EXPECT_EQ(&Registry::Instance(), &a);
    EXPECT_EQ(Registry::made, 1);
}
