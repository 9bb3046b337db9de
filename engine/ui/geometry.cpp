/*
 * Inverts affine maps, which lets a canvas point be tested in an element's own space.
 */
#include "engine/ui/geometry.h"

#include <cmath>

namespace engine::ui {

std::optional<Affine2> Affine2::Inverse() const {
    const float det = a * d - b * c;
    if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return std::nullopt;
    const float inv = 1.0f / det;
    Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // Carries the translation back through the inverted axes: scale 2 with tx 6 gives -3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

} // namespace engine::ui
