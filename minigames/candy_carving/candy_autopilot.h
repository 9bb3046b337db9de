#pragma once
// How the autopilot carves, by what the screen shows: the candy blocks still on the sheet,
// told apart by their look (the pressed shape reads darker). To win it holds a finger down
// and drags it from block to nearest block outside the shape, one a frame, never onto the
// shape. To lose it presses on the shape.
#include <optional>

#include "engine/core/math.h"
#include "shell/autopilot/level_autopilot.h"

namespace tenfold {

class CandyAutopilot final : public LevelAutopilot {
public:
    explicit CandyAutopilot(AutopilotGoal goal) : goal_(goal) {}
    void Tick(AutopilotContext& context) override;

private:
    AutopilotGoal goal_;
    std::optional<engine::Vector2> finger_; // canvas units, while held
};

} // namespace tenfold
