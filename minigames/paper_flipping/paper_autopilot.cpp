/*
 * Plays the aiming by watching the moving marker and tapping when it stands where the goal needs
 * it. Each tick measures how far the marker went since the last one and keeps the longest such
 * step, which TapNow uses as a margin when playing to win.
 */
#include "minigames/paper_flipping/paper_autopilot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "minigames/paper_flipping/paper_names.h"

namespace tenfold {

using engine::Vector2;

static constexpr float SAFETY = 3.0f;   // canvas units kept from the box's edge beyond the travel
static constexpr float FAR_AWAY = 2.0f; // box sizes between the marker and the box to lose

bool PaperAutopilot::TapNow(AutopilotGoal goal, Vector2 marker, Vector2 boxMin, Vector2 boxMax, float step) {
    const Vector2 size = boxMax - boxMin;
    // Being far off on one axis is enough. For a box from 100 to 200 in x, the marker must be more
    // than 200 from the middle at 150, so below -50 or above 350.
    if (goal == AutopilotGoal::Lose) {
        const Vector2 middle = (boxMin + boxMax) * 0.5f;
        return std::abs(marker.x - middle.x) > FAR_AWAY * size.x ||
               std::abs(marker.y - middle.y) > FAR_AWAY * size.y;
    }
    // The tap lands a frame later, and the marker may turn at a stop meanwhile.
    const float keep = 1.5f * step + SAFETY;
    // With a step of 10, keep is 18, so a box from 100 to 200 accepts 118 to 182. A box narrower
    // than twice keep is never tapped.
    return marker.x >= boxMin.x + keep && marker.x <= boxMax.x - keep && marker.y >= boxMin.y + keep &&
           marker.y <= boxMax.y - keep;
}

static const engine::ui::RectTransform* Rect(const engine::Weak<engine::GameObject>& go) {
    const engine::GameObject* o = go.Get();
    return o ? o->GetComponent<engine::ui::RectTransform>() : nullptr;
}

void PaperAutopilot::Tick(AutopilotContext& c) {
    // Looked up again whenever either object is gone, so the autopilot recovers if the screen is
    // rebuilt.
    if (!marker_ || !box_) {
        marker_ = c.world.Find(std::string("paperGameUI/") + paper::UI_RUN_OBJECT);
        box_ = c.world.Find(std::string("paperGameUI/") + paper::UI_CENTRE_ZONE);
    }
    const engine::ui::RectTransform* marker = Rect(marker_);
    const engine::ui::RectTransform* box = Rect(box_);
    if (!marker || !box || !marker->gameObject().activeInHierarchy()) {
        // Forgotten while the marker is hidden, so its jump to a new place is not taken for a
        // step; step_ itself is kept.
        last_.reset();
        return;
    }
    const Vector2 centre = marker->CanvasCenter();
    if (last_) step_ = std::max(step_, (centre - *last_).Magnitude());
    last_ = centre;
    const engine::ui::Rect bounds = box->CanvasBounds();
    if (TapNow(c.goal, centre, bounds.min(), bounds.max(), step_)) {
        c.hands.Tap(paper::UI_TAB_BUTTON);
        // The next tick starts measuring afresh, so a marker reset by the tap does not inflate the
        // step.
        last_.reset();
    }
}

} // namespace tenfold
