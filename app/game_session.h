#pragma once
// One run of the game: the data folder with its settings store, log.txt and
// analytics.jsonl, the simulated services, the scenes, and the world stepped frame by
// frame with the script applied. A headless run steps at the target frame rate as fast as
// the CPU allows; a window replaces only the frame source by calling Frame() itself.
//
// Same seed, services file and script: the same log.txt and analytics.jsonl, to the byte.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/script.h"
#include "engine/scene/world.h"
#include "engine/services/platform_services.h"
#include "engine/store/settings_store.h"

namespace tenfold {

struct SessionSettings {
    std::filesystem::path dataDir;
    std::filesystem::path bakedNavigation; // the build's meshes for the game's own scenes; empty: none
    std::uint64_t seed = 0;
    engine::services::ServicesConfig services;
    std::vector<ScriptCommand> script;
    std::optional<double> seconds; // stop after this much unscaled time
    std::string openScene;         // by name, in place of the reached level; empty: that level
    // Replaces whatever the settings store holds before anything reads it (a replay).
    std::optional<std::vector<engine::StoreEntry>> storeAtStart;
};

// The closing line of a headless run.
struct RunSummary {
    double t = 0;
    std::string scene;
    int buildIndex = -1;
    std::string screen = "None"; // the MenuUI name shown last
    int won = 0, lost = 0;
    std::uint64_t seed = 0;

    // {"t": 12.345, "scene": "...", "buildIndex": 1, "screen": "None", "won": 0, "lost": 0, "seed": 7}
    std::string Json() const;
};

class GameSession;

// What other parts of the game plug into a run (an autopilot, a level counter, the UI
// dump); every hook is optional.
class SessionPlugin {
public:
    virtual ~SessionPlugin() = default;
    virtual void OnStart(GameSession&) {}
    virtual void BeforeFrame(GameSession&) {}
    // True ends the run after this frame.
    virtual bool Finished(const GameSession&) { return false; }
    virtual void Summarize(RunSummary&) {}
    virtual void OnEnd(GameSession&) {}
};

class GameSession {
public:
    // Nullptr and a one-line reason when the data folder, its files or the store cannot be
    // opened: a failure at run time.
    static std::unique_ptr<GameSession> Open(SessionSettings settings, std::string& error);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::World& world() { return *world_; }
    const engine::World& world() const { return *world_; }
    engine::services::PlatformServices& services() { return *services_; }
    engine::SettingsStore& store() { return *store_; }
    const SessionSettings& settings() const { return settings_; }
    // The settings store as the run found it, before the game read or wrote it.
    const std::vector<engine::StoreEntry>& storeFound() const { return storeFound_; }

    // Replaces where `tap`, `touch`, `joystick` and `key` go.
    void SetScriptInput(std::unique_ptr<ScriptInput> input) { input_ = std::move(input); }
    void AddPlugin(std::unique_ptr<SessionPlugin> plugin);

    // Applies the script lines that are due, then steps one frame of `seconds` (cut short
    // so a --seconds limit is met exactly). False once the run is over.
    bool Frame(double seconds);
    // Frames at the target frame rate until the run is over; with `realtime`, one frame
    // per frame time of the wall clock.
    void RunHeadless(bool realtime);

    // Ends the run after the current frame. A failure makes the exit status 1.
    void Stop();
    void Fail(std::string reason);
    bool finished() const { return finished_; }
    int exitCode() const { return failure_.empty() ? 0 : 1; }
    const std::string& failure() const { return failure_; }

    // Closes the run once: plugins' end hooks, the store flushed, files closed.
    void End();
    RunSummary Summary() const;

private:
    explicit GameSession(SessionSettings settings);
    bool Start(std::string& error);
    void RunScript();
    void Apply(const ScriptCommand& command);

    SessionSettings settings_;
    std::unique_ptr<engine::World> world_;
    engine::services::PlatformServices* services_ = nullptr;
    std::optional<engine::SettingsStore> store_;
    std::unique_ptr<ScriptInput> input_;
    std::vector<std::unique_ptr<SessionPlugin>> plugins_;
    std::vector<engine::StoreEntry> storeFound_;
    std::size_t nextLine_ = 0;
    bool started_ = false;
    bool finished_ = false;
    bool ended_ = false;
    std::string failure_;
};

} // namespace tenfold
