/*
 * Checks how Resources cleans paths, loads and lists texts, and hands out registered templates and
 * sprites. Texts can come from registration or from files under the root, and both are reached by
 * the same extensionless paths. Lookups that find nothing give an empty result or null.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/resources/resources.h"
#include "engine/scene/test_world.h"

using namespace engine;

TEST(Resources, PathsNeverLeaveTheRoot) {
    // The second entry is the cleaned path, or null where the path must be refused. Doubled
    // slashes and "." are folded away, while "..", a leading slash, a backslash and an empty path
    // are refused outright.
    const std::pair<const char*, const char*> cases[] = {
        {"Data/Level/one", "Data/Level/one"},
        {"Data//Level/./one", "Data/Level/one"},
        {"../etc/passwd", nullptr},
        {"Data/../../x", nullptr},
        {"/etc/passwd", nullptr},
        {"Data\\x", nullptr},
        {"", nullptr},
    };
    for (auto [in, out] : cases) {
        auto n = Resources::Normalize(in);
        if (out)
            EXPECT_EQ(n.value_or("<none>"), out) << in;
        else
            EXPECT_FALSE(n) << in;
    }
}

TEST(Resources, TextComesFromRegistrationOrFilesUnderTheRoot) {
    TestWorld world;
    auto& res = world.System<Resources>();
    auto dir = std::filesystem::temp_directory_path() / "tenfold_resources_test";
    // Files left by an interrupted run would otherwise turn up in the listing.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Data/Level");
    std::ofstream(dir / "Data/Level/one.json") << R"({"data": [1, 2]})";
    std::ofstream(dir / "secret.txt") << "outside the data folder is still inside the root";
    res.SetRoot(dir);
    res.RegisterText("Data/Level/two", "{}");
    EXPECT_EQ(res.LoadText("Data/Level/one").value_or(""), R"({"data": [1, 2]})");
    // The file loses its .json ending and is listed together with the registered text.
    EXPECT_EQ(res.ListTexts("Data/Level"), (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(res.LoadText("Data/Level/missing"));
    EXPECT_FALSE(res.LoadText("Data/../../etc/passwd"));
    std::filesystem::create_directory_symlink("/etc", dir / "Data/escape");
    EXPECT_FALSE(res.LoadText("Data/escape/hostname"));
    // remove_all deletes a symbolic link itself and does not follow it, so the link's target is
    // left alone.
    std::filesystem::remove_all(dir);
}

TEST(Resources, TemplatesAndSpritesByPath) {
    TestWorld world;
    auto& res = world.System<Resources>();
    res.RegisterTemplate("Prefabs/PopUp/Win", [](GameObject& go) { go.SetTag("made"); });
    res.RegisterSprite("Textures/coin", {"coin", 64, 64});
    const Template* t = res.GetTemplate("Prefabs/PopUp/Win");
    ASSERT_TRUE(t);
    // Instantiate runs the registered function on the new object, which is where the tag comes
    // from.
    GameObject* go = world.Instantiate(*t, "Win", {}, {});
    EXPECT_TRUE(go->CompareTag("made"));
    EXPECT_EQ(res.GetSprite("Textures/coin")->width, 64);
    EXPECT_FALSE(res.GetTemplate("Prefabs/Missing"));
}
