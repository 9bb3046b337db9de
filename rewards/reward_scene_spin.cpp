/*
 * Builds the spin screen as a tree of UI objects and hands SpinUI the parts it works with. The
 * prize list is loaded into SpinUI first, and the wheel's segments are then laid out from that
 * same list, so the picture under the pointer and the entry at that index stay in step. The wheel,
 * the pointer and the prize popup are siblings on the screen, so only the segments turn with the
 * wheel. The countdown and the popup are left switched off.
 */
#include <cmath>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "engine/visual/particle_system.h"
#include "rewards/reward_scene.h"
#include "rewards/spin_ui.h"
#include "shell/screen_burst.h"
#include "shell/shell_layout.h"

namespace tenfold {

namespace ui = engine::ui;

// Coins and confetti thrown up from behind the prize as it is paid.
static engine::GameObject* PrizeBurst(engine::GameObject* parent) {
    engine::GameObject* burst = &ui::CreateElement(parent, "prizeBurst", {10, 10}, {0, 40})->gameObject();
    burst->SetActive(false); // so no layer plays before it is told to
    AddScreenBurstLayer(*burst, {engine::Color::Hex(0xFFC83D), 26, 950, 120}); // coins
    AddScreenBurstLayer(*burst, {engine::Color::Hex(0xFFF3B0), 30, 1200, 48}); // glints
    AddScreenBurstLayer(*burst, {engine::Color::Hex(0xFF5C8A), 36, 1050, 60}); // confetti
    AddScreenBurstLayer(*burst, {engine::Color::Hex(0x3DD6F5), 36, 800, 60});
    // Switched on only once all four layers are attached. The parent popup is itself switched off
    // at the end of BuildSpinScreen.
    burst->SetActive(true);
    return burst;
}

// Returns a fixed word for prizes that are not counted, or null for coins, which tells
// BuildSegments to print the amount instead.
static const char* SegmentLabel(const valueGift& gift) {
    switch (gift.typeGift) {
    case TypeGift::SKIN:
        return "SKIN";
    case TypeGift::GIFTBOX:
        return "GIFT";
    case TypeGift::COIN:
        break;
    }
    return nullptr;
}

// Segment i must rest under the top pointer when the wheel has turned by 45 × id + 25 + r
// degrees (r from 5 to 14), so its centre sits that far clockwise of the top.
static void BuildSegments(engine::GameObject* wheel, const std::vector<valueGift>& gifts) {
    constexpr float RADIUS = 300.0f;
    const float step = 360.0f / static_cast<float>(gifts.size());
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        // 34.5 is 25 plus the middle of r's range, (5 + 14) / 2 = 9.5, and i + 1 is the id. With
        // eight gifts the step is 45, so the first segment sits at -(45 + 34.5) = -79.5 degrees.
        // The 25 to 39 degree offset assumes that 45 degree step.
        const float degrees = -(step * static_cast<float>(i + 1) + 34.5f);
        const float radians = degrees * 3.14159265f / 180.0f;
        // Zero degrees is the top and negative angles run clockwise: -79.5 degrees gives about
        // (295, 55), right of the centre and slightly above it.
        const engine::Vector2 at{-RADIUS * std::sin(radians), RADIUS * std::cos(radians)};
        auto* segment = ui::CreateElement(wheel, "Segment" + std::to_string(i + 1), {200, 200}, at);
        // Turning the segment by its own angle points its upper side at the rim, so the picture
        // lies outside the label and both are upright when the segment reaches the pointer.
        segment->transform().SetLocalEulerAngles({0, 0, degrees});
        layout::Picture(&segment->gameObject(), "spriteGift", gifts[i].spriteGift, {110, 110}, {0, 30});
        const char* label = SegmentLabel(gifts[i]);
        layout::Label(&segment->gameObject(), "Amount", label ? label : std::to_string(gifts[i].Amount),
                      {200, 60}, {0, -55}, 44, layout::PANEL);
    }
}

SpinUI* BuildSpinScreen(engine::GameObject* parent) {
    engine::GameObject* screen = layout::Screen(parent, "SpinUI");
    layout::Backdrop(screen, {0.08f, 0.09f, 0.16f, 0.96f});
    auto* spin = screen->AddComponent<SpinUI>();
    // Must be set before BuildSegments reads it below.
    spin->InfoOfGift = DefaultWheel();

    ui::Button* exit = layout::RoundedButton(screen, "btnExit", "btn_exit", {120, 120}, {-440, 860});
    spin->btnExit = exit;
    layout::Picture(screen, "CoinIcon", "icon_coin", {80, 80}, {250, 860}, layout::GOLD);
    spin->textMoney = layout::Label(screen, "textMoney", "0", {240, 80}, {400, 860}, 56, layout::GOLD);
    layout::Label(screen, "Title", "LUCKY SPIN", {900, 130}, {0, 700}, 96, layout::GOLD);

    auto* wheel = layout::Picture(screen, "spinningColumn", "wheel", {860, 860}, {0, 150}, layout::WHITE);
    // Half of the 860 side, which rounds the square into a disc.
    wheel->cornerRadius = 430;
    BuildSegments(&wheel->gameObject(), spin->InfoOfGift);
    spin->spinningColumn = &wheel->gameObject();
    // The wheel's rim is at 150 + 430 = 580, so a pointer centred at 590 overlaps it.
    layout::Picture(screen, "pointer", "pointer", {90, 120}, {0, 590}, layout::ACCENT);

    ui::Button* button =
        layout::RoundedButton(screen, "btnVideo", "btn_spin", {520, 170}, {0, -520}, layout::GREEN);
    spin->btnVideo = button;
    engine::GameObject* face = &button->gameObject();
    spin->adsIcon = &layout::Picture(face, "adsIcon", "icon_ads", {70, 70}, {-180, 0})->gameObject();
    spin->adsText = layout::Label(face, "adsText", "FREE", {240, 110}, {0, 0}, 64);
    spin->freeSpinText = layout::Label(face, "freeSpinText", "(1)", {120, 90}, {180, 0}, 48, layout::GOLD);

    ui::Text* countdown = layout::Label(screen, "timeDayli", "", {700, 80}, {0, -680}, 48);
    countdown->gameObject().SetActive(false);
    spin->timeDayli = countdown;

    // The prize over the wheel for a few seconds after it stops.
    engine::GameObject* fx =
        &layout::Picture(screen, "fXSpin", "prize_glow", {620, 620}, {0, 150}, layout::GOLD)->gameObject();
    fx->AddComponent<SpinPopup>();
    spin->fXSpin = fx;
    spin->imgGift = layout::Picture(fx, "imgGift", "", {260, 260}, {0, 40});
    spin->txtGift = layout::Label(fx, "txtGift", "", {400, 110}, {0, -150}, 84, layout::PANEL);
    spin->prizeBurst = PrizeBurst(fx);
    fx->SetActive(false);
    return spin;
}

} // namespace tenfold
