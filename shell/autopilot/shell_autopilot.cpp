#include "shell/autopilot/shell_autopilot.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/input/input_system.h"
#include "engine/ui/ui_query.h"
#include "shell/gamemanager.h"
#include "shell/ui_manager.h"

namespace tenfold {

const char* StageName(Stages stage) {
    switch (stage) {
    case Stages::green:
        return "green";
    case Stages::candy:
        return "candy";
    case Stages::pull:
        return "pull";
    case Stages::glass:
        return "glass";
    case Stages::bomb:
        return "bomb";
    case Stages::survival:
        return "survival";
    case Stages::jumping:
        return "jumping";
    case Stages::hideandseek:
        return "hideandseek";
    case Stages::marble:
        return "marble";
    case Stages::paper:
        return "paper";
    }
    return "unknown";
}

void ShellAutopilot::Engage(AutopilotGoal goal) {
    goal_ = goal;
    engaged_ = true;
    engine::Log::Info(std::string("autopilot: playing to ") + (goal == AutopilotGoal::Win ? "win" : "lose"));
}

bool ShellAutopilot::TapAndWait(std::string_view path) {
    if (!hands_.Tap(path)) return false;
    waitUntil_ = world_.clock.unscaledTime() + pause;
    return true;
}

void ShellAutopilot::Update() {
    if (!engaged_ || gaveUp()) return;
    UIManager* ui = UIManager::ins.Get();
    if (!ui) return; // the start and loading scenes play themselves
    const double now = world_.clock.unscaledTime();
    if (scene_ != ui) {
        scene_ = ui;
        level_.reset();
        played_ = false;
        rewardedTried_ = false;
        waitUntil_ = now + pause;
    }
    if (now < waitUntil_) return;
    if (HandlePopUps()) return;
    if (hands_.Sees("WinUI")) {
        if (!TakeRewarded("WinUI/StopSpin")) TapAndWait("WinUI/NextLevel");
        return;
    }
    if (hands_.Sees("LoseUI")) {
        if (!TakeRewarded("LoseUI/NextLevelAds")) TapAndWait("LoseUI/RetryLevel");
        return;
    }
    if (ui->resultDecided()) return; // the result screen is on its way
    if (!played_) {
        // The first map's opening hides the home screen's buttons for a moment; play waits.
        // No pause after this tap: a level may open with something to watch from its first frame.
        if (hands_.Sees("HomeUI") && hands_.Tap("TapToStartButton")) {
            played_ = true;
            playedAt_ = now;
        }
        return;
    }
    PlayLevel(*ui);
}

bool ShellAutopilot::TakeRewarded(std::string_view path) {
    if (!rewardedChoice) return false;
    // A tap under a full-screen ad is lost, and the ad's reward may still be on its way.
    if (world_.System<engine::input::InputSystem>().blocked()) return true;
    if (rewardedTried_) return false;
    // Both choices come alive together: when this one cannot be tapped, it is not offered.
    if (!TapAndWait(path)) return false;
    rewardedTried_ = true;
    engine::Log::Info("autopilot: took the rewarded choice " + std::string(path));
    return true;
}

bool ShellAutopilot::HandlePopUps() {
    if (hands_.Sees("PopUpRate")) {
        // OK closes it without rating; where OK waits for a choice, three stars come first.
        if (!TapAndWait("PopUpRate/OkButton")) TapAndWait("PopUpRate/Star3");
        return true;
    }
    if (hands_.Sees("PopUpComplete")) {
        TapAndWait("OnContinueButtonClick");
        return true;
    }
    if (hands_.Sees("PopUpWelcome")) return true; // it opens the next level itself
    if (hands_.Sees("PopUpDaily")) {
        if (!TapAndWait("PopUpDaily/claimButton")) TapAndWait("PopUpDaily/backButton");
        return true;
    }
    return false;
}

void ShellAutopilot::PlayLevel(UIManager&) {
    Gamemanager* manager = Gamemanager::ins.Get();
    if (!manager) return;
    if (!level_) {
        level_ = MakeAutopilot(manager->levels, goal_);
        if (!level_) {
            GiveUp(std::string("no strategy for the minigame ") + StageName(manager->levels));
            return;
        }
    }
    const double inLevel = world_.clock.unscaledTime() - playedAt_;
    if (inLevel > levelTimeout) {
        GiveUp(std::string("the ") + StageName(manager->levels) + " level was not decided in " +
               engine::text::Shortest(levelTimeout) + " s");
        return;
    }
    AutopilotContext context{world_, hands_, goal_, inLevel};
    level_->Tick(context);
}

void ShellAutopilot::GiveUp(std::string reason) {
    reason_ = std::move(reason);
    engine::Log::Error("autopilot: " + reason_ + "; giving up");
    world_.Quit();
}

} // namespace tenfold
