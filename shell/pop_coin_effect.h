#pragma once
// Flying coins: a burst of coins fans out from a start point and flies to the coin
// counter, and the burst's action runs once when the last coin arrives. Positions are
// taken in canvas units, so a start given in screen pixels lands where it was touched.
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"
#include "framework/object_template.h"

namespace tenfold {

class PopCoinItem final : public engine::Component {
public:
    // Out to `burst` (0.5 s, exponential ease-out), on to `target` (1 s, cubic ease-out),
    // then hidden; `arrived` runs after it hides. Positions are anchored positions.
    void Fly(engine::Vector2 start, engine::Vector2 burst, engine::Vector2 target,
             std::function<void()> arrived);
};

class PopCoinEffect final : public engine::Component {
public:
    engine::Weak<engine::ui::RectTransform> target;           // where the coins fly to
    ObjectTemplateRef popCoinTemplate;                        // one coin, carrying a PopCoinItem
    std::vector<engine::Weak<PopCoinItem>> listPopCoinEffect; // made by the first burst, reused
    int numberCoin = 6;

    // From a point in screen pixels.
    void PlayPopCoinEffect(engine::Vector2 startPixels, std::function<void()> action);
    // From the centre of a UI rectangle.
    void PlayPopCoinEffect(const engine::ui::RectTransform& start, std::function<void()> action);

private:
    void Burst(engine::Vector2 startCanvas, std::function<void()> action);
    bool MakeCoins();
    engine::Vector2 ToAnchored(engine::Vector2 canvasPoint) const;
    std::function<void()> pending_; // the action of the burst in flight
    int burst_ = 0;
};

} // namespace tenfold
