/*
 * Lets a session run without a person: script lines become touches, and an autopilot can play the
 * levels. ShellOptionsFor turns the run options into shell options, and InstallShellPlugin hands
 * them to a ShellPlugin. Its OnStart must run before the other hooks, because it sets the tally
 * and pilot pointers they use without a null check. Finished then decides when to stop, Summarize
 * copies the results, and OnEnd turns problems into a failed session.
 */
#include "app/autopilot_plugin.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/ui/ui_dump.h"
#include "shell/autopilot/player_hands.h"
#include "shell/autopilot/shell_autopilot.h"
#include "shell/run_tally.h"

namespace tenfold {

namespace {

// Script lines as a player's hands.
class UIScriptInput final : public ScriptInput {
public:
    explicit UIScriptInput(engine::World& world) : hands_(world) {}
    bool Tap(std::string_view path) override { return hands_.Tap(path); }
    void Touch(ScriptTouch phase, engine::Vector2 point) override {
        switch (phase) {
        case ScriptTouch::Down:
            hands_.TouchDown(point);
            break;
        case ScriptTouch::Move:
            hands_.TouchMove(point);
            break;
        case ScriptTouch::Up:
            // "touch up" without a point lifts the finger where it is.
            if (point == engine::Vector2{})
                hands_.TouchUp();
            else
                hands_.TouchUp(point);
            break;
        }
    }
    void Joystick(float x, float y) override { hands_.Joystick(x, y); }
    void Key(std::string_view key) override { hands_.Key(key); }

private:
    PlayerHands hands_;
};

class ShellPlugin final : public SessionPlugin {
public:
    explicit ShellPlugin(ShellRunOptions options) : options_(std::move(options)) {}

    void OnStart(GameSession& session) override {
        engine::World& world = session.world();
        session.SetScriptInput(std::make_unique<UIScriptInput>(world));
        tally_ = &world.System<RunTally>(); // from the start, so it sees every scene load
        pilot_ = &world.System<ShellAutopilot>();
        // Set before Engage, so the pilot already knows the choice when it starts to play.
        pilot_->rewardedChoice = options_.rewardedChoice;
        if (options_.autoplay) pilot_->Engage(*options_.autoplay);
    }
    bool Finished(const GameSession&) override {
        // Giving up ends the session even without a level target; OnEnd later turns it into a
        // failure with the pilot's reason.
        if (pilot_->gaveUp()) return true;
        // With a target of 3, the session goes on at 2 decided levels and stops at 3 or more. With
        // no target this is always false.
        return options_.levels && tally_->levelsDecided() >= *options_.levels;
    }
    void Summarize(RunSummary& summary) override {
        summary.screen = std::string(ToString(tally_->lastScreen()));
        summary.won = tally_->won();
        summary.lost = tally_->lost();
    }
    void OnEnd(GameSession& session) override {
        // An empty path means no dump was asked for. The pilot check below runs whether or not the
        // dump worked.
        if (!options_.uiDump.empty() && !engine::ui::WriteUIDump(session.world(), options_.uiDump))
            session.Fail("cannot write the UI dump " + options_.uiDump);
        if (pilot_->gaveUp()) session.Fail("autopilot: " + pilot_->reason());
    }

private:
    ShellRunOptions options_;
    // Both point at systems owned by the world and are null until OnStart.
    RunTally* tally_ = nullptr;
    ShellAutopilot* pilot_ = nullptr;
};

} // namespace

ShellRunOptions ShellOptionsFor(const RunOptions& o, bool headless) {
    ShellRunOptions shell;
    switch (o.autoplay) {
    case AutoplayMode::Win:
        shell.autoplay = AutopilotGoal::Win;
        break;
    case AutoplayMode::Lose:
        shell.autoplay = AutopilotGoal::Lose;
        break;
    case AutoplayMode::Off:
        break;
    case AutoplayMode::Unset:
        // With no mode given, a headless run without a script would have nothing to play it, so
        // the pilot plays to win. A script, or a run that is not headless, leaves it off.
        if (headless && o.script.empty()) shell.autoplay = AutopilotGoal::Win;
        break;
    }
    // rewardedChoice is not derived from the run options and keeps its default; a caller who wants
    // another sets it on the result before installing the plugin.
    shell.levels = o.levels;
    shell.uiDump = o.uiDump;
    return shell;
}

void InstallShellPlugin(GameSession& session, const ShellRunOptions& options) {
    // The plugin stores its own copy, so the caller's options need not outlive this call.
    session.AddPlugin(std::make_unique<ShellPlugin>(options));
}

} // namespace tenfold
