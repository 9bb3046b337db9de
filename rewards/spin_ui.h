#pragma once
// The lucky wheel. One spin draws a prize by fixed weights, turns the wheel for `timeRotate`
// seconds so the prize's segment rests under the pointer, and then pays it: coins, a skin,
// or a gift box (which pays nothing). A spin is free while the player holds a free spin;
// otherwise it costs a completed rewarded ad. Using the last free spin starts the level
// manager's countdown to the next one.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/reward_screens.h"

namespace tenfold {

enum class TypeGift : std::int32_t { COIN = 0, SKIN = 1, GIFTBOX = 2 };

// One prize segment.
struct valueGift {
    int Amount = 0;         // coins of a COIN prize
    int id = 0;             // 1-based position on the wheel, numbered when the screen shows
    std::string spriteGift; // picture of a COIN prize
    TypeGift typeGift = TypeGift::COIN;
};

// Segment weights, by InfoOfGift index. With the level manager's pick the last is never drawn.
inline constexpr std::array<int, 8> SPIN_WEIGHTS = {23, 10, 23, 1, 8, 24, 10, 1};

class SpinUI final : public SpinUIBase {
public:
    static engine::Weak<SpinUI> instance;

    std::vector<valueGift> InfoOfGift;               // wheel order; one segment per weight
    int angleOfoneGift = 45;                         // degrees: 360 / segments
    int timeRotate = 5;                              // seconds of a spin, and its whole turns
    int timeTotalSpin = 20;                          // seconds of the free-spin countdown
    int itemNumber = 0;                              // InfoOfGift index of the prize drawn
    engine::Weak<engine::GameObject> spinningColumn; // the wheel that turns
    engine::Weak<engine::ui::Button> btnExit;
    engine::Weak<engine::ui::Button> btnVideo; // the spin button
    engine::Weak<engine::GameObject> fXSpin;   // prize celebration, shown for 5 s
    engine::Weak<engine::ui::Image> imgGift;
    engine::Weak<engine::ui::Text> txtGift;
    engine::Weak<engine::GameObject> prizeBurst; // optional: its particle layers fire as the prize is paid
    engine::Weak<engine::GameObject> adsIcon;    // shown with no free spin held
    engine::Weak<engine::ui::Text> adsText;      // "FREE" or "SPIN"
    engine::Weak<engine::ui::Text> freeSpinText;
    int numberFreeSpin = 0;
    bool isSpinning = false;

    void BtnFree();
    void BtnSpin();
    void BtnExit();
    void SetFreeSpinValue() override;
    // Draws and spins without cost or countdown; for the scene data, never a control.
    void DoSpin();
    // Spins to the prize already drawn; the argument is not used.
    void SpintheWhell(int rotateSeconds);
    void HideFXSpin();
    void BtnAdsFree() {}

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool SegmentsValid() const;
    void NumberSegments();
    void DrawPrize();
    void OnSpinAd();
    void OnSpinEnd();
    void PaySkin();
    void ShowPrize(const std::string& sprite, engine::Color tint);
};

// The wheel screen's stand-in for a prize pop-up; it has no behaviour of its own.
class SpinPopup final : public UIControl {};

// The segments of Tenfold's wheel, in wheel order.
std::vector<valueGift> DefaultWheel();

} // namespace tenfold
