#pragma once
// The multiplier bar of the win screen: a needle swings left and right over zones of 200,
// 300 and 500 coins (doubled on every tenth game) and the amount under it is shown on the
// claim button. The amount is kept as a number, so what is paid is exactly what is shown.
#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace tenfold {

class SpinWin final : public engine::Component {
public:
    engine::Weak<engine::ui::RectTransform> rect; // the needle; its x is read within ±360
    engine::Weak<engine::ui::Text> textButton;    // the amount, on the claim button
    // The amounts written on the bar's zones, each read at its centre's needle x.
    std::vector<engine::Weak<engine::ui::Text>> zoneTexts;
    std::vector<float> zoneCentres;
    bool x2 = false; // the doubled table of every tenth game
    // The needle's swing, standing in for an animator: canvas units a second, and how far.
    float swingSpeed = 900.0f;
    float swingRange = 360.0f;
    bool animating = false; // the needle moves

    // Freezes the needle and the amount.
    void Stop() { animating = false; }
    // The amount shown now.
    int amount() const { return amount_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ReadAmount();
    float phase_ = 0.0f; // units travelled along the swing, modulo one full back-and-forth
    int amount_ = 0;
};

} // namespace tenfold
