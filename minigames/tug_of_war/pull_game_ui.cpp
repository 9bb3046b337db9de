/*
 * Runs the gauge's loop: taps raise a stored bar height, physics steps lower it, and the marker's
 * distance from the zone's centre picks which team pullControl pulls for in that step. Height
 * changes go through SetHeight, so bars and marker stay in line. A separate sequence moves the
 * zone to random places until the game ends.
 */
#include "minigames/tug_of_war/pull_game_ui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_tweens.h"

namespace tenfold {

bool PullGameUI::Ended() const {
    const pullControl* c = control.Get();
    return c && c->gameEnd;
}

void PullGameUI::OnEnable() {
    if (const auto* zone = mayChay.Get(); zone && zone->sizeDelta().y <= 0)
        engine::Log::Warning("PullGameUI: the zone has no height, so the marker can never be inside it");
    SetHeight(height_);
    StartPull();
}

void PullGameUI::OnUIMouseDown() {
    if (Ended()) return;
    isMouseDown = true;
    const float step = static_cast<float>(world().clock.fixedDeltaTime());
    // With a step of 0.02 s a tap adds 15 * 300 * 0.02 = 90 units; the cap keeps the bar at 800 or
    // less.
    SetHeight(std::min(height_ + pullScaleFactor * runObjectFallingSpeed * step, MAX_SIZE));
}

void PullGameUI::OnUIMouseUp() {
    isMouseDown = false;
}

void PullGameUI::SetHeight(float height) {
    height_ = height;
    for (engine::ui::Image* bar : {xanh.Get(), red.Get()})
        if (bar) {
            auto* rect = bar->GetComponent<engine::ui::RectTransform>();
            rect->SetSizeDelta({rect->sizeDelta().x, height});
        }
    if (auto* marker = vang.Get()) marker->SetAnchoredPosition({0, height + vangOffset});
}

bool PullGameUI::MarkerInZone() const {
    const auto* zone = mayChay.Get();
    const auto* marker = vang.Get();
    if (!zone || !marker) return false;
    // The edges count as outside: a zone 200 high centred on 400 holds a marker at 301 but not at
    // 300.
    return std::fabs(marker->anchoredPosition().y - zone->anchoredPosition().y) < zone->sizeDelta().y / 2;
}

void PullGameUI::ShowInside(bool inside) {
    if (auto* green = xanh.Get())
        if (green->gameObject().activeSelf() != inside) green->gameObject().SetActive(inside);
    if (auto* bar = red.Get())
        if (bar->gameObject().activeSelf() == inside) bar->gameObject().SetActive(!inside);
}

void PullGameUI::FixedUpdate() {
    if (Ended()) return;
    const bool inside = MarkerInZone();
    ShowInside(inside);
    // The place is judged before this step's sinking, so the pull agrees with the bar colour just
    // shown.
    if (pullControl* c = control.Get()) inside ? c->PullBackWithFactor() : c->BePulled();
    const float sink = runObjectFallingSpeed * static_cast<float>(world().clock.fixedDeltaTime());
    // A bar closer to 0 than one step's sinking stays where it is.
    if (!isMouseDown && height_ - sink >= 0) SetHeight(height_ - sink);
}

void PullGameUI::StartPull() {
    StopSequence(wander_); // two wanderers would tug the zone between two targets
    wander_ = StartSequence(Wander());
}

engine::Sequence PullGameUI::Wander() {
    while (true) {
        const float target = static_cast<float>(world().random.Range(100, 700));
        leanTime = 1;
        waitingTime = world().random.Range(0.5f, 1.5f);
        if (auto* zone = mayChay.Get()) engine::ui::AnchorPosition(*zone, {0, target}, leanTime);
        // Waits out the move and a pause, 1.5 to 2.5 s in all, so the next move starts only after
        // this one has had its time.
        co_await engine::WaitForSeconds(leanTime + waitingTime);
        if (Ended()) co_return;
    }
}

} // namespace tenfold
