#pragma once
// Level scenes with the shell and the boosters in them, and a listener that records what
// the "Booster" topic carried.
#include <vector>

#include "boosters/booster_name.h"
#include "boosters/booster_scene.h"
#include "framework/observer.h"
#include "tests/shell/shell_fixture.h"

namespace tenfold {

class BoosterListener final : public engine::Component {
public:
    std::vector<BoosterName> heard;

protected:
    void Awake() override {
        Observer::Instance().AddObserver(ObserverKey::Booster, this, &BoosterListener::On);
    }
    void OnDestroy() override {
        Observer::Instance().RemoveObserver(ObserverKey::Booster, this, &BoosterListener::On);
    }

private:
    void On(const std::any& data) {
        if (auto booster = BoosterFromPayload(data)) heard.push_back(*booster);
    }
};

struct BoosterWorld : ShellWorld {
    BoosterWorld() {
        extra = [](ShellScene& built) { InstallBoosters(built); };
    }
    // Opens the level scene and lets the home screen build its offer.
    BoosterListener* OpenLevel(int buildIndex) {
        Open(buildIndex);
        world.Frame();
        auto* listener = world.CreateObject("BoosterListener")->AddComponent<BoosterListener>();
        return listener;
    }
    // From the tap on play to the end of the countdown.
    void Play() {
        Tap("TapToStartButton");
        world.Step(4.1);
    }
};

} // namespace tenfold
