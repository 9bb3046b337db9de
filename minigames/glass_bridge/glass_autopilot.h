#pragma once
// How the autopilot plays the glass bridge, through the arrow buttons only. It watches the
// opening show the way a player does, remembering which panel of each row lit green, and
// presses an arrow once the jumper stands still on a row. To win it follows the remembered
// path to the final panel; to lose it jumps onto a panel it saw stay dark.
#include <vector>

#include "engine/core/math.h"
#include "shell/autopilot/level_autopilot.h"

namespace tenfold {

class glassPlayer;

class GlassAutopilot final : public LevelAutopilot {
public:
    // Game seconds the jumper has stood still on a row before the next press: longer than
    // the pause before the second jump of a double step.
    static constexpr double STILL_SECONDS = 0.25;
    static constexpr double PRESS_GAP = 1.05; // a jump takes a second

    explicit GlassAutopilot(AutopilotGoal goal) : goal_(goal) {}
    void Tick(AutopilotContext& context) override;

private:
    struct SeenRow {
        float z = 0;
        std::vector<engine::Weak<engine::GameObject>> panels; // by x
        int litPanel = -1;                                    // the one seen green
    };
    void Find(engine::World& world);
    void Watch();
    int RowUnder(engine::Vector3 at) const; // -1 on the start platform, -2 in the air
    // The x to jump to on row `row`, or none while the autopilot has not seen what it needs.
    std::optional<float> Target(int row, float fromX) const;
    AutopilotGoal goal_;
    bool found_ = false;
    std::vector<SeenRow> rows_;
    engine::Weak<glassPlayer> jumper_;
    engine::Vector3 lastAt_;
    double stillSince_ = 0;
    double pressedAt_ = -100;
};

} // namespace tenfold
