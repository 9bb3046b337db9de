/*
 * Turns what is visible on the bridge into arrow presses. Each tick first records newly lit
 * panels, then waits until the jumper has stood still long enough, works out its row, picks a
 * panel in the next row by the goal and taps the matching arrow. Rows and their panels are
 * collected once and sorted by position, so a row's index is also its order along the bridge.
 */
#include "minigames/glass_bridge/glass_autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/visual/renderer.h"
#include "minigames/glass_bridge/glass_box.h"
#include "minigames/glass_bridge/glass_names.h"
#include "minigames/glass_bridge/glass_player.h"
#include "shell/gamemanager.h"

namespace tenfold {

using engine::Vector3;

static constexpr float ON_ROW = 0.3f;   // metres from a row's middle that count as standing on it
static constexpr float ONE_STEP = 4.5f; // the widest sideways jump, between neighbouring panels

// Judges a panel by its first shard. Green must beat both red and blue by more than 0.3: (0.2,
// 0.9, 0.3) passes, white does not.
static bool LooksGreen(const engine::GameObject* go) {
    const engine::Transform* panel = go ? &go->transform() : nullptr;
    if (!panel || panel->childCount() == 0) return false;
    const auto* look = panel->GetChild(0)->gameObject().GetComponent<engine::visual::MeshRenderer>();
    if (!look || !look->sharedMaterial()) return false;
    const engine::Color c = look->sharedMaterial()->color();
    return c.g > c.r + 0.3f && c.g > c.b + 0.3f;
}

void GlassAutopilot::Find(engine::World& world) {
    found_ = true;
    jumper_ = world.FindObjectOfType<glassPlayer>();
    for (CoupleGlass* row : world.FindObjectsOfType<CoupleGlass>()) {
        SeenRow seen;
        seen.z = row->transform().position().z;
        for (engine::Transform* child : row->transform().children())
            seen.panels.emplace_back(&child->gameObject());
        // Sorted left to right, so litPanel is an index into this order and not into the row's
        // child order.
        std::sort(seen.panels.begin(), seen.panels.end(), [](const auto& a, const auto& b) {
            return a->transform().position().x < b->transform().position().x;
        });
        rows_.push_back(std::move(seen));
    }
    std::sort(rows_.begin(), rows_.end(), [](const SeenRow& a, const SeenRow& b) { return a.z < b.z; });
}

void GlassAutopilot::Watch() {
    for (SeenRow& row : rows_) {
        // The first sighting stays, so the memory outlasts the panel's return to its default look.
        if (row.litPanel >= 0) continue;
        for (std::size_t i = 0; i < row.panels.size(); ++i)
            if (LooksGreen(row.panels[i].Get())) row.litPanel = static_cast<int>(i);
    }
}

int GlassAutopilot::RowUnder(Vector3 at) const {
    if (std::abs(at.z - glass::START_Z) < ON_ROW) return -1;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (std::abs(at.z - rows_[i].z) < ON_ROW) return static_cast<int>(i);
    return -2;
}

std::optional<float> GlassAutopilot::Target(int row, float fromX) const {
    const SeenRow& next = rows_[static_cast<std::size_t>(row)];
    // Without a sighting neither goal has a target: a dark panel proves nothing until the lit one
    // is known.
    if (next.litPanel < 0) return std::nullopt;
    if (goal_ == AutopilotGoal::Win)
        if (const engine::GameObject* panel = next.panels[static_cast<std::size_t>(next.litPanel)].Get())
            return panel->transform().position().x;
    if (goal_ == AutopilotGoal::Lose)
        for (std::size_t i = 0; i < next.panels.size(); ++i) {
            const engine::GameObject* panel = next.panels[i].Get();
            if (static_cast<int>(i) == next.litPanel || !panel) continue;
            const float x = panel->transform().position().x;
            // Takes the leftmost dark panel within reach; from x = -4, one at x = 4 is 8 away and
            // is passed over.
            if (std::abs(x - fromX) <= ONE_STEP) return x;
        }
    return std::nullopt;
}

void GlassAutopilot::Tick(AutopilotContext& c) {
    if (!found_) Find(c.world);
    // Runs before the checks below, so panels that light while no press is possible are still
    // remembered.
    Watch();
    const Gamemanager* manager = Gamemanager::ins.Get();
    const glassPlayer* jumper = jumper_.Get();
    if (!manager || !jumper || !manager->startLevel || manager->gameOver) return;

    const double now = c.world.clock.time();
    const Vector3 at = jumper->transform().position();
    // Squared length: a move of more than about a millimetre restarts the stillness clock.
    if ((at - lastAt_).SqrMagnitude() > 1e-6f) {
        lastAt_ = at;
        stillSince_ = now;
        return;
    }
    if (now - stillSince_ < STILL_SECONDS || now - pressedAt_ < PRESS_GAP) return;
    const int row = RowUnder(at);
    // Stops in the air (-2) and on the last row; -1, the start platform, goes on to row 0.
    if (row < -1 || row + 1 >= static_cast<int>(rows_.size())) return;
    const std::optional<float> target = Target(row + 1, at.x);
    if (!target) return;

    // On a three-panel row the arrow depends on the sideways distance: dx = 4 is right, dx = 1 is
    // middle. On other rows it depends on which side of x = 0 the target lies, wherever the jumper
    // stands.
    const bool three = rows_[static_cast<std::size_t>(row + 1)].panels.size() == 3;
    const float dx = *target - at.x;
    const char* arrow = "midArrow";
    if (three ? dx > 2.0f : *target > 0)
        arrow = "rightArrow";
    else if (three ? dx < -2.0f : *target < 0)
        arrow = "leftArrow";
    // A tap that fails leaves the time alone, so the next tick tries again.
    if (c.hands.Tap(arrow)) pressedAt_ = now;
}

} // namespace tenfold
