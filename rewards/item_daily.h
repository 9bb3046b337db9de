#pragma once
// A day tile of the daily reward: its picture and amount, a blur and a tick shown together
// once the day is claimed, and a highlight for the day on offer.
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tenfold {

class ItemDaily final : public engine::Component {
public:
    engine::Weak<engine::ui::Image> image;
    engine::Weak<engine::ui::Text> count;
    engine::Weak<engine::ui::Image> thisImage;
    engine::Weak<engine::GameObject> blur;
    engine::Weak<engine::GameObject> tick;
    engine::Weak<engine::GameObject> lightBox;

    void SetClaimed(bool claim);
    void ShineItem();
    void StopShineItem();
};

} // namespace tenfold
