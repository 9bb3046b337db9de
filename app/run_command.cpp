/*
 * Turns the command line into one run of the game and its exit status. AddRunOptions ties the
 * options to the fields of RunOptions and checks their text; RunGame then works on a copy of those
 * fields. A replay is applied first, as it overwrites choices that the later steps read. Those
 * steps fill SessionSettings, which must be complete before the session opens, because opening
 * moves it away. After that the recorder or the player is attached, the shell plugin is installed,
 * and the session runs in a window or headless, ending with a JSON summary on standard output.
 */
#include "app/run_command.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "app/autopilot_plugin.h"
#include "app/data_dir.h"
#include "app/game_content.h"
#include "app/game_session.h"
#include "app/replay.h"
#include "app/replay_run.h"
#include "app/script.h"
#include "app/window_run.h"
#include "engine/services/services_config.h"
#include "shell/minigame.h"
#include "shell/practice.h"

namespace tenfold {

namespace {

// Past this a run could never end, and the clock's microseconds would overflow.
constexpr double MAX_SECONDS = 1e9;

// A number of seconds from 0 to MAX_SECONDS.
const CLI::Validator SECONDS(
    [](std::string& text) -> std::string {
        char* end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        // The first test catches text with no number at its start, the second catches text left
        // over, as in "5s". strtod also accepts "inf" and "nan", which isfinite turns away.
        if (end == text.c_str() || *end != '\0' || !std::isfinite(v) || v < 0 || v > MAX_SECONDS)
            return "must be a number of seconds from 0 to 1000000000";
        return {};
    },
    "SECONDS");

// Digits only, so "-4" is not read as a huge unsigned number.
CLI::Validator WholeNumber(std::uint64_t min, const char* problem) {
    // Keeps the pointer `problem`, not a copy, so pass a string literal or text that outlives the
    // option.
    return CLI::Validator(
        [min, problem](std::string& text) -> std::string {
            // The tests run left to right, so std::stoull sees only 1 to 19 digits and cannot
            // throw: the largest, 9999999999999999999, still fits in 64 unsigned bits.
            if (text.empty() || text.size() > 19 ||
                text.find_first_not_of("0123456789") != std::string::npos || std::stoull(text) < min)
                return problem;
            return {};
        },
        "N");
}

std::uint64_t SeedFromWallClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    // seed_seq takes 32-bit words, so the clock's count goes in as its low and high halves;
    // generate then spreads both over the two words of the seed.
    std::seed_seq mix{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32)};
    std::uint32_t words[2];
    mix.generate(words, words + 2);
    // Kept below 2^53 so the summary line's number reads back exactly anywhere.
    return ((std::uint64_t(words[0]) << 32) | words[1]) & ((std::uint64_t(1) << 53) - 1);
}

// The scenes a run may open by name: the game chooser and the practice scenes of the
// minigames in the build.
std::vector<std::string> ScenesByName(const GameContent& content) {
    std::vector<std::string> names{CHOOSE_GAME_SCENE};
    for (const Minigame& game : content.minigames)
        if (const char* practice = PracticeSceneName(game.stage)) names.emplace_back(practice);
    return names;
}

bool OpenableByName(const GameContent& content, const std::string& name) {
    const auto names = ScenesByName(content);
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string OpenableNames(const GameContent& content) {
    std::string out;
    for (const std::string& name : ScenesByName(content)) out += (out.empty() ? "\"" : ", \"") + name + "\"";
    return out;
}

// Returns the file's bytes unchanged, since binary mode does no line-end conversion. An empty file
// and one that cannot be opened both give an empty string.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Takes the run's choices from the replay; the problem, or empty.
std::string ApplyReplay(const Replay& replay, RunOptions& o, SessionSettings& settings) {
    // These overwrite whatever the command line gave, an absent value included: a replay without a
    // level limit clears one, and its scene takes the place of --scene.
    o.seed = replay.seed;
    o.levels = replay.levels;
    o.seconds = replay.seconds;
    o.scene = replay.scene;
    o.services.clear();
    o.script.clear();
    // "off" and "unset" both become Off, so a replay does not fall back to the choice made for
    // Unset.
    o.autoplay = replay.autoplay == "win"    ? AutoplayMode::Win
                 : replay.autoplay == "lose" ? AutoplayMode::Lose
                                             : AutoplayMode::Off;
    if (!replay.services.empty()) {
        auto parsed = engine::services::ParseServicesConfig(replay.services);
        if (!parsed.config) return "its services: " + parsed.error;
        settings.services = std::move(*parsed.config);
    }
    // Must follow the services above: assigning a parsed config replaces the whole struct, and
    // with it a local time set earlier.
    settings.services.localTime = replay.localTime;
    if (!replay.script.empty()) {
        auto parsed = ParseScript(replay.script);
        if (!parsed.commands) return "its script: " + parsed.error;
        settings.script = std::move(*parsed.commands);
    }
    settings.storeAtStart = replay.store;
    return {};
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

// The callbacks keep a reference to `o`, so it must live until the parse is over. CLI11 runs a
// callback only when its option was given, and after its check has passed; an option left out
// keeps the field's default, which is how RunGame tells an absent --seed from --seed 0.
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
               // std::stoi cannot throw here, as the check below has run first. For "720x1280" `x`
               // is 3, giving 720 and 1280.
               o.width = std::stoi(v.substr(0, x));
               o.height = std::stoi(v.substr(x + 1));
           },
           "Window size WxH in pixels (default 720x1280)")
        ->check(CLI::Validator(
            [](std::string& v) -> std::string {
                const auto x = v.find('x');
                auto dimension = [](const std::string& s) {
                    // At most five digits keep std::stoi within int, and the digit test refuses a
                    // second "x": in "64x64x64" the height would be "64x64".
                    return !s.empty() && s.size() <= 5 &&
                           s.find_first_not_of("0123456789") == std::string::npos && std::stoi(s) >= 64;
                };
                if (x == std::string::npos || !dimension(v.substr(0, x)) || !dimension(v.substr(x + 1)))
                    return "must be WIDTHxHEIGHT in pixels, each 64 or more";
                return {};
            },
            "WxH"));
    app.add_option("--ui-dump", o.uiDump, "At the end of the run, write the UI tree as JSON lines");
    CLI::Option* record =
        app.add_option("--record", o.record, "Write everything that decides the run into FILE");
    CLI::Option* replay =
        app.add_option("--replay", o.replay, "Play a recorded run again (same log and analytics)");
    record->excludes(replay);
    // A replay brings its own choices; mixing others in would not replay the run.
    for (const char* own : {"--seed", "--services", "--seconds", "--levels", "--autoplay", "--script"})
        replay->excludes(own);
    app.add_option("--scene", o.scene,
                   "Open this scene by name after start-up in place of the reached level: "
                   "\"ChooseGameScene\" or one of its practice scenes (\"Marble Game\", ...)");
}

int RunGame(const RunOptions& given) {
    RunOptions o = given;
    SessionSettings settings;
    std::optional<Replay> replay;
    if (!o.replay.empty()) {
        auto loaded = LoadReplay(o.replay);
        if (!loaded.replay) return BadInput("replay " + o.replay + ": " + loaded.error);
        if (loaded.replay->version != TENFOLD_VERSION)
            return BadInput("replay " + o.replay + " was recorded by version " + loaded.replay->version +
                            "; this is version " + TENFOLD_VERSION + ", which does not play it");
        replay = std::move(loaded.replay);
        if (std::string why = ApplyReplay(*replay, o, settings); !why.empty())
            return BadInput("replay " + o.replay + ": " + why);
    }
    std::string servicesText, scriptText;
    if (!o.services.empty()) {
        auto loaded = engine::services::LoadServicesConfig(o.services);
        if (!loaded.config) return BadInput("services file " + o.services + ": " + loaded.error);
        settings.services = std::move(*loaded.config);
        // The text is kept beside the parsed config, because a recording stores the file's content
        // and not its path, so it can be replayed where the file is absent.
        servicesText = FileText(o.services);
    }
    if (!o.script.empty()) {
        auto loaded = LoadScript(o.script);
        if (!loaded.commands) return BadInput("script " + o.script + ": " + loaded.error);
        settings.script = std::move(*loaded.commands);
        scriptText = FileText(o.script);
    }

    // Checked after the replay is applied, so a recorded scene that this build cannot open is
    // refused too. An empty name means none was asked for.
    if (!o.scene.empty() && !OpenableByName(TenfoldContent(), o.scene))
        return BadInput("--scene: no scene \"" + o.scene + "\" in this build; it opens " +
                        OpenableNames(TenfoldContent()));
    settings.openScene = o.scene;

    const bool window = !o.headless && DisplayAvailable();
    if (!o.headless && !window) std::cerr << "tenfold: no display; running headless\n";
    if (!o.screenshot.empty() && !window)
        std::cerr << "tenfold: --screenshot needs a window; a headless run takes none\n";

    settings.dataDir = ResolveDataDir(o.data);
    settings.bakedNavigation = BakedNavigationDir();
    // A replay never writes over the player's own store unless it is given a folder.
    if (replay && o.data.empty() && !settings.dataDir.empty()) settings.dataDir /= "replay";
    std::string whyNot;
    // The replay step above leaves an empty path empty: appending to it would give the relative
    // folder "replay" and pass this test.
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
        // A replay does not get here, as ApplyReplay has set its seed. The drawn seed is printed
        // so the run can be repeated with --seed.
        settings.seed = SeedFromWallClock();
        std::cerr << "tenfold: seed " << settings.seed << '\n';
    }
    settings.seconds = o.seconds;

    const std::filesystem::path androidPrefs = settings.dataDir / "android_prefs.json";
    if (replay) {
        std::error_code ec;
        // Done before the session opens, so the run finds the preferences the recording found.
        // Without recorded text the file is removed, as one left by an earlier replay could change
        // the run; the error code keeps a failed removal from throwing.
        if (replay->androidPrefs) {
            std::ofstream(androidPrefs, std::ios::binary | std::ios::trunc) << *replay->androidPrefs;
        } else {
            std::filesystem::remove(androidPrefs, ec);
        }
    }
    Replay header;
    if (!o.record.empty()) {
        header.version = TENFOLD_VERSION;
        // The seed in use, drawn or given, read before `settings` is moved into the session.
        header.seed = settings.seed;
        header.services = servicesText;
        // An existing but empty file is recorded as empty text, which differs from no file:
        // replaying the first writes an empty file, the second removes it.
        if (std::error_code ec; std::filesystem::exists(androidPrefs, ec))
            header.androidPrefs = FileText(androidPrefs);
        header.levels = o.levels;
        header.seconds = o.seconds;
        header.scene = o.scene;
        header.script = scriptText;
    }

    std::string error;
    auto session = GameSession::Open(std::move(settings), error);
    if (!session) {
        std::cerr << "tenfold: " << error << '\n';
        return 1;
    }
    const ShellRunOptions shell = ShellOptionsFor(o, !window);
    if (!o.record.empty()) {
        // The autopilot as resolved: a replay elsewhere must not guess it from the display.
        header.autoplay = !shell.autoplay ? "off" : *shell.autoplay == AutopilotGoal::Win ? "win" : "lose";
        if (!RecordRun(*session, o.record, std::move(header), error)) {
            std::cerr << "tenfold: " << error << '\n';
            return 1;
        }
    }
    if (replay) PlayReplay(*session, std::move(*replay));
    InstallShellPlugin(*session, shell);
    if (window) {
        WindowRunOptions shown{o.width, o.height, o.screenshot, o.at.value_or(0.0)};
        // A window that fails marks the session as failed but does not return, so the run is still
        // ended and its summary printed.
        if (!RunInWindow(*session, shown, error)) session->Fail(error);
    } else {
        session->RunHeadless(o.realtime);
    }
    session->End();
    std::cout << session->Summary().Json() << '\n';
    // Read after End, since a failure can still be noted as the run closes, as when
    // Recorder::OnEnd finds the replay file incomplete.
    if (session->exitCode() != 0) std::cerr << "tenfold: " << session->failure() << '\n';
    return session->exitCode();
}

} // namespace tenfold
