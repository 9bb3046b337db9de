/*
 * Picks a target block each tick by material name and height, converts its position to canvas
 * units, and moves one held finger there. The guard's own carving code then reacts to that touch
 * as it would to a player's. The finger position is kept between ticks, so the next target is the
 * one nearest to the last.
 */
#include "minigames/candy_carving/candy_autopilot.h"

#include <limits>

#include "engine/input/input_system.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_query.h"
#include "engine/visual/camera.h"
#include "engine/visual/renderer.h"
#include "minigames/candy_carving/candy_names.h"

namespace tenfold {

// How a block looks: candy to carve away (plain or licked), or the pressed shape.
static bool LooksLikeCandy(const engine::visual::Renderer& r) {
    // These names are the palette names given by the box builder; renaming a paint there would
    // blind the autopilot.
    const auto& look = r.sharedMaterial();
    return look && (look->name == "Candy" || look->name == "Licked");
}
static bool LooksPressed(const engine::visual::Renderer& r) {
    const auto& look = r.sharedMaterial();
    return look && look->name == "Pressed";
}

void CandyAutopilot::Tick(AutopilotContext& c) {
    // The countdown shows once carving is on.
    if (!c.hands.Sees(candy::TIMER)) {
        // Lift the finger when the countdown is not on screen, so no touch is left held.
        if (finger_) c.hands.TouchUp();
        finger_.reset();
        return;
    }
    engine::visual::Camera* camera = engine::visual::Camera::Main(c.world);
    if (!camera) return;
    auto& input = c.world.System<engine::input::InputSystem>();
    const engine::Vector2 from = finger_.value_or(engine::Vector2{540, 960});
    std::optional<engine::Vector2> best;
    float bestDistance = std::numeric_limits<float>::max();
    // Blocks still lying on the sheet, not those that broke off and dropped below it.
    float sheetY = -std::numeric_limits<float>::max();
    auto renderers = c.world.FindObjectsOfType<engine::visual::MeshRenderer>();
    // Taking the highest pressed block keeps the sheet's level right even after a cracked one has
    // fallen.
    for (auto* r : renderers)
        if (LooksPressed(*r)) sheetY = std::max(sheetY, r->transform().position().y);
    for (auto* r : renderers) {
        const bool wanted = goal_ == AutopilotGoal::Win ? LooksLikeCandy(*r) : LooksPressed(*r);
        if (!wanted || !r->gameObject().activeInHierarchy()) continue;
        const engine::Vector3 at = r->transform().position();
        // With the box at rest the sheet is at 1.0 + 0.35 = 1.35, so blocks under about 1.33 count
        // as fallen. Broken fragments keep their candy look, so height is what rules them out.
        if (at.y < sheetY - 0.02f) continue;
        const engine::Vector3 pixel = camera->WorldToScreenPoint(at);
        // A point behind the camera would still project to a pixel, so it is dropped.
        if (pixel.z <= 0) continue;
        const engine::Vector2 point = input.ScreenToCanvas({pixel.x, pixel.y});
        const float d = (point - from).Magnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = point;
        }
    }
    // With no target left, a held finger stays down where it was.
    if (!best) return;
    if (!finger_)
        c.hands.TouchDown(*best);
    else if (*best != *finger_)
        c.hands.TouchMove(*best);
    finger_ = best;
}

} // namespace tenfold
