/*
 * Drives one run from opening its files to closing them. Start brings up the world, the log, the
 * store, the services and then the scenes, in that order. After that Frame is called over and
 * over: it applies the script lines that are due, lets the plugins act, steps the world and
 * decides whether the run is over. The script, the plugins, the time limit and failures all stop
 * the run through the same finished_ flag. End closes the run while the world still stands, and
 * the destructor then takes it down.
 */
#include "app/game_session.h"

#include "app/flush_store_on_pause.h"
#include "app/game_content.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>
#include <type_traits>
#include <variant>

#include "ads/native_prefs.h"
#include "audio/sound_recipes.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/input/input_system.h"
#include "engine/nav/navigation_system.h"
#include "engine/services/ad_boxes.h"
#include "engine/ui/screen_covers.h"
#include "shell/falling_body.h"
#include "shell/game_scenes.h"
#include "shell/opening_scene.h"
#include "shell/prefs.h"

namespace tenfold {

using engine::Log;

// The object is put together by hand so the keys keep this order and the time keeps three
// decimals. Only the texts go through the JSON library, for quoting and escaping; bytes that are
// not valid UTF-8 are replaced there instead of throwing.
std::string RunSummary::Json() const {
    auto text = [](const std::string& s) {
        return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    return "{\"t\": " + engine::text::FixedDecimals(t, 3) + ", \"scene\": " + text(scene) +
           ", \"buildIndex\": " + std::to_string(buildIndex) + ", \"screen\": " + text(screen) +
           ", \"won\": " + std::to_string(won) + ", \"lost\": " + std::to_string(lost) +
           ", \"seed\": " + std::to_string(seed) + "}";
}

GameSession::GameSession(SessionSettings settings) : settings_(std::move(settings)) {}

std::unique_ptr<GameSession> GameSession::Open(SessionSettings settings, std::string& error) {
    // The session is owned before Start runs, so a failed start is cleaned up by the destructor.
    // With started_ still false, End then does nothing, and no plugin hook runs on a half-built
    // session.
    std::unique_ptr<GameSession> session(new GameSession(std::move(settings)));
    if (!session->Start(error)) return nullptr;
    return session;
}

bool GameSession::Start(std::string& error) {
    const std::filesystem::path& dir = settings_.dataDir;
    world_ = std::make_unique<engine::World>(settings_.seed);
    engine::World* world = world_.get();
    ReserveFallingBodyLayer(*world); // before any collider: no scene sees its pairs sorted again
    if (!Log::OpenFile(dir / "log.txt")) {
        error = "cannot write " + (dir / "log.txt").string();
        return false;
    }
    Log::SetTimeSource([world] { return world->clock.unscaledTime(); });
    store_ = engine::SettingsStore::Open(dir / "settings.db");
    if (!store_) {
        error = "cannot open the settings store " + (dir / "settings.db").string();
        return false;
    }
    if (settings_.storeAtStart) {
        // Cleared first, so a key that is missing from the given entries does not survive from an
        // earlier run.
        store_->DeleteAll();
        for (const engine::StoreEntry& e : *settings_.storeAtStart)
            std::visit(
                [&](const auto& v) {
                    using V = std::decay_t<decltype(v)>;
                    // The branches are chosen at compile time, so each setter is only compiled for
                    // its own value type.
                    if constexpr (std::is_same_v<V, int>) store_->SetInt(e.key, v);
                    if constexpr (std::is_same_v<V, float>) store_->SetFloat(e.key, v);
                    if constexpr (std::is_same_v<V, std::string>) store_->SetString(e.key, v);
                },
                e.value);
    }
    // Taken after the replacement above, so for a run with storeAtStart this is the given content,
    // not what the file held before.
    storeFound_ = store_->Dump();
    // Prefs works through this raw pointer for the whole run. The store lives inside the session,
    // which is neither copied nor moved, so the address stays good until the destructor unbinds
    // it.
    Prefs::Bind(&*store_);

    // The services belong to the world, so this pointer is dead once world_ is reset. Whatever End
    // does with them has to come before that.
    services_ = &world_->System<engine::services::PlatformServices>();
    services_->Configure(settings_.services);
    if (!services_->analytics().OpenFile(dir / "analytics.jsonl")) {
        error = "cannot write " + (dir / "analytics.jsonl").string();
        return false;
    }
    // A full-screen ad covers the level: headless as in a window, no touch reaches it.
    engine::services::AdMediation* ads = &services_->ads();
    world_->System<engine::input::InputSystem>().SetBlocker([ads] { return ads->showing() > 0; });
    // Banner and MREC boxes lie over the UI: what they meet counts as covered.
    engine::services::PlatformServices* services = services_;
    world_->System<engine::ui::ScreenCovers>().source = [services](engine::Vector2 canvas) {
        std::vector<engine::ui::Rect> covers;
        for (const auto& box : engine::services::VisibleAdBoxes(services->ads(), services->device(), canvas))
            covers.push_back({box.left, box.bottom, box.width, box.height});
        return covers;
    };
    services_->device().android().InstallPreferencesClass(std::string(NativePrefs::API_CLASS));
    services_->device().android().UsePreferencesFile(dir / "android_prefs.json");
    engine::SettingsStore* store = &*store_;
    services_->consent().SetIosDefaultsWriter(
        [store](std::string_view key, std::string_view value) { store->SetString(key, value); });
    // A stand-by target for script input, so input_ is never null when the first lines are
    // applied. SetScriptInput puts another one in its place.
    input_ = std::make_unique<UnwiredScriptInput>();
    started_ = true;

    Log::Info("run: seed " + std::to_string(settings_.seed));
    RegisterSoundRecipes(*world_);
    // Levels opened again, in this run or a later one, skip their navigation mesh build; the
    // game's own scenes skip it from the first time on.
    engine::nav::NavMeshCache& navCache = world_->System<engine::nav::NavigationSystem>().cache;
    navCache.SetDirectory(dir / "navmesh");
    navCache.SetShippedDirectory(settings_.bakedNavigation);
    RegisterGameScenes(world_->scenes, TenfoldContent());
    // ProcessLoads below brings the start scene up within this function, so the scene to open, the
    // sound recipes, the mesh folders and the scene table are all set before it.
    world_->System<OpeningScene>().name = settings_.openScene;
    world_->scenes.LoadScene(START_SCENE_INDEX);
    world_->scenes.ProcessLoads(); // the start scene is up before the first frame
    engine::GameObject* flusher = world_->CreateObject("StoreFlush");
    flusher->AddComponent<FlushStoreOnPause>();
    // Without this the object would go away with the scene it was made in, and later pauses would
    // no longer flush the store.
    world_->DontDestroyOnLoad(flusher);
    return true;
}

GameSession::~GameSession() {
    // Runs while the world and the services are alive, since the plugins' end hooks get the whole
    // session. After an explicit End it does nothing.
    End();
    // The world goes first: its components may still read the store while they close.
    world_.reset();
    // Also after a start that failed half way: no binding may outlive the store.
    if (store_ && Prefs::bound() == &*store_) Prefs::Bind(nullptr);
    Log::SetTimeSource(nullptr);
    Log::CloseFile();
}

void GameSession::AddPlugin(std::unique_ptr<SessionPlugin> plugin) {
    plugins_.push_back(std::move(plugin));
    // OnStart runs at once, with the plugin already in the list and the start scene already up.
    plugins_.back()->OnStart(*this);
}

void GameSession::Stop() {
    finished_ = true;
}

void GameSession::Fail(std::string reason) {
    // The first reason wins, because later failures often follow from it. The text must not be
    // empty: exitCode tells a failed run by it.
    if (failure_.empty()) failure_ = std::move(reason);
    Log::Error("run: " + failure_);
    finished_ = true;
}

bool GameSession::Frame(double seconds) {
    if (finished_) return false;
    const engine::Clock& clock = world_->clock;
    RunScript();
    // A quit line in the script ends the run before the world steps again.
    if (finished_) return false;
    engine::Micros dt = engine::ToMicros(seconds);
    // Cuts the last frame to what is left of the limit. With a limit of 1 s, the clock at 0.99 s
    // and a frame of 0.02 s, only 0.01 s is stepped. A limit of 0 leaves nothing to step, and the
    // test further down then ends the run.
    if (settings_.seconds) dt = std::min(dt, engine::ToMicros(*settings_.seconds) - clock.unscaledTimeUs());
    if (dt > 0) {
        for (auto& p : plugins_) p->BeforeFrame(*this);
        world_->Step(engine::ToSeconds(dt));
    }
    // Each plugin is asked even when an earlier one has already ended the run, so they all see the
    // last frame.
    for (auto& p : plugins_)
        if (p->Finished(*this)) finished_ = true;
    if (world_->isQuitting()) finished_ = true;
    if (settings_.seconds && clock.unscaledTimeUs() >= engine::ToMicros(*settings_.seconds)) finished_ = true;
    return !finished_;
}

void GameSession::RunHeadless(bool realtime) {
    using Steady = std::chrono::steady_clock;
    const auto begin = Steady::now();
    while (Frame(world_->clock.FrameSeconds())) {
        if (!realtime) continue;
        // The due time is counted from the start of the run, not from the last frame, so small
        // delays do not add up. After three frames of 20 ms the loop waits until 60 ms past the
        // start; if a frame took too long, the next ones run without a wait until the clock is
        // caught up.
        const auto due = begin + std::chrono::microseconds(world_->clock.unscaledTimeUs());
        std::this_thread::sleep_until(due);
    }
}

void GameSession::RunScript() {
    const double now = world_->clock.unscaledTime();
    // Lines are taken in list order and the loop stops at the first one not yet due, so the script
    // has to be sorted by time. The small margin lets a line run on its own frame when the clock
    // falls short by a rounding error in the double.
    while (nextLine_ < settings_.script.size() && settings_.script[nextLine_].time <= now + 1e-9) {
        // The index moves on before the line is applied, so each line runs once, even when it ends
        // the run.
        Apply(settings_.script[nextLine_++]);
        if (finished_) return;
    }
}

void GameSession::Apply(const ScriptCommand& c) {
    engine::services::Device& device = services_->device();
    switch (c.kind) {
    case ScriptCommandKind::Tap:
        // A tap that hits nothing is logged with its script line, and the run goes on.
        if (!input_->Tap(c.target))
            Log::Error("script line " + std::to_string(c.line) +
                       ": nothing visible and interactable to tap: " + engine::text::Quoted(c.text));
        break;
    case ScriptCommandKind::Joystick:
        input_->Joystick(c.values.x, c.values.y);
        break;
    case ScriptCommandKind::TouchDown:
        input_->Touch(ScriptTouch::Down, c.values);
        break;
    case ScriptCommandKind::TouchMove:
        input_->Touch(ScriptTouch::Move, c.values);
        break;
    case ScriptCommandKind::TouchUp:
        input_->Touch(ScriptTouch::Up, c.values);
        break;
    case ScriptCommandKind::Key:
        input_->Key(c.target);
        break;
    case ScriptCommandKind::Pause:
        device.Pause();
        break;
    case ScriptCommandKind::Resume:
        device.Resume();
        break;
    case ScriptCommandKind::Quit:
        Log::Info("run: quit by the script");
        world_->Quit();
        // Set here as well as in the world, so RunScript applies no further line of the same
        // moment.
        finished_ = true;
        break;
    }
}

void GameSession::End() {
    if (ended_ || !started_) return;
    ended_ = true;
    finished_ = true;
    for (auto& p : plugins_) p->OnEnd(*this);
    // Comes after the end hooks, so what a plugin stores in OnEnd is flushed too.
    if (store_) store_->Flush();
    services_->analytics().CloseFile();
    // Lost writes are a failed run, however well the game itself went.
    std::string lost;
    if (const int n = store_ ? store_->failedWrites() : 0; n > 0)
        lost = std::to_string(n) + " writes to the settings store failed";
    if (const int n = services_->analytics().failedWrites(); n > 0)
        lost += (lost.empty() ? "" : "; ") + std::to_string(n) + " analytics events were not written";
    // The log is still open here, as only the destructor closes it. Two lost store writes and
    // three lost events read "2 writes to the settings store failed; 3 analytics events were not
    // written (is the disk full?)".
    if (!lost.empty()) Fail(lost + " (is the disk full?)");
}

RunSummary GameSession::Summary() const {
    RunSummary s;
    s.t = world_->clock.unscaledTime();
    if (const engine::Scene* scene = world_->scenes.activeScene()) {
        s.scene = scene->name();
        s.buildIndex = scene->buildIndex();
    }
    s.seed = settings_.seed;
    // The plugins come last and in the order they were added, so they can fill in or overwrite any
    // field. The world is needed above, but End leaves it standing, so a summary can be taken
    // after the run is closed.
    for (auto& p : plugins_) p->Summarize(s);
    return s;
}

} // namespace tenfold
