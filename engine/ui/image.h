#pragma once
// A picture on a canvas, by sprite name. Filled images show only `fillAmount` of
// themselves (a bar or a dial); the renderer reads the fill and the corner hint.
#include <string>

#include "engine/ui/graphic.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image final : public Graphic {
public:
    std::string sprite; // empty: a plain coloured rectangle
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0; // which edge or corner the fill starts from
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Rounded-corner radius in canvas units, a hint for the renderer; 0 is square.
    float cornerRadius = 0.0f;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount); // clamped to [0, 1]; not a number reads 0

private:
    float fillAmount_ = 1.0f;
};

} // namespace engine::ui
