#include "app/run_command.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>

#include "app/autopilot_plugin.h"
#include "app/data_dir.h"
#include "app/game_session.h"
#include "app/script.h"
#include "app/window_run.h"
#include "engine/services/services_config.h"

namespace tenfold {

namespace {

// Past this a run could never end, and the clock's microseconds would overflow.
constexpr double MAX_SECONDS = 1e9;

// A number of seconds from 0 to MAX_SECONDS.
const CLI::Validator SECONDS(
    [](std::string& text) -> std::string {
        char* end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        if (end == text.c_str() || *end != '\0' || !std::isfinite(v) || v < 0 || v > MAX_SECONDS)
            return "must be a number of seconds from 0 to 1000000000";
        return {};
    },
    "SECONDS");

// Digits only, so "-4" is not read as a huge unsigned number.
CLI::Validator WholeNumber(std::uint64_t min, const char* problem) {
    return CLI::Validator(
        [min, problem](std::string& text) -> std::string {
            if (text.empty() || text.size() > 19 ||
                text.find_first_not_of("0123456789") != std::string::npos || std::stoull(text) < min)
                return problem;
            return {};
        },
        "N");
}

std::uint64_t SeedFromWallClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    std::seed_seq mix{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32)};
    std::uint32_t words[2];
    mix.generate(words, words + 2);
    // Kept below 2^53 so the summary line's number reads back exactly anywhere.
    return ((std::uint64_t(words[0]) << 32) | words[1]) & ((std::uint64_t(1) << 53) - 1);
}

int BadInput(const std::string& message) {
    std::cerr << "tenfold: " << message << '\n';
    return 2;
}

} // namespace

void RequireNamedFolder(CLI::Option& option) {
    option.check(CLI::Validator(
        [](std::string& text) -> std::string { return text.empty() ? "must name a folder" : std::string(); },
        "DIR"));
}

void AddRunOptions(CLI::App& app, RunOptions& o) {
    app.add_flag("--headless", o.headless, "No window, no sound device; as fast as the CPU allows");
    RequireNamedFolder(*app.add_option(
        "--data", o.data, "Data folder (default: $XDG_DATA_HOME/tenfold or ~/.local/share/tenfold)"));
    app.add_option_function<std::uint64_t>(
           "--seed", [&o](const std::uint64_t& v) { o.seed = v; },
           "Seed of the random generator (default: drawn)")
        ->check(WholeNumber(0, "must be a whole number, 0 or more"));
    app.add_option("--services", o.services, "How the simulated platform services behave (JSON)");
    app.add_option_function<double>(
           "--seconds", [&o](const double& v) { o.seconds = v; },
           "Stop after T seconds of unscaled game time")
        ->check(SECONDS);
    app.add_option_function<int>(
           "--levels", [&o](const int& v) { o.levels = v; }, "Stop once N levels have been decided")
        ->check(WholeNumber(1, "must be a whole number, 1 or more"));
    app.add_option_function<std::string>(
           "--autoplay",
           [&o](const std::string& v) {
               o.autoplay = v == "win"    ? AutoplayMode::Win
                            : v == "lose" ? AutoplayMode::Lose
                                          : AutoplayMode::Off;
           },
           "win, lose or off")
        ->check(CLI::IsMember({"win", "lose", "off"}));
    app.add_option("--script", o.script, "Scripted input, one timed command a line");
    app.add_flag("--realtime", o.realtime, "Headless, but paced to the wall clock");
    CLI::Option* screenshot =
        app.add_option("--screenshot", o.screenshot, "Window only: save the frame drawn at --at as PNG");
    CLI::Option* at = app.add_option_function<double>(
                             "--at", [&o](const double& v) { o.at = v; }, "When to take the --screenshot")
                          ->check(SECONDS);
    screenshot->needs(at);
    at->needs(screenshot);
    app.add_option_function<std::string>(
           "--size",
           [&o](const std::string& v) {
               const auto x = v.find('x');
               o.width = std::stoi(v.substr(0, x));
               o.height = std::stoi(v.substr(x + 1));
           },
           "Window size WxH in pixels (default 720x1280)")
        ->check(CLI::Validator(
            [](std::string& v) -> std::string {
                const auto x = v.find('x');
                auto dimension = [](const std::string& s) {
                    return !s.empty() && s.size() <= 5 &&
                           s.find_first_not_of("0123456789") == std::string::npos && std::stoi(s) >= 64;
                };
                if (x == std::string::npos || !dimension(v.substr(0, x)) || !dimension(v.substr(x + 1)))
                    return "must be WIDTHxHEIGHT in pixels, each 64 or more";
                return {};
            },
            "WxH"));
    app.add_option("--ui-dump", o.uiDump, "At the end of the run, write the UI tree as JSON lines");
}

int RunGame(const RunOptions& o) {
    SessionSettings settings;
    if (!o.services.empty()) {
        auto loaded = engine::services::LoadServicesConfig(o.services);
        if (!loaded.config) return BadInput("services file " + o.services + ": " + loaded.error);
        settings.services = std::move(*loaded.config);
    }
    if (!o.script.empty()) {
        auto loaded = LoadScript(o.script);
        if (!loaded.commands) return BadInput("script " + o.script + ": " + loaded.error);
        settings.script = std::move(*loaded.commands);
    }

    const bool window = !o.headless && DisplayAvailable();
    if (!o.headless && !window) std::cerr << "tenfold: no display; running headless\n";
    if (!o.screenshot.empty() && !window)
        std::cerr << "tenfold: --screenshot needs a window; a headless run takes none\n";

    settings.dataDir = ResolveDataDir(o.data);
    std::string whyNot;
    if (settings.dataDir.empty()) {
        std::cerr << "tenfold: no data folder: give --data DIR\n";
        return 1;
    }
    if (!EnsureDataDir(settings.dataDir, whyNot)) {
        std::cerr << "tenfold: cannot use the data folder " << settings.dataDir.string() << ": " << whyNot
                  << '\n';
        return 1;
    }
    if (o.seed) {
        settings.seed = *o.seed;
    } else {
        settings.seed = SeedFromWallClock();
        std::cerr << "tenfold: seed " << settings.seed << '\n';
    }
    settings.seconds = o.seconds;

    std::string error;
    auto session = GameSession::Open(std::move(settings), error);
    if (!session) {
        std::cerr << "tenfold: " << error << '\n';
        return 1;
    }
    InstallShellPlugin(*session, ShellOptionsFor(o, !window));
    if (window) {
        WindowRunOptions shown{o.width, o.height, o.screenshot, o.at.value_or(0.0)};
        if (!RunInWindow(*session, shown, error)) session->Fail(error);
    } else {
        session->RunHeadless(o.realtime);
    }
    session->End();
    std::cout << session->Summary().Json() << '\n';
    if (session->exitCode() != 0) std::cerr << "tenfold: " << session->failure() << '\n';
    return session->exitCode();
}

} // namespace tenfold
