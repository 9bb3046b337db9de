#pragma once
// Turns wall time into whole world frames of the target rate, so the window steps the
// world exactly as a headless run does (the same frames, the same fixed steps) while
// keeping pace with the wall clock. Time left over carries to the next frame; after a
// hitch longer than MAX_FRAMES the surplus is dropped rather than replayed in a burst.
namespace engine::platform {

class FramePacer {
public:
    static constexpr int MAX_FRAMES = 20; // a third of a second at 60 fps

    // Adds `wallSeconds` since the last call; returns how many frames of `frameSeconds`
    // are due now.
    int Advance(double wallSeconds, double frameSeconds);
    // Wall seconds until the next frame is due (0 when one is due already).
    double SecondsToNextFrame(double frameSeconds) const;
    // Forget owed time (after the window comes back from a stall).
    void Reset() { owed_ = 0; }
    double owed() const { return owed_; }

private:
    double owed_ = 0;
};

} // namespace engine::platform
