/*
 * Swings the needle while `animating` is set and turns its position into an amount through
 * MultiplierAmount. OnEnable picks the normal or doubled table first, then labels the zones and
 * reads the needle with it.
 */
#include "shell/spin_win.h"

#include <cmath>
#include <string>

#include "engine/input/input_system.h"
#include "engine/scene/world.h"
#include "shell/multiplier_table.h"
#include "shell/persistant_value.h"

namespace tenfold {

void SpinWin::OnEnable() {
    // `phase_` is not reset, so the swing resumes where it left off.
    animating = true;
    const PersistantValue* pv = PersistantValue::Instance(world());
    const int played = pv ? pv->countGamePlayed : 0;
    // The second test excludes 0, which also divides by 10: games 10 and 20 double, 0 does not.
    x2 = played % 10 == 0 && played > 9;
    for (std::size_t i = 0; i < zoneTexts.size() && i < zoneCentres.size(); ++i)
        if (auto* text = zoneTexts[i].Get())
            if (auto shown = MultiplierAmount(zoneCentres[i], x2)) text->SetText(std::to_string(*shown));
    ReadAmount();
}

void SpinWin::ReadAmount() {
    engine::ui::RectTransform* needle = rect.Get();
    if (!needle) return;
    // Where the table has no amount, the last one stays.
    if (auto shown = MultiplierAmount(needle->anchoredPosition().x, x2)) {
        amount_ = *shown;
        if (auto* text = textButton.Get()) text->SetText(std::to_string(amount_));
    }
}

void SpinWin::Update() {
    // P sets the needle going again: a tester's key.
    if (world().System<engine::input::InputSystem>().GetKeyDown("P")) animating = true;
    engine::ui::RectTransform* needle = rect.Get();
    if (!needle) return;
    // A range of 0 would make `lap` 0 and the fmod result NaN.
    if (animating && swingRange > 0) {
        // At the defaults a lap is 1440 units, or 1.6 seconds. Phase 500 gives x 220 and phase
        // 1300 gives -140.
        const float lap = 4 * swingRange;
        phase_ = std::fmod(phase_ + swingSpeed * world().clock.deltaTime(), lap);
        // A triangle wave: 0 → +range → 0 → −range → 0.
        const float x = phase_ < swingRange       ? phase_
                        : phase_ < 3 * swingRange ? 2 * swingRange - phase_
                                                  : phase_ - lap;
        auto position = needle->anchoredPosition();
        needle->SetAnchoredPosition({x, position.y});
    }
    ReadAmount();
}

} // namespace tenfold
