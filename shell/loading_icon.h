#pragma once
// A spinning activity indicator with animated "Loading..." text, for any loading screen.
#include "engine/scene/component.h"

namespace engine::ui {
class Text;
}

namespace tenfold {

class LoadingIcon final : public engine::Component {
public:
    float currentRotation = 0.0f; // degrees about the screen's depth axis
    float rotationSpeed = 2.0f;   // turns a second, clockwise
    int numberDot = 1;
    engine::Weak<engine::ui::Text> loadingText;

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Sequence Dots();
};

} // namespace tenfold
