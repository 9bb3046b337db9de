#include "minigames/marbles/marble_flight.h"

#include <cmath>

namespace tenfold {

using engine::Vector3;

Vector3 DragDampedFlight(Vector3 start, Vector3 velocity, float drag, Vector3 gravity, float seconds,
                         float stepSeconds) {
    if (!(stepSeconds > 0) || !(seconds > 0)) return start;
    const double dt = stepSeconds;
    const double n = std::round(seconds / stepSeconds);
    // Sums of the geometric series of the per-step damping, in closed form so a preview of
    // many dots costs the same as one.
    double launchSum = n;                       // sum of keep^i, i = 1..n
    double gravitySum = dt * n * (n + 1) / 2.0; // sum over steps of the gravity carried
    if (drag > 0) {
        const double keep = 1.0 / (1.0 + drag * dt);
        const double kn = std::pow(keep, n);
        launchSum = keep * (1 - kn) / (1 - keep);
        gravitySum = dt * (n - launchSum) / (1 - keep);
    }
    const auto along = static_cast<float>(dt * launchSum);
    const auto fall = static_cast<float>(dt * gravitySum);
    return start + velocity * along + gravity * fall;
}

} // namespace tenfold
