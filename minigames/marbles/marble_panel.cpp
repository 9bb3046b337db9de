/*
 * Builds the marbles controls on the shell's in-game panel and wires them together. The
 * MarbleGameUI component is added first and then receives weak references to the tap button, the
 * texts, the gauge and the hints as each is made. Last, the panel is joined to the level: the
 * match manager gets the screen, and the gauge gets the trajectory it previews with. That link is
 * made once, here, so the level must already be built by then.
 */
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "minigames/marbles/marble_axis.h"
#include "minigames/marbles/marble_game_manager.h"
#include "minigames/marbles/marble_game_ui.h"
#include "minigames/marbles/marble_scene.h"
#include "minigames/marbles/marble_trajectory.h"
#include "shell/game_play_ui.h"
#include "shell/shell_layout.h"
#include "shell/shell_scene.h"

namespace tenfold {

namespace ui = engine::ui;

static constexpr engine::Vector2 GAUGE_FOOT{0, -700}; // where the bar stands, from the centre

// The dial behind the needle: its two ends and its middle, so a player reads the swing.
static void Dial(engine::GameObject* panel) {
    layout::Picture(panel, "Dial", "circle", {560, 560}, GAUGE_FOOT, {0.13f, 0.15f, 0.22f, 0.55f});
    for (float degrees : {-20.0f, 0.0f, 20.0f}) {
        ui::Image* tick = layout::Picture(panel, "Tick", "", {10, 300}, GAUGE_FOOT, {1, 1, 1, 0.5f});
        auto* rect = tick->gameObject().GetComponent<ui::RectTransform>();
        // With the pivot at the bottom middle, the tick turns about its foot, so the three fan out
        // from GAUGE_FOOT like the needle's swing.
        rect->SetPivot({0.5f, 0});
        rect->SetAnchoredPosition(GAUGE_FOOT);
        tick->transform().SetLocalEulerAngles({0, 0, degrees});
    }
}

void DressMarblesPanel(const ShellScene& shell) {
    GamePlayUI* play = shell.gamePlay;
    engine::GameObject* panel = play ? play->marbleGameUI.Get() : nullptr;
    // Without the in-game screen or its marbles panel nothing is built at all.
    if (!panel) return;
    auto* screen = panel->AddComponent<MarbleGameUI>();

    // The tap area lies under everything else on the panel.
    ui::Button* tap = ui::CreateButton(panel, "tabButton", {1080, 1920}, {0, 0});
    // Stretching makes the tap area follow the panel's size; the 1080 by 1920 above is only what
    // it is created with.
    tap->gameObject().GetComponent<ui::RectTransform>()->StretchToParent();
    // Alpha 0 keeps the area unseen although it covers the panel.
    if (auto* image = tap->gameObject().GetComponent<ui::Image>()) image->SetColor({0, 0, 0, 0});
    tap->gameObject().SetActive(false);
    screen->tabButton = tap;

    screen->numberMarbleRemainingText =
        layout::Label(panel, "numberMarbleRemainingText", "MARBLE: 0", {460, 90}, {-270, 740}, 56);
    screen->numberMarbleInHoleText =
        layout::Label(panel, "numberMarbleInHoleText", "0/0", {360, 130}, {300, 740}, 96, layout::GOLD);

    // On the tap area, so the dial goes when the controls go.
    Dial(&tap->gameObject());
    ui::Image* bar =
        layout::Picture(panel, "marbleAxis", "", {MarbleAxis::BAR_WIDTH, MarbleAxis::RESET_LENGTH},
                        GAUGE_FOOT, layout::ACCENT);
    bar->cornerRadius = 40;
    auto* rect = bar->gameObject().GetComponent<ui::RectTransform>();
    // The bar has its pivot at the foot, as the ticks do, so a change of length or angle leaves
    // its lower end in place.
    rect->SetPivot({0.5f, 0});
    rect->SetAnchoredPosition(GAUGE_FOOT);
    auto* axis = bar->gameObject().AddComponent<MarbleAxis>();
    // The bar is a child of the panel, not of the tap area, so hiding the tap area does not hide
    // it; it has to be switched on and off by itself.
    bar->gameObject().SetActive(false);
    screen->marbleAxis = axis;

    screen->tabToDirection =
        &layout::Label(panel, "tabToDirection", "TAP TO AIM", {800, 100}, {0, -330}, 64)->gameObject();
    screen->tabToForce =
        &layout::Label(panel, "tabToForce", "TAP FOR POWER", {800, 100}, {0, -330}, 64, layout::GOLD)
             ->gameObject();
    screen->tabToDirection->SetActive(false);
    screen->tabToForce->SetActive(false);

    engine::World& world = panel->world();
    // If no manager is found, the panel still stands, but neither the manager nor the gauge is
    // linked.
    if (auto* manager = world.FindObjectOfType<MarbleGameManager>(true)) {
        manager->marbleGameUI = screen;
        axis->marbleTrajectory = world.FindObjectOfType<MarbleTrajectory>(true);
    }
}

} // namespace tenfold
