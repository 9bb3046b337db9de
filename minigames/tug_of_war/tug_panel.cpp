/*
 * Adds the gauge's component to the in-game panel, creates its frame, zone, two bars, marker and
 * button, then wires them to it. The moving parts are anchored to the frame's floor, so PullGameUI
 * can compare and set their y values directly. The pullControl object has to exist first, because
 * it is looked up once here.
 */
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "minigames/tug_of_war/pull_game_ui.h"
#include "minigames/tug_of_war/tug_scene.h"
#include "shell/game_play_ui.h"
#include "shell/shell_layout.h"
#include "shell/shell_scene.h"

namespace tenfold {

using engine::Color;
using engine::Vector2;

// Taller than PullGameUI's MAX_SIZE of 800, so a full bar ends 60 units under the frame's top.
static constexpr float GAUGE_HEIGHT = 860;
static constexpr float ZONE_HEIGHT = 200;

// Anchored at the gauge's bottom centre, so every height reads from the gauge's floor.
static void FromFloor(engine::ui::RectTransform& rect, Vector2 pivot) {
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetPivot(pivot);
}

static engine::ui::Image* Bar(engine::GameObject* gauge, const char* name, Color color) {
    // Starts with no height; with its pivot at the bottom, SetHeight makes it grow upwards only.
    engine::ui::Image* bar = engine::ui::CreateImage(gauge, name, {90, 0});
    FromFloor(*bar->GetComponent<engine::ui::RectTransform>(), {0.5f, 0});
    bar->SetColor(color);
    bar->raycastTarget = false;
    return bar;
}

PullGameUI* BuildTugPanel(const ShellScene& shell) {
    GamePlayUI* play = shell.gamePlay;
    engine::GameObject* panel = play ? play->pullGameUI.Get() : nullptr;
    // Without a play screen or its tug-of-war panel nothing is built and the caller gets null.
    if (!panel) return nullptr;
    auto* gaugeUI = panel->AddComponent<PullGameUI>();

    // The gauge stands on the left, beside the rope, tall enough to read at a glance.
    engine::ui::Image* frame = engine::ui::CreateImage(panel, "Gauge", {160, GAUGE_HEIGHT}, {-400, 60});
    frame->SetColor(layout::PANEL);
    frame->cornerRadius = 24;
    frame->raycastTarget = false;
    engine::GameObject* gauge = &frame->gameObject();

    engine::ui::Image* zone = engine::ui::CreateImage(gauge, "mayChay", {150, ZONE_HEIGHT}, {0, 400});
    // Pivot in the middle, because MarkerInZone measures half the zone's height either way from
    // its anchored y.
    FromFloor(*zone->GetComponent<engine::ui::RectTransform>(), {0.5f, 0.5f});
    zone->SetColor({1.0f, 0.95f, 0.6f, 0.55f});
    zone->cornerRadius = 18;
    zone->raycastTarget = false;

    engine::ui::Image* green = Bar(gauge, "xanh", layout::GREEN);
    engine::ui::Image* red = Bar(gauge, "red", Color::Hex(0xE63946));
    // The bar starts empty, with the marker at -20 and the zone spanning 300 to 500, so red is the
    // one to show.
    green->gameObject().SetActive(false);

    engine::ui::Image* marker = engine::ui::CreateImage(gauge, "vang", {190, 34});
    FromFloor(*marker->GetComponent<engine::ui::RectTransform>(), {0.5f, 0.5f});
    marker->SetColor(layout::GOLD);
    marker->cornerRadius = 12;
    marker->raycastTarget = false;

    engine::ui::Button* button =
        layout::RoundedButton(panel, "PullButton", "ui/button", {380, 240}, {280, -560});
    layout::Caption(button, "Label", "PULL!", 80);
    button->gameObject().AddComponent<PullButton>()->gauge = gaugeUI;
    layout::Label(panel, "Hint", "KEEP THE BAR IN THE ZONE", {800, 70}, {0, -760}, 40);

    gaugeUI->mayChay = zone->GetComponent<engine::ui::RectTransform>();
    gaugeUI->xanh = green;
    gaugeUI->red = red;
    gaugeUI->vang = marker->GetComponent<engine::ui::RectTransform>();
    // If none is found the gauge still moves, but no team pulls.
    gaugeUI->control = panel->world().FindObjectOfType<pullControl>(true);
    return gaugeUI;
}

} // namespace tenfold
