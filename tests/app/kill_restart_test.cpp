// A phone may kill the game at any moment. Headless runs playing to win are killed with
// SIGKILL at seeded random moments, one player throughout: after each kill the store opens
// as it was left, no counter went back and the coins never dropped.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "engine/store/settings_store.h"
#include "shell/pre_consts.h"
#include "tests/app/run_files.h"
#include "tests/engine/store/temp_folder.h"

namespace {

using engine::testing::TempFolder;

#if defined(__SANITIZE_ADDRESS__)
constexpr int KILLS = 20; // each start costs several times as much under the sanitizers
#else
constexpr int KILLS = 100;
#endif
constexpr int LONGEST_RUN_MS = 2500;

// What only grows while a player wins: the day, the starts, each minigame's own level, the coins.
// Candy carving's counter is left out: past its last shape it is drawn again at random.
using tenfold::PreConsts;
const char* const COUNTERS[] = {
    PreConsts::SAVE_LEVEL_SHOW,    PreConsts::SAVE_START_LEVEL,         PreConsts::SAVE_LEVEL_GREEN_RED,
    PreConsts::SAVE_LEVEL_TUG,     PreConsts::SAVE_LEVEL_GLASS,         PreConsts::SAVE_LEVEL_SURVIVAL,
    PreConsts::SAVE_LEVEL_JUMPING, PreConsts::SAVE_LEVEL_HIDE_AND_SEEK, PreConsts::SAVE_LEVEL_BOMB,
    PreConsts::SAVE_LEVEL_MARBLE,  PreConsts::SAVE_LEVEL_PAPER,         PreConsts::SAVE_MONEY};

pid_t StartRun(const std::filesystem::path& data, int seed) {
    const std::string binary = tenfold::testing::TenfoldBinary().string();
    const std::string dataArg = data.string(), seedArg = std::to_string(seed);
    pid_t child = fork();
    if (child == 0) {
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execl(binary.c_str(), binary.c_str(), "--headless", "--autoplay", "win", "--data", dataArg.c_str(),
              "--seed", seedArg.c_str(), "--services", (data.parent_path() / "services.json").c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

std::map<std::string, int> Counters(const engine::SettingsStore& store) {
    std::map<std::string, int> values;
    for (const char* key : COUNTERS) values[key] = store.GetInt(key);
    return values;
}

bool AnyStoreSetAside(const std::filesystem::path& data) {
    for (const auto& entry : std::filesystem::directory_iterator(data))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

} // namespace

TEST(KillAndRestart, TheStoreSurvivesSigkillAtAnyMomentOfAWinWithNoCounterGoingBack) {
    TempFolder dir;
    const std::filesystem::path data = dir / "data";
    std::filesystem::create_directories(data);
    // Every minigame the cycle reaches before one without an autopilot is played by the
    // autopilot; app-open ads are left out so the first level starts at once.
    {
        std::ofstream(dir / "services.json")
            << R"({"localTime": "2026-12-05 10:00", "ads": {"fill": {"appOpen": false}}})";
    }
    std::mt19937 random(22);
    std::uniform_int_distribution<int> killAfterMs(50, LONGEST_RUN_MS);
    std::map<std::string, int> before;
    int wins = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        const pid_t run = StartRun(data, kill + 1);
        ASSERT_GT(run, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
        ::kill(run, SIGKILL);
        int status = 0;
        waitpid(run, &status, 0);

        auto store = engine::SettingsStore::Open(data / "settings.db");
        ASSERT_TRUE(store) << "kill " << kill;
        ASSERT_FALSE(AnyStoreSetAside(data)) << "kill " << kill << " left a store that could not be read";
        const auto after = Counters(*store);
        for (const auto& [key, value] : before)
            ASSERT_GE(after.at(key), value) << key << " went back at kill " << kill;
        if (!before.empty() && after.at(PreConsts::SAVE_LEVEL_SHOW) > before.at(PreConsts::SAVE_LEVEL_SHOW))
            ++wins;
        before = after;
        // A level whose minigame has no autopilot yet would end every later run at once.
        const int level = store->GetInt(PreConsts::SAVE_LEVEL, 1);
        if (level >= 5 && level <= 8) store->SetInt(PreConsts::SAVE_LEVEL, 9);
    }
    RecordProperty("kills", KILLS);
    RecordProperty("wins_between_kills", wins);
    std::printf("%d kills, %d of them after a win had been saved\n", KILLS, wins);
}
