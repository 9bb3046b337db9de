/*
 * Taps the gauge's button on ticks when the marker lies more than TAP_BELOW under the zone's
 * middle, comparing both in canvas coordinates; with a goal of Lose it does nothing.
 */
#include "minigames/tug_of_war/tug_autopilot.h"

#include "engine/scene/game_object.h"
#include "engine/ui/ui_query.h"
#include "minigames/tug_of_war/tug_names.h"

namespace tenfold {

// Canvas units below the zone's middle at which a tap is due: a tap lifts the marker by 90.
static constexpr float TAP_BELOW = 25;

static engine::ui::RectTransform* Rect(engine::World& world, const char* path) {
    engine::GameObject* element = engine::ui::FindElement(world, path);
    return element ? element->GetComponent<engine::ui::RectTransform>() : nullptr;
}

void TugAutopilot::Tick(AutopilotContext& c) {
    if (goal_ == AutopilotGoal::Lose) return;
    if (!c.hands.Sees(tug::GAUGE_BUTTON)) return;
    // Looked up again while either is missing, so an early failure is not kept.
    if (!zone_ || !marker_) {
        zone_ = Rect(c.world, tug::ZONE);
        marker_ = Rect(c.world, tug::MARKER);
    }
    const engine::ui::RectTransform* zone = zone_.Get();
    const engine::ui::RectTransform* marker = marker_.Get();
    if (!zone || !marker) return;
    const float zoneMiddle = zone->CanvasBounds().center().y;
    const float markerY = marker->CanvasCenter().y;
    // From 30 below, a tap of 90 ends 60 above, still within the zone's half height of 100.
    if (markerY < zoneMiddle - TAP_BELOW) c.hands.Tap(tug::GAUGE_BUTTON);
}

} // namespace tenfold
