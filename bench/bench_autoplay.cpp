// The real game, as a process: the autopilot winning level 1 and the cycle of the levels that
// are in, headless, as times faster than real time; the peak resident memory of the headless
// cycle and of a window run drawn into a virtual display.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr double TARGET_TIMES_REAL_TIME = 200;
constexpr double TARGET_HEADLESS_MB = 64;
constexpr double TARGET_WINDOW_MB = 200;
constexpr int CYCLE_LEVELS = 10; // the whole cycle, from a fresh start

fs::path TempData() {
    std::string pattern = (fs::temp_directory_path() / "tenfold-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

// The binary sits in app/ beside this program's bench/ folder.
std::string Binary() {
    return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "tenfold").string();
}

struct Outcome {
    bool ok = false;
    double wallSeconds = 0;
    double cpuSeconds = 0; // user and system time of the process
    double peakMb = 0;     // the process's own peak resident set
    std::string out;
};

// Runs the binary with `args`, its output kept and its errors dropped.
Outcome Run(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {}) {
    Outcome result;
    const fs::path outFile = fs::temp_directory_path() / ("tenfold-bench-out-" + std::to_string(getpid()));
    std::vector<std::string> all = {Binary()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envText(extraEnv);
    for (char** e = environ; *e; ++e) envText.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const bool spawned = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&files);
    if (!spawned) return result;
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    result.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::ifstream in(outFile);
    std::stringstream text;
    text << in.rdbuf();
    result.out = text.str();
    fs::remove(outFile);
    return result;
}

// The game seconds of a run, from the summary line it ends with: {"t": 12.345, ...}.
std::optional<double> GameSeconds(const std::string& out) {
    const auto at = out.rfind("{\"t\": ");
    if (at == std::string::npos) return std::nullopt;
    return std::stod(out.substr(at + 6));
}

// The levels a run won, from the same summary line.
int LevelsWon(const std::string& out) {
    const auto at = out.rfind("\"won\": ");
    return at == std::string::npos ? 0 : std::stoi(out.substr(at + 7));
}

std::vector<std::string> Autoplay(const fs::path& data, int levels) {
    return {"--headless",           "--seed", "1",          "--autoplay", "win", "--levels",
            std::to_string(levels), "--data", data.string()};
}

struct Played {
    bool ok = true;
    double gameSeconds = 0, wallSeconds = 0, cpuSeconds = 0, peakMb = 0;
    // A run counts only when the autopilot won every level it was given: a lost level is a
    // shorter, different run.
    void Add(const Outcome& o, int levels) {
        const auto t = GameSeconds(o.out);
        ok = ok && o.ok && t && LevelsWon(o.out) == levels;
        gameSeconds += t.value_or(0);
        wallSeconds += o.wallSeconds;
        cpuSeconds += o.cpuSeconds;
        peakMb = std::max(peakMb, o.peakMb);
    }
};

bool Ready(benchmark::State& state) {
    if (fs::exists(Binary())) return true;
    state.SkipWithError("build the tenfold target first");
    return false;
}

void Report(benchmark::State& state, const Played& played) {
    state.counters["game_seconds"] = played.gameSeconds;
    // Against the process's CPU time: on a shared machine the wall clock also counts the
    // waits for a core. The wall-clock factor is shown beside it.
    state.counters["times_real_time"] = played.gameSeconds / played.cpuSeconds;
    state.counters["times_real_time_wall"] = played.gameSeconds / played.wallSeconds;
    state.counters["target_times_real_time"] = TARGET_TIMES_REAL_TIME;
}

void AutoplayLevel1(benchmark::State& state) {
    if (!Ready(state)) return;
    Played played;
    for (auto _ : state) {
        const fs::path data = TempData();
        played.Add(Run(Autoplay(data, 1)), 1);
        fs::remove_all(data);
    }
    if (!played.ok) state.SkipWithError("the run failed");
    Report(state, played);
}
BENCHMARK(AutoplayLevel1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The ten-level cycle from a fresh start, won by the autopilot.
void AutoplayCycle(benchmark::State& state) {
    if (!Ready(state)) return;
    Played played;
    for (auto _ : state) {
        const fs::path data = TempData();
        played.Add(Run(Autoplay(data, CYCLE_LEVELS)), CYCLE_LEVELS);
        fs::remove_all(data);
    }
    if (!played.ok) state.SkipWithError("a run failed");
    Report(state, played);
    state.counters["peak_mb"] = played.peakMb;
    state.counters["target_peak_mb"] = TARGET_HEADLESS_MB;
}
BENCHMARK(AutoplayCycle)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// A virtual display of our own, gone with this object.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fds[2];
        if (pipe(fds) != 0) return;
        const std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args = {"Xvfb", "-displayfd",  fd,          "-screen",
                                         "0",    "800x1400x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&files, fds[0]);
        if (posix_spawnp(&pid_, "Xvfb", &files, nullptr, argv.data(), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&files);
        close(fds[1]);
        char number[16] = {};
        const ssize_t n = pid_ ? read(fds[0], number, sizeof number - 1) : 0;
        close(fds[0]);
        if (n > 0) display_.assign(1, ':').append(number, static_cast<std::size_t>(n - 1));
    }
    ~VirtualDisplay() {
        if (!pid_) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    const std::string& name() const { return display_; }

private:
    pid_t pid_ = 0;
    std::string display_;
};

void WindowRunMemory(benchmark::State& state) {
    if (!Ready(state)) return;
    VirtualDisplay display;
    if (display.name().empty()) {
        state.SkipWithError("no virtual display (Xvfb)");
        return;
    }
    double peakMb = 0;
    for (auto _ : state) {
        const fs::path data = TempData();
        // Five seconds of the start scene and level 1 in the window, drawn by Mesa.
        const Outcome o = Run({"--seed", "1", "--autoplay", "win", "--seconds", "5", "--data", data.string()},
                              {"DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy"});
        fs::remove_all(data);
        if (!o.ok) {
            state.SkipWithError("the window run failed");
            return;
        }
        peakMb = std::max(peakMb, o.peakMb);
    }
    state.counters["peak_mb"] = peakMb;
    state.counters["target_peak_mb"] = TARGET_WINDOW_MB;
}
BENCHMARK(WindowRunMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
