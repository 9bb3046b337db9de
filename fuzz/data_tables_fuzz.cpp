// The JSON data tables: any file text, looked up every way the game looks things up,
// gives a value or an empty result and never throws.
#include <map>
#include <vector>

#include "framework/base_vo.h"
#include "fuzz/fuzz_check.h"

namespace {

// A level row of the shape the tables hold.
struct LevelRow {
    int level = 0;
    std::string name;
    std::vector<float> times;
    std::map<std::string, int> counts;
};

void from_json(const tenfold::Json& j, LevelRow& row) {
    j.at("level").get_to(row.level);
    j.at("name").get_to(row.name);
    if (j.contains("times")) j.at("times").get_to(row.times);
    if (j.contains("counts")) j.at("counts").get_to(row.counts);
}

void LookEveryWay(const tenfold::BaseVO& vo, int level) {
    (void)vo.GetData<LevelRow>();
    (void)vo.GetData<LevelRow>(level);
    (void)vo.GetData<int>(level);
    (void)vo.GetData<std::string>(level);
    (void)vo.GetData(level);
    (void)vo.GetDatas<LevelRow>();
    (void)vo.GetDatas<int>();
    (void)vo.GetDataIntArray();
    for (const std::string& key : vo.GetKeys()) {
        (void)vo.GetData(key);
        (void)vo.GetData<int>(key);
        (void)vo.GetData<double>(key);
        (void)vo.GetData<std::vector<std::string>>(key);
        (void)vo.GetDatas<LevelRow>(key);
        for (const std::string& inner : vo.GetKeys(key)) (void)vo.GetDatas<int>(key, inner);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int level = static_cast<int>(static_cast<std::int8_t>(data[0]));
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        tenfold::BaseVO vo;
        vo.LoadData(tenfold::TextAsset{"Level", text});
        LookEveryWay(vo, level);
        (void)tenfold::BaseVO::Parse(text);
    } catch (...) {
        FUZZ_CHECK(!"a data table lookup threw");
    }
    return 0;
}
