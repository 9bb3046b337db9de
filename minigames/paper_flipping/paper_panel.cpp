/*
 * Builds the paper screen's widgets under the shell's paperGameUI object and hands them to a new
 * PaperGameUI, which shows, hides and moves them during play. The tap area is made first and the
 * rest is laid over it. What belongs to a later moment, such as the marker, the turn texts and the
 * result banners, starts hidden. The last step gives the screen to the manager, so the scene has
 * to exist before the panel.
 */
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "minigames/paper_flipping/paper_game_manager.h"
#include "minigames/paper_flipping/paper_game_ui.h"
#include "minigames/paper_flipping/paper_names.h"
#include "minigames/paper_flipping/paper_rules.h"
#include "minigames/paper_flipping/paper_scene.h"
#include "shell/game_play_ui.h"
#include "shell/shell_layout.h"
#include "shell/shell_scene.h"

namespace tenfold {

namespace ui = engine::ui;
using engine::Color;
using engine::Vector2;

// Shared by the marker and the centre zone: InCentreBox tests a box of the marker's size, so the
// drawn zone matches the hit area only while both use this value.
static constexpr Vector2 MARKER{140, 140};
static constexpr Color RED{0.9f, 0.2f, 0.2f, 1};
static constexpr Color FAINT{1, 1, 1, 0.35f};

// Hands its argument back so that an object can be made, hidden and stored in one expression.
static engine::GameObject* Hidden(engine::GameObject* go) {
    go->SetActive(false);
    return go;
}

// One thrower's round mark: passed, failed, or not yet thrown.
static void RoundMark(engine::GameObject* panel, const char* who, float x,
                      engine::Weak<engine::GameObject>& green, engine::Weak<engine::GameObject>& red,
                      engine::Weak<engine::GameObject>& placeHolder) {
    layout::Label(panel, std::string(who) + "Label", who, {300, 60}, {x, 700}, 36);
    green = Hidden(
        &layout::Picture(panel, std::string("green") + who, "check", {110, 110}, {x, 610}, layout::GREEN)
             ->gameObject());
    red = Hidden(
        &layout::Picture(panel, std::string("red") + who, "cross", {110, 110}, {x, 610}, RED)->gameObject());
    // Left visible, unlike the other two, because a round opens with no throw made; ResetResult
    // returns to this state.
    placeHolder =
        &layout::Picture(panel, std::string("placeHolder") + who, "ring", {110, 110}, {x, 610}, FAINT)
             ->gameObject();
}

static engine::GameObject* Banner(engine::GameObject* panel, const char* name, const char* text,
                                  Color color) {
    return Hidden(&layout::Label(panel, name, text, {1000, 200}, {0, 380}, 120, color)->gameObject());
}

void BuildPaperPanel(const ShellScene& shell) {
    GamePlayUI* play = shell.gamePlay;
    engine::GameObject* panel = play ? play->paperGameUI.Get() : nullptr;
    if (!panel) return;
    auto* screen = panel->AddComponent<PaperGameUI>();

    // The whole screen takes the tap; everything drawn over it lets touches through.
    ui::Button* tap = ui::CreateButton(panel, paper::UI_TAB_BUTTON, {}, {});
    tap->gameObject().GetComponent<ui::RectTransform>()->StretchToParent();
    if (auto* image = tap->gameObject().GetComponent<ui::Image>()) image->SetColor({0, 0, 0, 0});
    screen->tabButton = tap;

    // The centre box: a tap with the marker's centre in it is a hit.
    ui::Image* zone =
        layout::Picture(panel, paper::UI_CENTRE_ZONE, "", MARKER, {}, {0.2f, 0.85f, 0.4f, 0.28f});
    // The frame is 164 wide, 12 beyond the zone on each side, so it is the fill that marks the hit
    // area, not the frame.
    layout::Picture(&zone->gameObject(), "Frame", "outline", MARKER + Vector2{24, 24}, {}, layout::GREEN);

    ui::Image* marker = layout::Picture(panel, paper::UI_RUN_OBJECT, "ring", MARKER, {}, layout::GOLD);
    auto* rect = marker->gameObject().GetComponent<ui::RectTransform>();
    // PaperGameUI treats anchoredPosition as the marker's bottom-left corner measured from the
    // canvas corner; with other anchors or another pivot the stops and the hit test would be off.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    layout::Picture(&marker->gameObject(), "Dot", "dot", {34, 34}, {}, RED);
    marker->gameObject().SetActive(false);
    screen->runObject = rect;

    screen->yourTurnText =
        layout::Label(panel, "yourTurnText", "YOUR TURN", {1000, 160}, {0, 380}, 96, layout::GREEN);
    screen->redTurnText = layout::Label(panel, "redTurnText", "RED'S TURN", {1000, 160}, {0, 380}, 96, RED);
    screen->yourTurnText->gameObject().SetActive(false);
    screen->redTurnText->gameObject().SetActive(false);
    RoundMark(panel, "YOU", -200, screen->green1, screen->red1, screen->placeHolder1);
    RoundMark(panel, "RED", 200, screen->green2, screen->red2, screen->placeHolder2);
    screen->youWin = Banner(panel, "youWin", "YOU WIN", layout::GOLD);
    screen->youLose = Banner(panel, "youLose", "YOU LOSE", RED);
    screen->draw = Banner(panel, "draw", "DRAW", layout::WHITE);

    if (auto* manager = panel->world().FindObjectOfType<PaperGameManager>(true))
        manager->paperGameUI = screen;
}

} // namespace tenfold
