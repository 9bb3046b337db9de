#pragma once
// How the autopilot plays marbles, with two taps on the tap area per throw and nothing
// else. It picks a spot on the board (to win, the open hole holding the fewest marbles;
// to lose, a far corner away from every hole), taps when the swinging needle will point
// there, then reads the dotted preview to learn how far the bar throws and taps when the
// bar will reach the length that lands the marble on the spot.
#include <optional>

#include "engine/core/math.h"
#include "shell/autopilot/level_autopilot.h"

namespace tenfold {

class MarbleAxis;
class MarbleTrajectory;

class MarbleAutopilot final : public LevelAutopilot {
public:
    // What a player learns from the first throws: the needle's full swing of 20 degrees
    // sends the marble 21 degrees the other way round the vertical.
    static constexpr float NEEDLE_DEGREES = 20.0f;
    static constexpr float THROW_DEGREES = 21.0f;

    explicit MarbleAutopilot(AutopilotGoal goal) : goal_(goal) {}
    void Tick(AutopilotContext& context) override;

private:
    void AimDirection(AutopilotContext& c, MarbleAxis& gauge);
    void AimStrength(AutopilotContext& c, MarbleAxis& gauge, MarbleTrajectory& preview);
    std::optional<engine::Vector3> PickSpot(engine::World& world);
    std::optional<float> LandingDistance(MarbleTrajectory& preview) const;
    void Forget();

    AutopilotGoal goal_;
    std::optional<engine::Vector3> spot_; // where this throw should land
    engine::Vector3 release_;             // the thrower's hand
    std::optional<float> lastNeedle_;
    std::optional<float> lastBar_;
    std::optional<float> distancePerLength_; // landing metres per unit of bar, from the dots
    bool tappedDirection_ = false;
    bool tappedStrength_ = false;
    int throws_ = 0;
};

} // namespace tenfold
