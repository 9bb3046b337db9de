/*
 * Checks two loaders on resources registered in memory. The templates manager reads below
 * "Prefabs/" and returns the kind asked for, or a component taken from a copy that never wakes.
 * The textures manager reads below "Textures/", shortens paths that start with a png folder and
 * keeps what it loaded in maps, with comic pictures held apart.
 */
#include "framework/templates_manager.h"

#include <gtest/gtest.h>

#include "engine/scene/test_world.h"
#include "framework/textures_manager.h"

using namespace tenfold;

namespace {

// Counts its creation steps, to show that a dormant copy never wakes.
class Woken final : public engine::Component {
public:
    // Shared by all instances, so that the waking of any copy shows up without a pointer to it.
    // The fixture resets it because it outlasts a test.
    static inline int awoken = 0;
    int value = 0;

protected:
    void Awake() override { ++awoken; }
};

struct Loaders : ::testing::Test {
    engine::TestWorld world;
    engine::Resources& resources = world.System<engine::Resources>();
    void SetUp() override { Woken::awoken = 0; }
};

} // namespace

TEST(TemplatesManagerName, IsThePartAfterTheLastSlash) {
    const std::pair<const char*, const char*> cases[] = {
        {"UI/PopUp/Win", "Win"}, {"Win", "Win"}, {"", ""}, {"PopUp/", ""}, {"/Win", "Win"}};
    for (auto [path, name] : cases) EXPECT_EQ(TemplatesManager::GetAssetName(path), name) << path;
}

TEST_F(Loaders, TemplatesComeFromThePrefabsFolderInTheKindAsked) {
    resources.RegisterTemplate("Prefabs/PopUp/Win", [](engine::GameObject& go) { go.AddComponent<Woken>(); });
    // Registered under the same path as the template, so the type asked for has to decide which of
    // the two is returned.
    resources.RegisterSprite("Prefabs/PopUp/Win", {"Win", 8, 8});
    resources.RegisterText("Prefabs/PopUp/Notes", "hello");
    TemplatesManager* templates = TemplatesManager::Instance(world);
    ASSERT_NE(templates, nullptr);
    EXPECT_TRUE(templates->dontDestroyOnLoad);

    EXPECT_TRUE(templates->GetAsset("PopUp/Win").has_value());
    EXPECT_EQ(templates->GetAsset<engine::Sprite>("PopUp/Win")->width, 8);
    EXPECT_EQ(templates->GetAsset<std::string>("PopUp/Notes"), "hello");
    EXPECT_FALSE(templates->GetAsset("PopUp/Lose").has_value());
    EXPECT_FALSE(templates->GetAsset("../Prefabs/PopUp/Win").has_value()) << "paths stay inside the root";
    EXPECT_EQ(Woken::awoken, 0) << "loading a template makes nothing";
}

TEST_F(Loaders, ATemplatesComponentComesFromOneDormantCopy) {
    resources.RegisterTemplate("Prefabs/Coin",
                               [](engine::GameObject& go) { go.AddComponent<Woken>()->value = 7; });
    TemplatesManager* templates = TemplatesManager::Instance(world);

    Woken* coin = templates->GetAssetWithComponent<Woken>("Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->value, 7);
    // The same copy is returned each time, so a change made through one pointer is seen by later
    // callers.
    EXPECT_EQ(templates->GetAssetWithComponent<Woken>("Coin"), coin);
    world.Frame();
    EXPECT_EQ(Woken::awoken, 0);
    EXPECT_EQ(world.FindObjectOfType<Woken>(), nullptr) << "the copy is not part of the scene's life";

    EXPECT_EQ(templates->GetAssetWithComponent<Woken>("Missing"), nullptr);
    // The template exists but carries no such component; the result is null and none is added.
    EXPECT_EQ(templates->GetAssetWithComponent<TemplatesManager>("Coin"), nullptr);
}

TEST_F(Loaders, PicturesNamedWithAPngFolderAreLoadedByTheirLastPartAndCached) {
    resources.RegisterSprite("Textures/coin", {"coin", 32, 32});
    resources.RegisterSprite("Textures/icons/gem", {"gem", 16, 16});
    TexturesManager* textures = TexturesManager::Instance(world);

    // The png prefix reduces the path to its last part, so the "icons" folder is dropped and
    // "Textures/coin" is loaded under the key "coin".
    auto coin = textures->GetSprites("png/icons/coin");
    ASSERT_TRUE(coin.has_value());
    EXPECT_EQ(coin->name, "coin");
    ASSERT_EQ(textures->dicSprites.count("coin"), 1u);
    // The new size tells the sources apart: 32 means the cache answered, 64 that the resource was
    // read again. "PNG/coin" giving 32 also shows that the prefix is matched in either case.
    resources.RegisterSprite("Textures/coin", {"coin", 64, 64});
    EXPECT_EQ(textures->GetSprites("PNG/coin")->width, 32) << "the cached picture is kept";
    EXPECT_EQ(textures->GetTexutres("coin")->width, 32);

    EXPECT_EQ(textures->GetSprites("icons/gem")->width, 16) << "other folders stay in the path";
    EXPECT_FALSE(textures->GetSprites("nothing").has_value());
    EXPECT_EQ(textures->dicSprites.count("nothing"), 1u) << "a miss is cached too";
    EXPECT_TRUE(textures->dicComicSprites.empty());
    EXPECT_EQ(textures->GetComicSprites("png/coin")->width, 64) << "comic pictures keep their own cache";
}

TEST_F(Loaders, AddSpritesFillsTheCachesFromTheSceneListsKeepingNamesAlreadyThere) {
    TexturesManager* textures = TexturesManager::Instance(world);
    textures->dicSprites["star"] = engine::Sprite{"star", 1, 1};
    // "star" is already cached with width 1 and keeps it, the empty entry is skipped and "moon" is
    // added, which leaves two entries.
    textures->sprites = {engine::Sprite{"star", 2, 2}, std::nullopt, engine::Sprite{"moon", 3, 3}};
    textures->comicSprites = {engine::Sprite{"pow", 4, 4}};
    textures->AddSprites();
    EXPECT_EQ(textures->dicSprites.at("star")->width, 1);
    EXPECT_EQ(textures->dicSprites.at("moon")->width, 3);
    EXPECT_EQ(textures->dicSprites.size(), 2u);
    EXPECT_EQ(textures->dicComicSprites.at("pow")->width, 4);
}
