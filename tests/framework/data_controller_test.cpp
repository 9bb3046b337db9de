/*
 * Checks how JSON tables become typed values. BaseVO reads a single text, LevelVO and ShopVO
 * gather a folder of tables under their file names, and DataController makes such loaders on first
 * use and keeps them until Reset. Input that does not parse or convert gives an empty optional, a
 * null or an empty list, not an exception, and the tests pin down where each applies.
 */
#include "framework/data_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/test_world.h"

using namespace tenfold;

namespace {

struct Record {
    int id = 0;
    std::string name;
    bool operator==(const Record&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, id, name)

// A record read field by field over the tables' own JSON, as the game's records are.
struct Row {
    int id = 0;
    std::vector<float> times;
};
// at() throws on a missing key, so a row is either filled completely or its conversion fails.
void from_json(const Json& j, Row& row) {
    j.at("id").get_to(row.id);
    j.at("times").get_to(row.times);
}

BaseVO Table(std::string_view text) {
    BaseVO vo;
    vo.LoadData(TextAsset{"table", std::string(text)});
    return vo;
}

constexpr const char* LEVELS = R"({"data": [{"id": 1, "name": "one"}, {"id": 2, "name": "two"},
                                              {"id": 3, "name": "three"}]})";

} // namespace

TEST(BaseVO, ALevelIsCountedFromOneAndTheTypedFormStopsAtTheLastElement) {
    BaseVO levels = Table(LEVELS);
    EXPECT_EQ(levels.GetData<Record>(1)->name, "one");
    // Level 5 means index 4, past the last index 2, so it is clamped to the third element. There
    // is no such clamp at the lower end: 0 and -2 give nothing.
    EXPECT_EQ(levels.GetData<Record>(5)->name, "three");
    EXPECT_FALSE(levels.GetData<Record>(0).has_value());
    EXPECT_FALSE(levels.GetData<Record>(-2).has_value());

    EXPECT_EQ(levels.GetData(3)["id"], 3);
    EXPECT_TRUE(levels.GetData(4).is_null()) << "the untyped form has no clamp";
    EXPECT_TRUE(levels.GetData(0).is_null());
    EXPECT_EQ(levels.GetDatas<Record>().size(), 3u);
}

TEST(BaseVO, MembersConvertByKeyAndKeysKeepFileOrder) {
    BaseVO shop = Table(R"({"zebra": {"id": 9, "name": "z"}, "apple": 4, "items": {"list": [1, 2]},
                            "label": "sale", "none": null})");
    // A map sorted by key would list "apple" first; the order expected here is the one in the
    // text.
    EXPECT_EQ(shop.GetKeys(), (std::vector<std::string>{"zebra", "apple", "items", "label", "none"}));
    EXPECT_EQ(shop.GetKeys("zebra"), (std::vector<std::string>{"id", "name"}));
    EXPECT_EQ(shop.GetData<Record>("zebra"), (Record{9, "z"}));
    EXPECT_EQ(shop.GetData<int>("apple"), 4);
    EXPECT_FALSE(shop.GetData<int>("none").has_value());
    EXPECT_EQ(shop.GetData("label"), "sale");
    // Untyped access by key yields text: a string without its quotes, a number as written, and an
    // empty string for a key that is absent.
    EXPECT_EQ(shop.GetData("apple"), "4");
    EXPECT_EQ(shop.GetData("missing"), "");
    EXPECT_EQ(shop.GetDatas<int>("items", "list"), (std::vector<int>{1, 2}));
}

TEST(BaseVO, BrokenTextAndValuesOfAnotherShapeGiveEmptyResults) {
    // The first three texts fail to parse. The last is valid JSON with a bare string as its root,
    // so it gets past the parser and tests the shape checks instead.
    for (const char* text : {"{not json", "", "[1, 2", "\"just text\""}) {
        SCOPED_TRACE(text);
        BaseVO vo = Table(text);
        EXPECT_FALSE(vo.GetData<Record>(1).has_value());
        EXPECT_TRUE(vo.GetData(1).is_null());
        EXPECT_TRUE(vo.GetDatas<Record>().empty());
        EXPECT_TRUE(vo.GetDataIntArray().empty());
        EXPECT_TRUE(vo.GetKeys().empty());
        EXPECT_FALSE(vo.GetData<int>("id").has_value());
    }
    BaseVO levels = Table(LEVELS);
    EXPECT_FALSE(levels.GetData<int>(1).has_value()) << "a record is no integer";
    EXPECT_TRUE(levels.GetDatas<int>().empty());
    // Lookups already start inside the table's "data" member, which is a list here, so asking for
    // "data" again finds nothing.
    EXPECT_TRUE(levels.GetDatas<Record>("data").empty());
}

TEST(BaseVO, ANumberTooLargeForItsFieldIsAValueOfAnotherShape) {
    BaseVO vo = Table(R"({"huge": 7.777e64, "wide": 5000000000, "big": 1e300, "edge": 2147483647,
                          "low": -2147483648.5, "rows": [{"id": 1e20, "times": [1]}], "times": [{"id": 1, "times": [1e39]}],
                          "list": [1, 1e40]})");
    EXPECT_FALSE(vo.GetData<int>("huge").has_value());
    // Narrowed to 32 bits, 5000000000 would turn into 705032704, a believable but wrong number, so
    // the range is checked before converting.
    EXPECT_FALSE(vo.GetData<int>("wide").has_value()) << "no wrap to another value";
    EXPECT_EQ(vo.GetData<long long>("wide"), 5000000000LL);
    EXPECT_FALSE(vo.GetData<float>("big").has_value());
    EXPECT_EQ(vo.GetData<double>("big"), 1e300);
    EXPECT_EQ(vo.GetData<int>("edge"), 2147483647);
    // The fraction is dropped first, which leaves -2147483648, the smallest int. It is spelled
    // -2147483647 - 1 because 2147483648 alone does not fit an int.
    EXPECT_EQ(vo.GetData<int>("low"), -2147483647 - 1) << "truncated toward zero, still in range";
    // 1e20 is beyond int in the first table, and 1e39 is beyond float in the second.
    EXPECT_TRUE(vo.GetDatas<Row>("rows").empty()) << "a record's own fields are checked too";
    EXPECT_TRUE(vo.GetDatas<Row>("times").empty()) << "and the elements of its lists";
    // One element out of range empties the whole list; the valid 1 is not returned alone. As
    // doubles both elements fit.
    EXPECT_TRUE(vo.GetDatas<int>("list").empty());
    EXPECT_EQ(vo.GetDatas<double>("list"), (std::vector<double>{1, 1e40}));
}

TEST(BaseVO, IntegerArraysParseEachElementsTextAndFailAsAWhole) {
    EXPECT_EQ(Table(R"(["1", 2, "-3"])").GetDataIntArray(), (std::vector<int>{1, 2, -3}));
    EXPECT_TRUE(Table(R"(["1", "two"])").GetDataIntArray().empty());
    EXPECT_TRUE(Table(R"(["99999999999"])").GetDataIntArray().empty());
    // A parser that stopped at the first odd character would read 1 from "1.5"; the whole text of
    // an element has to be an integer.
    EXPECT_TRUE(Table(R"([1.5])").GetDataIntArray().empty());
}

TEST(BaseVO, ResourcesLoadWholeOrByTheirDataMember) {
    engine::TestWorld world;
    auto& resources = world.System<engine::Resources>();
    resources.RegisterText("Data/Config", R"({"version": 2, "data": {"coins": 100}})");
    // The name is given without the "Data/" folder. This form returns the whole document, so
    // "version" is visible, while LoadDataLocal below goes straight to the "data" member, where
    // "coins" is found.
    EXPECT_EQ(BaseVO::LoadData(resources, "Config")["version"], 2);
    EXPECT_TRUE(BaseVO::LoadData(resources, "Missing").is_null());
    BaseVO local;
    local.LoadDataLocal(resources, "Config");
    EXPECT_EQ(local.GetData<int>("coins"), 100);
}

TEST(BaseMutilVO, AFolderLoadsWithItsSubfoldersAndTheLastOfADuplicateNameWins) {
    engine::TestWorld world;
    auto& resources = world.System<engine::Resources>();
    // Emptied so that the warning looked for below can only come from this load.
    engine::Log::ClearRecent();
    resources.RegisterText("Data/Level/easy", R"({"data": [{"id": 1, "name": "top"}]})");
    resources.RegisterText("Data/Level/more/easy", R"({"data": [{"id": 2, "name": "nested"}]})");
    resources.RegisterText("Data/Level/more/hard", R"([4, 5])");
    resources.RegisterText("Data/Level/broken", "{oops");
    resources.RegisterText("Data/Other/easy", "[]");

    LevelVO levels(resources);
    // Three entries come from four files: the two named "easy" share one key, since the subfolder
    // is not part of it, and "broken" keeps an entry although its text does not parse.
    // "Data/Other" lies outside the folder.
    EXPECT_EQ(levels.dic_Data.size(), 3u);
    EXPECT_EQ(levels.GetData<Record>("easy", 1)->name, "nested");
    EXPECT_TRUE(engine::Log::RecentContains("easy loaded twice"));
    EXPECT_EQ(levels.GetDataIntArray("hard"), (std::vector<int>{4, 5}));
    EXPECT_FALSE(levels.GetDataByName<Record>("broken").has_value());
    EXPECT_TRUE(levels.GetDatasByName<int>("absent").empty());
    EXPECT_TRUE(levels.GetKeys("absent").empty());
}

TEST(BaseMutilVO, FilesUnderTheRootFolderAreLoadedToo) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test processes that run at the same time out of each other's folders.
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("tenfold_" + std::string(test->name()) + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Data/Shop/weapons");
    // Each stream is a temporary that closes at the end of its statement, so the file is complete
    // before the loader reads it.
    std::ofstream(root / "Data/Shop/skins.json") << R"({"data": {"count": 8}})";
    std::ofstream(root / "Data/Shop/weapons/axe.json") << R"({"data": [{"id": 5, "name": "axe"}]})";
    engine::TestWorld world;
    auto& resources = world.System<engine::Resources>();
    // The root has to be set before ShopVO is made, because the constructor does the loading.
    resources.SetRoot(root);

    ShopVO shop(resources);
    EXPECT_EQ(shop.GetDataByName<int>("skins", "count"), 8);
    EXPECT_EQ(shop.GetDatasByName<Record>("axe"), (std::vector<Record>{{5, "axe"}}));
    // A failed EXPECT does not end the test, so the folder is removed in that case too.
    std::filesystem::remove_all(root);
}

TEST(DataController, EachLoaderIsMadeOnceOnFirstUse) {
    engine::TestWorld world;
    auto& resources = world.System<engine::Resources>();
    DataController& data = DataController::Instance();
    // The controller is shared by the whole process, so loaders left by another test are dropped
    // first.
    data.Reset();
    resources.RegisterText("Data/Items/sword", R"({"data": {"id": 1, "name": "sword"}})");
    EXPECT_EQ(data.itemVO(resources).GetDataByName<Record>("sword")->name, "sword");
    resources.RegisterText("Data/Items/shield", R"({"data": {"id": 2, "name": "shield"}})");
    EXPECT_EQ(&data.itemVO(resources), &data.itemVO(resources));
    EXPECT_EQ(data.itemVO(resources).File("shield"), nullptr) << "loaded once, when first made";
    EXPECT_TRUE(data.levelVO(resources).dic_Data.empty());
    // Forgets the loaders, so the next itemVO call reads the folder again and now finds "shield".
    data.Reset();
    EXPECT_NE(data.itemVO(resources).File("shield"), nullptr);
    // The world and its resources end with this test, so no loader made from them is left behind
    // in the shared controller.
    data.Reset();
}
