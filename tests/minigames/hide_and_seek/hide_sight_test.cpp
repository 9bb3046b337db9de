#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/minigames/hide_and_seek/hide_fixture.h"

namespace tenfold {
namespace {

using engine::Vector3;
using hide_test::HideWorld;

// The wall across the south of the middle stands at z = -9, 0.8 m thick, 9 m long.
constexpr float WALL_FACE = -9 + 0.4f;

struct SightWorld : HideWorld {
    HideAndSeekGameBoss* seeker = nullptr;
    VisionCone* cone = nullptr;
    std::vector<HideAndSeekGameEnemy*> crowd;

    SightWorld() : HideWorld(1) {
        Play(); // spawned and standing
        seeker = seekers().front();
        cone = seeker->visionCone.Get();
        crowd = bots();
        // Everybody else out of the way, in the far north.
        for (std::size_t i = 0; i < crowd.size(); ++i)
            Stand(*crowd[i], {-18 + 2.0f * static_cast<float>(i), 0, 20});
        player->SetCharacterPosition({18, 0.1f, 20});
        // The seeker in the middle, looking south at the wall.
        Stand(*seeker, {0, 0, -4}, {0, 0, -1});
        cone->VisionRange = 10;
    }
    void Look() {
        Sync();
        cone->Sweep();
    }
    // How far the cone's middle ray reaches, as the mesh draws it.
    float MiddleReach() const {
        const auto& v = cone->VisionConeMesh->vertices();
        const Vector3 mid = v[v.size() / 2];
        return std::sqrt(mid.x * mid.x + mid.z * mid.z);
    }
};

TEST(HideSight, AHiderBehindAWallIsNotSeenAndTheConeStopsAtTheWall) {
    SightWorld w;
    HideWorld::Stand(*w.crowd[0], {0, 0, -11}); // 7 m off, inside the range, behind the wall
    w.Look();
    EXPECT_FALSE(w.cone->target);
    EXPECT_FALSE(w.cone->alarmed());
    const float toWall = w.cone->transform().position().z - WALL_FACE;
    EXPECT_NEAR(w.MiddleReach(), toWall, 0.05f);
    EXPECT_EQ(w.cone->VisionConeMesh->vertexCount(), 121);
    EXPECT_EQ(w.cone->VisionConeMesh->triangles().size(), 3u * 119u);

    HideWorld::Stand(*w.crowd[0], {0, 0, -7}); // in front of the wall
    w.Look();
    EXPECT_EQ(w.cone->target.Get(), &w.crowd[0]->gameObject());
    EXPECT_TRUE(w.cone->alarmed());
    EXPECT_EQ(w.cone->meshRenderer->sharedMaterial(), w.cone->VisionConeRedMaterial);
}

TEST(HideSight, TheNearerOfTwoHidersIsChased) {
    SightWorld w;
    HideWorld::Stand(*w.crowd[0], {1.0f, 0, -8}); // farther
    HideWorld::Stand(*w.crowd[1], {-0.8f, 0, -6});
    w.Look();
    ASSERT_EQ(w.cone->target.Get(), &w.crowd[1]->gameObject());
    // In play the lookout takes the cone's choice within 0.1 s.
    w.seeker->SetReadyState(false);
    w.world.Step(0.12);
    EXPECT_EQ(w.seeker->attackTarget.Get(), &w.crowd[1]->gameObject());
}

TEST(HideSight, CaughtHidersAreNoTarget) {
    SightWorld w;
    HideWorld::Stand(*w.crowd[0], {0, 0, -6});
    w.crowd[0]->Die();
    w.Look();
    EXPECT_FALSE(w.cone->target) << "a body lying for its 3 s is no one to chase";
}

TEST(HideSight, ThePlayerInTheConeIsSeen) {
    SightWorld w;
    w.player->SetCharacterPosition({0.5f, 0.1f, -7});
    w.Look();
    EXPECT_EQ(w.cone->target.Get(), &w.player->gameObject());
}

TEST(HideSight, ASeekerNeverPatrolsOneOfItsLastThreeCells) {
    SightWorld w;
    HideAndSeekGameBoss& s = *w.seeker;
    ASSERT_EQ(s.blockList.size(), 8u);
    std::vector<int> legs;
    for (int i = 0; i < 300; ++i) {
        s.Patrol();
        legs.push_back(s.randomBlock);
    }
    for (std::size_t i = 3; i < legs.size(); ++i)
        for (std::size_t back = 1; back <= 3; ++back) ASSERT_NE(legs[i], legs[i - back]) << "leg " << i;
    for (int cell = 0; cell < 8; ++cell) EXPECT_NE(std::count(legs.begin(), legs.end(), cell), 0) << cell;
}

TEST(HideSight, APatrolMemoryAsLargeAsTheMapStillLeavesACellToDraw) {
    SightWorld w;
    HideAndSeekGameBoss& s = *w.seeker;
    // A scene value that would exclude every cell: the draw must not hang.
    s.numberBlockToRepatrol = 8;
    s.lastPatrolBlock.clear();
    for (int i = 0; i < 20; ++i) s.Patrol();
    EXPECT_GE(s.randomBlock, 0);
}

} // namespace
} // namespace tenfold
