#pragma once
// The marbles screen: marbles left ("MARBLE: 4"), the score ("0/3"), the full-screen tap
// area, the hints and the aiming gauge. Each marble is aimed in two taps: the first fixes
// the direction, the second the strength and throws. A tap is taken only while the gauge
// waits for it; taps in the short gaps between the phases change nothing.
#include <any>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace tenfold {

class MarbleAxis;

class MarbleGameUI final : public engine::Component {
public:
    static constexpr float PHASE_GAP_SECONDS = 0.1f;

    enum class Phase { Waiting, Direction, ToForce, Force, Throwing };

    engine::Weak<engine::GameObject> tabToDirection;
    engine::Weak<engine::GameObject> tabToForce;
    engine::Weak<engine::ui::Button> tabButton;
    engine::Weak<MarbleAxis> marbleAxis;
    engine::Weak<engine::ui::Text> numberMarbleRemainingText;
    engine::Weak<engine::ui::Text> numberMarbleInHoleText;
    bool choosedDirection = false;
    bool choosedForce = false;
    float directionPercent = 0.0f;
    float forcePercent = 0.0f;

    void SetMarbleRemaining(int n);
    void SetMarbleInHole(const std::string& text);
    void HideUI();
    // The tap area was tapped.
    void OnTap();
    // "SpawnNewMarble".
    void OnSpawnNewMarble(const std::any& data);
    Phase phase() const { return phase_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ChooseDirection();
    void ChooseForce();
    void StartForce();
    void Throw();
    void ShowHints();
    void Unsubscribe();
    Phase phase_ = Phase::Waiting;
    bool subscribed_ = false;
};

} // namespace tenfold
