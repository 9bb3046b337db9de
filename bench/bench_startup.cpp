// Start-up: from nothing to the first frame of the start scene, headless. Measured in
// process (data folder, store, log, services, scene table, first frame) and as a whole
// process launch of the built binary, which adds exec and exit.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_session.h"

// POSIX leaves it to the program to declare environ; posix_spawn below passes it on, so the child
// runs with this process's environment.
extern char** environ;

namespace {

constexpr double TARGET_MS = 38;

// Makes a fresh folder and returns its path, or an empty path when that fails. mkdtemp writes the
// chosen name over the six X's, which is why the pattern is a mutable string.
std::filesystem::path TempData() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tenfold-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

void SessionToFirstFrame(benchmark::State& state) {
    const auto dir = TempData();
    // The iterations share one data folder, so sessions after the first open what the earlier ones
    // left there. Each session is also destroyed inside the timed loop.
    for (auto _ : state) {
        tenfold::SessionSettings settings;
        settings.dataDir = dir;
        settings.seed = 1;
        std::string error;
        auto session = tenfold::GameSession::Open(std::move(settings), error);
        if (!session) {
            state.SkipWithError(error.c_str());
            break;
        }
        session->Frame(1.0 / 60);
        benchmark::DoNotOptimize(session->world().clock.frameCount());
    }
    std::filesystem::remove_all(dir);
    state.counters["target_ms"] = TARGET_MS;
}
BENCHMARK(SessionToFirstFrame)->Unit(benchmark::kMillisecond);

// The binary sits in app/ beside this program's bench/ folder.
std::string Binary() {
    // The link gives the full path of this program; the first parent_path drops its name, the
    // second its folder. From /b/bench/bench_startup it reaches /b/app/tenfold.
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "tenfold")
        .string();
}

void ProcessToFirstFrame(benchmark::State& state) {
    const std::string binary = Binary();
    if (!std::filesystem::exists(binary)) {
        state.SkipWithError("build the tenfold target first");
        return;
    }
    const auto dir = TempData();
    std::vector<std::string> args = {binary, "--headless", "--seed", "1",      "--autoplay",
                                     "off",  "--seconds",  "0.017",  "--data", dir.string()};
    // posix_spawn wants mutable char pointers ended by a null one. They point into the strings of
    // args, so args must outlive argv and stay unchanged.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawn(&child, binary.c_str(), &quiet, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the binary");
            break;
        }
        int status = 0;
        // Waiting here puts the child's whole life, exit included, inside the iteration, and reaps
        // it.
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the run failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
    std::filesystem::remove_all(dir);
    state.counters["target_ms"] = TARGET_MS;
}
// The work happens in the child, so this process's own CPU time would say little; wall time
// decides how many iterations run.
BENCHMARK(ProcessToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
