/*
 * Keeps the fill share within [0, 1], with NaN stored as 0.
 */
#include "engine/ui/image.h"

#include <cmath>

namespace engine::ui {

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : mathf::Clamp01(amount);
}

} // namespace engine::ui
