#pragma once
// One plate of the grid. Its `container` holds the picture, shown only while pictures flash
// and at the result; a plate whose picture is not the target is deactivated whole.
#include <string>

#include "engine/scene/component.h"
#include "minigames/plate_jumping/picture_face.h"

namespace tenfold {

class Plate final : public engine::Component {
public:
    engine::Weak<engine::GameObject> container;
    engine::Weak<PictureFace> spriteRenderer;
    int intValue = 0; // 0..5: which picture

    void SetValue(int value, const std::string& sprite);
    int GetIntValue() const { return intValue; }
    void SetActiveText(bool active);
};

} // namespace tenfold
