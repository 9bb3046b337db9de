#pragma once
// How the autopilot plays tug of war, by what the screen shows: the gauge's marker and the
// wandering zone. To win it taps the gauge's button whenever the marker has sunk below the
// middle of the zone, so the marker stays inside it until the opponents fall. To lose it
// never taps.
#include "engine/ui/rect_transform.h"
#include "shell/autopilot/level_autopilot.h"

namespace tenfold {

class TugAutopilot final : public LevelAutopilot {
public:
    explicit TugAutopilot(AutopilotGoal goal) : goal_(goal) {}
    void Tick(AutopilotContext& context) override;

private:
    AutopilotGoal goal_;
    // Looked up once the panel shows.
    engine::Weak<engine::ui::RectTransform> zone_;
    engine::Weak<engine::ui::RectTransform> marker_;
};

} // namespace tenfold
