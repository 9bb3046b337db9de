#pragma once
// The gauge of the in-game tug-of-war panel. Every tap on its button raises the bar, which
// sinks again while the button is not held; the marker rides on the bar's top. A target zone
// wanders up and down beside it. Each physics step the marker's place against the zone
// decides who pulls the rope: the player's team while it is inside, the opponents while it
// is out. Heights and positions are the panel's UI units, from the gauge's bottom.
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "minigames/tug_of_war/pull_control.h"

namespace tenfold {

class PullGameUI final : public engine::Component {
public:
    engine::Weak<engine::ui::RectTransform> mayChay; // the zone; its anchored y is its centre
    engine::Weak<engine::ui::Image> xanh;            // the green bar, inside the zone
    engine::Weak<engine::ui::Image> red;             // the red bar, outside it
    engine::Weak<engine::ui::RectTransform> vang;    // the marker
    engine::Weak<pullControl> control;               // `pullControl`

    float MAX_SIZE = 800;
    float runObjectFallingSpeed = 300; // units per second
    float pullScaleFactor = 15;        // a tap's growth, in physics steps of sinking
    float vangOffset = -20;
    float leanTime = 1;
    float waitingTime = 1;
    bool isMouseDown = false;

    void OnUIMouseDown();
    void OnUIMouseUp();
    // Another wandering of the zone; the one before it stops.
    void StartPull();

    float height() const { return height_; }
    bool MarkerInZone() const;

protected:
    void OnEnable() override;
    void FixedUpdate() override;

private:
    engine::Sequence Wander();
    void SetHeight(float height);
    void ShowInside(bool inside);
    bool Ended() const;
    float height_ = 0;
    engine::SequenceHandle wander_;
};

// The gauge's button: its pointer-down and pointer-up events are the gauge's.
class PullButton final : public engine::Component,
                         public engine::ui::IPointerDownHandler,
                         public engine::ui::IPointerUpHandler {
public:
    engine::Weak<PullGameUI> gauge;
    void OnPointerDown(engine::ui::PointerEventData&) override {
        if (auto* g = gauge.Get()) g->OnUIMouseDown();
    }
    void OnPointerUp(engine::ui::PointerEventData&) override {
        if (auto* g = gauge.Get()) g->OnUIMouseUp();
    }
};

} // namespace tenfold
