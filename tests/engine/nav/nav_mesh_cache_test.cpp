/*
 * Checks that the mesh cache answers a build input from memory, from its own folder or from a
 * shipped folder, and builds only when none of them can. A fresh NavMeshCache on the same folder
 * plays the part of a new run, because it starts with nothing in memory. The counters for builds
 * and hits tell which source answered, and damaged files are made on purpose to see them replaced
 * or passed over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/nav/nav_mesh_cache.h"

using namespace engine;
using namespace engine::nav;

namespace {

// Shifting the box gives inputs that differ in a single number.
NavMeshBuildInput Floor(float boxX = 0) {
    NavMeshBuildInput input;
    input.AddPlane({0, 0, 0}, {30, 30});
    input.AddObstacle({{boxX, 0.5f, 0}, {4, 1, 4}, {}});
    return input;
}

struct TempDir {
    // Built from the run's random seed and the test's name, so tests do not find each other's
    // files. It asks for the current test, so a TempDir can only be made while one is running.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("tenfold-navcache-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Cleared beforehand as well, because files left by a run that broke off would turn expected
    // builds into disk hits.
    TempDir() { std::filesystem::remove_all(path); }
    ~TempDir() { std::filesystem::remove_all(path); }
};

// The same route on two meshes: the cache must hand back the mesh it built.
void ExpectSameMesh(const NavMesh& a, const NavMesh& b) {
    EXPECT_EQ(a.polygonCount(), b.polygonCount());
    // The route leads past the box, so the corners depend on the mesh and are not just the two end
    // points.
    const NavMeshPath pa = a.CalculatePath({-12, 0, 0}, {12, 0, 0});
    const NavMeshPath pb = b.CalculatePath({-12, 0, 0}, {12, 0, 0});
    // Has to stop here on a mismatch, since the loop indexes both lists by the length of the
    // first.
    ASSERT_EQ(pa.corners.size(), pb.corners.size());
    for (std::size_t i = 0; i < pa.corners.size(); ++i) EXPECT_EQ(pa.corners[i], pb.corners[i]);
}

} // namespace

TEST(NavMeshCache, TheSameInputIsBuiltOnceAndAnyChangeBuildsAgain) {
    NavMeshCache cache;
    auto first = cache.Get(Floor());
    auto again = cache.Get(Floor());
    ASSERT_TRUE(first && again);
    EXPECT_EQ(cache.builds(), 1);
    EXPECT_EQ(cache.memoryHits(), 1);
    ExpectSameMesh(*first, *again);
    // A shift of 1 cm is enough for another key; a coarser key would hand back a mesh for the
    // wrong layout.
    EXPECT_NE(NavMeshCache::KeyOf(Floor()), NavMeshCache::KeyOf(Floor(0.01f)));
    NavMeshBuildInput wider = Floor();
    // Build settings belong to the key as much as the geometry does.
    wider.settings.agentRadius = 0.6f;
    EXPECT_NE(NavMeshCache::KeyOf(Floor()), NavMeshCache::KeyOf(wider));
    ASSERT_TRUE(cache.Get(Floor(2)));
    EXPECT_EQ(cache.builds(), 2);
}

TEST(NavMeshCache, ANewRunFindsTheMeshOnDisk) {
    TempDir dir;
    std::optional<NavMesh> built;
    {
        NavMeshCache cache;
        cache.SetDirectory(dir.path);
        // Kept outside the block, so it can be compared after the cache that built it is gone.
        built = cache.Get(Floor());
    }
    NavMeshCache later;
    later.SetDirectory(dir.path);
    auto loaded = later.Get(Floor());
    ASSERT_TRUE(built && loaded);
    EXPECT_EQ(later.builds(), 0);
    EXPECT_EQ(later.diskHits(), 1);
    ExpectSameMesh(*built, *loaded);
}

TEST(NavMeshCache, ADamagedFileIsNeverTrustedButRebuiltAndReplaced) {
    const struct {
        const char* what;
        void (*damage)(const std::filesystem::path&);
    } cases[] = {
        {"a flipped byte",
         [](const std::filesystem::path& p) {
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             // The file keeps its length, so only a check of its contents can notice this.
             f.seekp(200);
             f.put('\x5a');
         }},
        {"cut short", [](const std::filesystem::path& p) { std::filesystem::resize_file(p, 64); }},
        {"empty", [](const std::filesystem::path& p) { std::ofstream(p, std::ios::trunc); }},
    };
    for (const auto& c : cases) {
        TempDir dir;
        {
            NavMeshCache cache;
            cache.SetDirectory(dir.path);
            ASSERT_TRUE(cache.Get(Floor()));
        }
        // Takes the first entry listed, which relies on the build leaving nothing but the mesh
        // file here.
        const auto file = *std::filesystem::directory_iterator(dir.path);
        c.damage(file.path());
        Log::ClearRecent();
        NavMeshCache later;
        later.SetDirectory(dir.path);
        EXPECT_TRUE(later.Get(Floor())) << c.what;
        EXPECT_EQ(later.builds(), 1) << c.what;
        EXPECT_TRUE(Log::RecentContains("is damaged")) << c.what;
        // The second cache could have answered from its own build; only a third shows that the
        // file on disk is good again.
        NavMeshCache third;
        third.SetDirectory(dir.path);
        EXPECT_TRUE(third.Get(Floor())) << c.what;
        EXPECT_EQ(third.diskHits(), 1) << c.what << ": the rebuilt mesh was written back";
    }
}

TEST(NavMeshCache, AShippedMeshIsUsedAsItIsAndADamagedOneIsPassedOverButKept) {
    TempDir dir;
    const std::filesystem::path shipped = dir.path / "shipped", own = dir.path / "own";
    {
        NavMeshCache baker;
        // The shipped folder is filled through the ordinary SetDirectory, so both kinds of folder
        // hold the same files.
        baker.SetDirectory(shipped);
        ASSERT_TRUE(baker.Get(Floor()));
    }
    NavMeshCache cache;
    cache.SetShippedDirectory(shipped);
    cache.SetDirectory(own);
    ASSERT_TRUE(cache.Get(Floor()));
    EXPECT_EQ(cache.shippedHits(), 1);
    EXPECT_EQ(cache.builds(), 0);
    EXPECT_FALSE(std::filesystem::exists(own)) << "a shipped mesh needs no copy of the run's own";

    const auto file = (*std::filesystem::directory_iterator(shipped)).path();
    std::filesystem::resize_file(file, 64);
    Log::ClearRecent();
    NavMeshCache later;
    later.SetShippedDirectory(shipped);
    later.SetDirectory(own);
    EXPECT_TRUE(later.Get(Floor()));
    EXPECT_EQ(later.builds(), 1);
    EXPECT_TRUE(Log::RecentContains("is damaged"));
    EXPECT_TRUE(std::filesystem::exists(file)) << "the shipped folder is never written to";
    NavMeshCache third;
    third.SetShippedDirectory(shipped);
    third.SetDirectory(own);
    EXPECT_TRUE(third.Get(Floor()));
    // The shipped file is still damaged, so this cache passes over it too and finds the
    // replacement.
    EXPECT_EQ(third.diskHits(), 1) << "the rebuilt mesh went to the run's own folder";
}
