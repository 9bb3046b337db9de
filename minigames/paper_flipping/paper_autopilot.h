#pragma once
// How the autopilot plays paper flipping: it watches the aim marker roam the screen and taps
// the screen. To win it taps when the marker's centre is well inside the marked centre box,
// far enough in that the marker's travel before the tap lands cannot carry it out; to lose it
// taps when the marker is far from the box. The soldier's luck is its own.
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/game_object.h"
#include "shell/autopilot/level_autopilot.h"

namespace tenfold {

class PaperAutopilot final : public LevelAutopilot {
public:
    explicit PaperAutopilot(AutopilotGoal goal) : goal_(goal) {}
    void Tick(AutopilotContext& context) override;

    // Whether to tap with the marker's centre at `marker` and the box's canvas rectangle
    // given, the marker moving up to `step` canvas units a frame.
    static bool TapNow(AutopilotGoal goal, engine::Vector2 marker, engine::Vector2 boxMin,
                       engine::Vector2 boxMax, float step);

private:
    AutopilotGoal goal_;
    std::optional<engine::Vector2> last_;
    float step_ = 0; // the fastest the marker has been seen to move, canvas units a frame
    // Looked up once per scene.
    engine::Weak<engine::GameObject> marker_, box_;
};

} // namespace tenfold
