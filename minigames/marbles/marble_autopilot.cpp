/*
 * Plays a level by watching the gauge and tapping at the right frame. Tick runs once a frame and
 * follows the two hints on screen: during the first AimDirection picks a spot and times the
 * needle, during the second AimStrength measures the preview and times the bar. Both predict the
 * next frame from the last two readings, so those readings are dropped whenever the gauge is out
 * of use. The chosen spot and the hand's position carry over from the first tap to the second.
 */
#include "minigames/marbles/marble_autopilot.h"

#include <cmath>
#include <limits>

#include "engine/scene/world.h"
#include "engine/ui/ui_query.h"
#include "minigames/marbles/marble.h"
#include "minigames/marbles/marble_axis.h"
#include "minigames/marbles/marble_build.h"
#include "minigames/marbles/marble_hole.h"
#include "minigames/marbles/marble_trajectory.h"
#include "shell/gamemanager.h"

namespace tenfold {

using engine::Vector3;
using namespace marbles;

static constexpr const char* TAP_AREA = "marbleGameUI/tabButton";
static constexpr const char* AIM_HINT = "marbleGameUI/tabToDirection";
static constexpr const char* POWER_HINT = "marbleGameUI/tabToForce";
// A throw that should miss aims at a back corner, clear of the holes and the rails.
static constexpr Vector3 WIDE_SPOTS[2] = {{-BOARD_HALF_WIDTH + 0.3f, 0, BOARD_FAR_Z - 0.4f},
                                          {BOARD_HALF_WIDTH - 0.3f, 0, BOARD_FAR_Z - 0.4f}};

// Tap now when the value, moving as it did since the last frame, reaches the goal in the
// frame the tap lands in.
static bool DueNow(float now, std::optional<float> last, float goal, float tolerance) {
    // Without an earlier reading there is no speed to predict from, so the first frame of a swing
    // never taps.
    if (!last) return false;
    const float step = now - *last;
    const float next = now + step;
    // Half a step either way is enough for a steadily moving value not to skip the goal between
    // frames. With readings of 8 and then 10 the next is 12, so a goal of 12.5 is due, being
    // within 1. The tolerance takes over when the value hardly moves.
    return std::abs(next - goal) <= std::max(std::abs(step) / 2, tolerance);
}

// The learned bar ratio and the throw count are kept on purpose: the ratio serves later throws,
// and the count alternates the corners.
void MarbleAutopilot::Forget() {
    spot_.reset();
    lastNeedle_.reset();
    lastBar_.reset();
    tappedDirection_ = tappedStrength_ = false;
}

void MarbleAutopilot::Tick(AutopilotContext& c) {
    const Gamemanager* manager = Gamemanager::ins.Get();
    if (!manager || !manager->startLevel || manager->gameOver) return;
    MarbleAxis* gauge = c.world.FindObjectOfType<MarbleAxis>();
    const bool aiming = c.hands.Sees(AIM_HINT);
    const bool powering = c.hands.Sees(POWER_HINT);
    if (!gauge || (!aiming && !powering)) {
        // Between throws: the next marble gets a fresh spot.
        if (tappedStrength_) Forget();
        // Old readings would give a false speed when the gauge returns. The spot survives the
        // pause between the two taps, because Forget runs only once the strength has been tapped.
        lastNeedle_.reset();
        lastBar_.reset();
        return;
    }
    if (aiming && !tappedDirection_) AimDirection(c, *gauge);
    if (powering && !tappedStrength_)
        if (MarbleTrajectory* preview = c.world.FindObjectOfType<MarbleTrajectory>())
            AimStrength(c, *gauge, *preview);
}

std::optional<Vector3> MarbleAutopilot::PickSpot(engine::World& world) {
    if (goal_ == AutopilotGoal::Lose) return WIDE_SPOTS[throws_ % 2];
    std::vector<Marble*> marbles = world.FindObjectsOfType<Marble>();
    std::optional<Vector3> best;
    int fewest = std::numeric_limits<int>::max();
    for (MarbleHole* hole : world.FindObjectsOfType<MarbleHole>()) {
        const Vector3 at = hole->transform().position();
        int inside = 0;
        for (Marble* m : marbles) {
            const Vector3 p = m->transform().position();
            // A marble counts as inside when it lies within half a hole's size on both axes and
            // below the hole's own height.
            if (std::abs(p.x - at.x) < HOLE_SIZE / 2 && std::abs(p.z - at.z) < HOLE_SIZE / 2 && p.y < at.y)
                ++inside;
        }
        // The strict comparison keeps the first hole found on a tie: with counts of 2, 1 and 1 the
        // second is chosen. Without any hole the result stays empty and no tap is made.
        if (inside < fewest) {
            fewest = inside;
            best = at;
        }
    }
    return best;
}

void MarbleAutopilot::AimDirection(AutopilotContext& c, MarbleAxis& gauge) {
    if (!spot_) {
        spot_ = PickSpot(c.world);
        engine::GameObject* hand = c.world.Find("Thrower/Model/Arm/Hand");
        if (!spot_ || !hand) return;
        release_ = hand->transform().position();
    }
    const Vector3 to = *spot_ - release_;
    const float yaw = std::atan2(to.x, to.z) * 180.0f / engine::PI; // towards +x is positive
    // The throw goes opposite to the needle, hence the minus sign: a spot at a yaw of 10.5 degrees
    // needs the needle at -10.
    const float goal = -yaw / THROW_DEGREES * NEEDLE_DEGREES;
    const float needle = gauge.NeedleDegrees();
    // The flag is set only if Tap reports success; otherwise the needle's next pass gets another
    // try.
    if (DueNow(needle, lastNeedle_, goal, 0.05f) && c.hands.Tap(TAP_AREA)) tappedDirection_ = true;
    lastNeedle_ = needle;
}

std::optional<float> MarbleAutopilot::LandingDistance(MarbleTrajectory& preview) const {
    // Where the dotted curve comes down to a marble's height over the board.
    const float landY = (spot_ ? spot_->y : 0.0f) + MARBLE_RADIUS;
    std::optional<Vector3> previous;
    for (auto& weak : preview.listTrajectoryObjects) {
        engine::GameObject* dot = weak.Get();
        // A missing or hidden dot means the preview is not fully drawn, so nothing is measured
        // from it.
        if (!dot || !dot->activeInHierarchy()) return std::nullopt;
        const Vector3 p = dot->transform().position();
        if (previous && previous->y >= landY && p.y < landY) {
            // Interpolates between the dots on either side of the landing height: from 0.5 down to
            // 0.1 with a landing height of 0.2, t is 0.75. The condition above guarantees a
            // divisor greater than zero.
            const float t = (previous->y - landY) / (previous->y - p.y);
            const Vector3 land = *previous + (p - *previous) * t;
            return std::hypot(land.x - release_.x, land.z - release_.z);
        }
        previous = p;
    }
    return std::nullopt;
}

void MarbleAutopilot::AimStrength(AutopilotContext& c, MarbleAxis& gauge, MarbleTrajectory& preview) {
    if (!spot_) return;
    const float bar = gauge.BarLength();
    // The landing distance grows in proportion to the bar; learn the ratio while the bar is
    // nearly still, so the dots drawn a moment ago still match it.
    if (lastBar_ && std::abs(bar - *lastBar_) < 1.0f)
        if (auto distance = LandingDistance(preview); distance && bar > 0)
            distancePerLength_ = *distance / bar;
    if (distancePerLength_) {
        // If a bar of 200 lands 4 metres away, the ratio is 0.02, and a spot 5 metres away needs a
        // bar of 250.
        const float wanted = std::hypot(spot_->x - release_.x, spot_->z - release_.z) / *distancePerLength_;
        // A spot out of reach is replaced by the nearest length the bar does reach, so the throw
        // still happens.
        const float goal = std::clamp(wanted, gauge.minForceLength, gauge.maxForceLength);
        if (DueNow(bar, lastBar_, goal, 0.5f) && c.hands.Tap(TAP_AREA)) {
            tappedStrength_ = true;
            ++throws_;
        }
    }
    lastBar_ = bar;
}

} // namespace tenfold
