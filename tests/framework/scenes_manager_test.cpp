/*
 * Checks loading and unloading of scenes through the manager, on a world that starts with "Home"
 * open. A counting callback shows whether an unload took place, and Open() lists the open scenes
 * in order. Refused requests return no handle and leave the count alone.
 */
#include "framework/scenes_manager.h"

#include <gtest/gtest.h>

#include "engine/scene/test_world.h"

using namespace tenfold;

namespace {

struct ScenesManagerTest : ::testing::Test {
    engine::TestWorld world;
    ScenesManager* scenes = nullptr;
    int calls = 0;

    void SetUp() override {
        for (const char* name : {"Home", "Shop", "Level"})
            world.scenes.Register(name, -1, [](engine::Scene&) {});
        world.scenes.LoadScene("Home");
        // Lets the load finish, so that "Home" is open before the manager is created.
        world.Frame();
        scenes = ScenesManager::Instance(world);
    }
    std::vector<std::string> Open() const {
        std::vector<std::string> names;
        for (auto& s : world.scenes.openScenes()) names.push_back(s->name());
        return names;
    }
    std::function<void()> Count() {
        return [this] { ++calls; };
    }
};

} // namespace

TEST_F(ScenesManagerTest, ADuplicateIsUnloadedOnlyWhenASecondSceneOfThatNameIsOpen) {
    EXPECT_FALSE(scenes->UnLoadDuplicateScene("Home", Count()).has_value());
    EXPECT_EQ(calls, 0);

    // With `true` the scene is opened beside those already open instead of replacing them.
    scenes->GetScene("Home", true);
    world.Frame();
    ASSERT_EQ(Open(), (std::vector<std::string>{"Home", "Home"}));
    // Both scenes have the same name, so only the address can tell which of them was kept.
    engine::Scene* first = world.scenes.openScenes().front().get();
    auto handle = scenes->UnLoadDuplicateScene("Home", Count());
    ASSERT_TRUE(handle.has_value());
    EXPECT_EQ(handle->sceneName, "Home");
    // The unload is complete and the callback has run by the time the call returns.
    EXPECT_TRUE(handle->isDone);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(Open().size(), 1u);
    EXPECT_EQ(world.scenes.openScenes().front().get(), first) << "the second one goes";
}

TEST_F(ScenesManagerTest, TheOnlyOpenSceneIsNeverUnloaded) {
    EXPECT_FALSE(scenes->UnLoadScene("Home", Count()).has_value());
    // "Shop" is registered but not open, so there is nothing to unload here either.
    EXPECT_FALSE(scenes->UnLoadScene("Shop", Count()).has_value());
    scenes->UnLoadAllScene();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Open(), (std::vector<std::string>{"Home"}));

    scenes->GetScene("Shop", true);
    world.Frame();
    EXPECT_TRUE(scenes->UnLoadScene("Shop", Count()).has_value());
    EXPECT_EQ(calls, 1);
}

TEST_F(ScenesManagerTest, UnloadingAllOthersKeepsTheTwoNamedAndActivatesTheFirst) {
    scenes->GetScene("Shop", true);
    scenes->GetScene("Level", true);
    world.Frame();
    scenes->UnLoadAllOtherScene("Level", "Shop", Count());
    EXPECT_EQ(calls, 1);
    // The order is that of opening, "Shop" before "Level", and not that of the arguments.
    EXPECT_EQ(Open(), (std::vector<std::string>{"Shop", "Level"}));
    EXPECT_EQ(world.scenes.activeScene()->name(), "Level");

    scenes->UnLoadAllScene();
    EXPECT_EQ(Open(), (std::vector<std::string>{"Level"})) << "the active scene stays when it is the last";
}

TEST_F(ScenesManagerTest, ABackgroundLoadWaitsForItsGateAndThenCallsBackWithItsHandle) {
    std::shared_ptr<engine::AsyncOperation> done;
    auto load = scenes->GetSceneAsync(
        "Level", false, [&](const std::shared_ptr<engine::AsyncOperation>& op) { done = op; }, false);
    ASSERT_NE(load, nullptr);
    world.Frames(10);
    // Progress stops at 0.9 for as long as activation is not allowed, however many frames pass.
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_EQ(done, nullptr);

    load->allowSceneActivation = true;
    world.Frames(2);
    EXPECT_EQ(done, load);
    EXPECT_EQ(world.scenes.activeScene()->name(), "Level");
    EXPECT_EQ(ScenesManager::Existing(), scenes) << "the manager survives the load";

    EXPECT_EQ(scenes->GetSceneAsync("Nowhere", false, {}, true), nullptr);
}
