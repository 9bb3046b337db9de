/*
 * Builds the boosters' interface in code: the offer of cards for the home screen and the bar of
 * small buttons for the in-game screen. Only the two containers are made here; BuildCard and
 * BuildBarButton are handed over as templates, and the containers instantiate them once per
 * booster later. The builders fill in the component references that Booster and BoosterButton work
 * through. InstallBoosters builds the bar before the offer, because the offer keeps a reference to
 * the bar.
 */
#include "boosters/booster_scene.h"

#include "boosters/booster.h"
#include "boosters/booster_button.h"
#include "boosters/booster_icons.h"
#include "boosters/booster_ui.h"
#include "boosters/pop_up_booster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "shell/game_play_ui.h"
#include "shell/home_ui.h"
#include "shell/pop_in.h"
#include "shell/shell_layout.h"

namespace tenfold {

namespace ui = engine::ui;

// Runs once for each card instantiated, so it sets up only what every card has in common. Name,
// icon and free count start empty, since the booster is not known until PopUpBooster calls
// SetBooster on the finished object.
static void BuildCard(engine::GameObject& go) {
    go.AddComponent<ui::RectTransform>()->SetSizeDelta({400, 420});
    auto* bg = go.AddComponent<ui::Image>();
    bg->sprite = "panel_booster";
    bg->SetColor(layout::PANEL);
    bg->cornerRadius = 36;
    auto* card = go.AddComponent<Booster>();
    card->bgImage = bg;
    card->listIcon = DefaultBoosterIcons();
    card->iconImage = layout::Picture(&go, "iconImage", "", {170, 170}, {0, 100});
    card->nameText = layout::Label(&go, "nameText", "", {380, 70}, {0, -20}, 44);

    ui::Button* button =
        layout::RoundedButton(&go, "adsButton", "btn_claim", {300, 110}, {0, -140}, layout::GREEN);
    card->adsButton = button;
    card->buttonText = layout::Label(&button->gameObject(), "buttonText", "CLAIM", {180, 90}, {-10, 0}, 44);
    card->adsImage =
        &layout::Picture(&button->gameObject(), "adsImage", "icon_ads", {56, 56}, {-112, 0})->gameObject();
    card->freeBoosterText =
        layout::Label(&button->gameObject(), "freeBoosterText", "", {90, 70}, {100, 0}, 38, layout::GOLD);

    // The badge has the same size and position as the claim button, so it takes the button's place
    // on the card. It starts inactive because a new card shows its button.
    auto* equipped =
        layout::Picture(&go, "equippedObject", "badge_equipped", {300, 110}, {0, -140}, layout::GOLD);
    layout::Label(&equipped->gameObject(), "Label", "EQUIPPED", {280, 90}, {}, 44, layout::PANEL);
    equipped->gameObject().SetActive(false);
    card->equippedObject = &equipped->gameObject();
}

// The whole face is the button: the Image is both the press target's graphic and the buttonImage
// that BoosterButton holds. The free count sits at y -100, below the 150-unit face, whose lower
// edge is at -75.
static void BuildBarButton(engine::GameObject& go) {
    go.AddComponent<ui::RectTransform>()->SetSizeDelta({150, 150});
    auto* face = go.AddComponent<ui::Image>();
    face->sprite = "btn_small";
    face->SetColor(layout::ACCENT);
    face->cornerRadius = 30;
    auto* press = go.AddComponent<ui::Button>();
    press->targetGraphic = face;
    auto* button = go.AddComponent<BoosterButton>();
    button->thisButton = press;
    button->buttonImage = face;
    button->listIcon = DefaultBoosterIcons();
    button->image = layout::Picture(&go, "image", "", {110, 110}, {});
    button->adsImage = &layout::Picture(&go, "adsImage", "icon_ads", {52, 52}, {52, -52})->gameObject();
    button->freeBoosterText =
        layout::Label(&go, "freeBoosterText", "", {160, 50}, {0, -100}, 36, layout::GOLD);
}

PopUpBooster* BuildBoosterOffer(engine::GameObject* parent) {
    // The offer sits between the home screen's buttons and its play button.
    auto* rect = ui::CreateElement(parent, "PopUpBooster", {880, 420}, {0, -290});
    rect->gameObject().AddComponent<PopIn>();
    auto* offer = rect->gameObject().AddComponent<PopUpBooster>();
    // Cards become children of the offer itself, so hiding the offer hides them too. Two 400-unit
    // cards at the default spacing of 440 span 840 units, which fits the width of 880.
    offer->boosterParent = &rect->gameObject();
    offer->boosterTemplate = MakeTemplate("Booster", BuildCard);
    return offer;
}

BoosterUI* BuildBoosterBar(engine::GameObject* parent) {
    auto* rect = ui::CreatePanel(parent, "BoosterUI");
    auto* bar = rect->gameObject().AddComponent<BoosterUI>();
    // Down the right edge, clear of the joystick's lower half.
    auto* main = ui::CreateElement(&rect->gameObject(), "main", {150, 400}, {440, 420});
    // Only this child is shown and hidden. BoosterUI stays on the outer panel, so its Update does
    // not depend on the visible part being active.
    bar->main = &main->gameObject();
    bar->boosterParent = &main->gameObject();
    bar->boosterTemplate = MakeTemplate("BoosterButton", BuildBarButton);
    return bar;
}

void InstallBoosters(ShellScene& shell) {
    BoosterUI* bar = shell.gamePlay ? BuildBoosterBar(&shell.gamePlay->gameObject()) : nullptr;
    if (shell.gamePlay) shell.gamePlay->boosterUI = bar;
    // Either screen may be absent. Without a home screen the bar is still built but no offer fills
    // it; without an in-game screen the offer gets a null bar, which PopUpBooster checks for
    // before each use.
    if (!shell.homeUI) return;
    PopUpBooster* offer = BuildBoosterOffer(&shell.homeUI->gameObject());
    offer->boosterUI = bar;
    shell.homeUI->popUpBooster = offer;
}

} // namespace tenfold
