#pragma once
// Level scenes with the shell and the rewards in them, a player body to dress, and the
// shortcuts the reward tests share.
#include "engine/visual/renderer.h"
#include "rewards/reward_scene.h"
#include "shell/gamemanager.h"
#include "tests/shell/shell_fixture.h"

namespace tenfold {

// The services' local time is 2026-03-05 10:00.
inline constexpr const char* EARLIER_TODAY = "2026-03-05 08:00";
inline constexpr const char* YESTERDAY = "2026-03-04 21:30";

struct RewardWorld : ShellWorld {
    engine::Weak<engine::visual::SkinnedMeshRenderer> body; // the player of the scene built last

    explicit RewardWorld(const engine::services::ServicesConfig& config = ShellServices())
        : ShellWorld(config) {
        extra = [this](ShellScene& built) {
            InstallRewards(built);
            auto* player = built.canvas->scene()->CreateObject("Player");
            body = player->AddComponent<engine::visual::SkinnedMeshRenderer>();
            built.gamemanager->skinnedMesh = body;
        };
    }
    // Taps `button`, which asks for a rewarded ad, once one is loaded, and sees the ad through.
    bool TapForAd(std::string_view button) {
        world.StepUntil([] { return ManagerAds::ins && ManagerAds::ins->IsRewardedAdReady(); }, 10);
        const bool found = Tap(button);
        world.Step(2.5);
        return found;
    }
    // Opens a level scene and lets its components start.
    void OpenLevel(int buildIndex) {
        Open(buildIndex);
        world.Frame();
    }
    // Opens a level on its home screen: today's reward has been taken already.
    void OpenHome(int buildIndex = 1) {
        Prefs::SetSAVETIMEDAILY(EARLIER_TODAY);
        OpenLevel(buildIndex);
    }
};

} // namespace tenfold
