#pragma once
// The autopilot of the shell: it plays the screens as a player would. On the home screen it
// taps play; during the level it hands over to the minigame's registered strategy; on a
// result it takes the plain choice (the 100 coins, or retry); it closes the pop-ups. A level
// whose minigame has no strategy is not pretended: the autopilot gives up, says so in the
// log, and the run fails.
//
//   auto& pilot = world.System<ShellAutopilot>();
//   pilot.Engage(AutopilotGoal::Win);
#include <memory>
#include <string>

#include "engine/scene/world.h"
#include "shell/autopilot/level_autopilot.h"
#include "shell/autopilot/player_hands.h"

namespace tenfold {

class UIManager;

class ShellAutopilot final : public engine::WorldSystem {
public:
    explicit ShellAutopilot(engine::World& world) : world_(world), hands_(world) {}

    // Unscaled seconds it waits after each tap, and on a new screen before its first one.
    double pause = 0.5;
    // A level still undecided this long after the tap on play fails the run rather than
    // leaving it to run for ever.
    double levelTimeout = 600.0;
    // Test runs set this to take the rewarded choice of a result screen instead (the
    // multiplier ad, the skip ad), once a screen; when the ad settles nothing, the plain
    // choice follows. The command line keeps the plain choice.
    bool rewardedChoice = false;

    void Engage(AutopilotGoal goal);
    bool engaged() const { return engaged_; }
    bool gaveUp() const { return !reason_.empty(); }
    const std::string& reason() const { return reason_; }

    void Update() override;

private:
    bool TapAndWait(std::string_view path);
    bool HandlePopUps();
    // True while the rewarded choice is being taken or waited on.
    bool TakeRewarded(std::string_view path);
    void PlayLevel(UIManager& ui);
    void GiveUp(std::string reason);

    engine::World& world_;
    PlayerHands hands_;
    AutopilotGoal goal_ = AutopilotGoal::Win;
    bool engaged_ = false;
    engine::Weak<UIManager> scene_; // the switcher of the scene being played
    std::unique_ptr<LevelAutopilot> level_;
    bool played_ = false;
    bool rewardedTried_ = false; // on this scene's result screen
    double playedAt_ = 0;
    double waitUntil_ = 0;
    std::string reason_;
};

// The minigame's name as written in Stages ("green", "glass", ...).
const char* StageName(Stages stage);

} // namespace tenfold
