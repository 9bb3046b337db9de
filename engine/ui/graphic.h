#pragma once
// Something drawn on a canvas: a colour and whether it catches touches. Images and
// texts derive from it; a renderer reads them, the event system hit-tests them.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine::ui {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    // Takes part in hit-testing. A fully transparent graphic still catches touches.
    bool raycastTarget = true;

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    // The alpha alone, for fades.
    void SetAlpha(float a); // clamped to [0, 1]

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

protected:
    void Awake() override;

private:
    Color color_ = Color::White();
};

} // namespace engine::ui
