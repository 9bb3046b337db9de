#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace engine::platform {

int FramePacer::Advance(double wallSeconds, double frameSeconds) {
    if (!(frameSeconds > 0)) return 0;
    if (wallSeconds > 0 && std::isfinite(wallSeconds)) owed_ += wallSeconds;
    // A hair of slack so a frame that took exactly its time counts as one.
    const double frames = std::floor(owed_ / frameSeconds + 1e-6);
    if (frames > MAX_FRAMES) {
        owed_ = 0;
        return MAX_FRAMES;
    }
    const int n = static_cast<int>(frames);
    owed_ = std::max(0.0, owed_ - n * frameSeconds);
    return n;
}

double FramePacer::SecondsToNextFrame(double frameSeconds) const {
    return std::max(0.0, frameSeconds - owed_);
}

} // namespace engine::platform
