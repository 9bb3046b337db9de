/*
 * Builds the plates of one HUD row, all at the same height on the caller's panel. Each builder
 * returns pointers to components that live in the scene, for the caller to update.
 */
#include "shell/arena_hud.h"

#include "engine/anim/animator.h"
#include "engine/ui/text.h"
#include "shell/clock_flick.h"
#include "shell/shell_layout.h"

namespace tenfold {

static constexpr float ROW_Y = 700;

ArenaClock BuildArenaClock(engine::GameObject& panel) {
    engine::GameObject* plate =
        &layout::Picture(&panel, "Clock", "light_frame", {300, 110}, {0, ROW_Y})->gameObject();
    engine::ui::Text* text = layout::Label(plate, "timeText", "00:00", {280, 100}, {0, 0}, 72, layout::PANEL);
    auto* flick = text->gameObject().AddComponent<engine::anim::Animator>();
    flick->SetController(ClockFlickController());
    return {text, flick};
}

engine::ui::Text* BuildArenaCount(engine::GameObject& panel, const char* plateName, const char* countName,
                                  const char* caption, float x) {
    engine::GameObject* plate =
        &layout::Picture(&panel, plateName, "light_frame", {260, 110}, {x, ROW_Y})->gameObject();
    // Measured from their centres, the count spans -115 to -5 and the caption -5 to 125, so they
    // meet without overlapping.
    engine::ui::Text* count = layout::Label(plate, countName, "0", {110, 90}, {-60, 0}, 64, layout::GOLD);
    layout::Label(plate, "Caption", caption, {130, 50}, {60, 0}, 30, layout::PANEL);
    return count;
}

} // namespace tenfold
