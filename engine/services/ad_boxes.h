#pragma once
// Where the banner and MREC boxes stand on the canvas, in canvas units from the bottom
// left. They are a phone's native ad layer: drawn over the game, and a touch inside one
// belongs to the ad, never to the game below.
#include <vector>

#include "engine/core/math.h"
#include "engine/services/ad_mediation.h"
#include "engine/services/device.h"

namespace engine::services {

struct AdBox {
    AdFormat format = AdFormat::Banner;
    float left = 0, bottom = 0, width = 0, height = 0;
    Color background = Color::Clear(); // clear: the service's own
    bool Contains(Vector2 p) const {
        return p.x >= left && p.y >= bottom && p.x <= left + width && p.y <= bottom + height;
    }
};

// Standard unit sizes, in density-independent units.
inline constexpr Vector2 BANNER_DP{320, 50}, MREC_DP{300, 250};

// The boxes of the banners and MRECs now visible, on a canvas of `canvasSize` that spans
// the device's screen width.
std::vector<AdBox> VisibleAdBoxes(const AdMediation& ads, const Device& device, Vector2 canvasSize);

} // namespace engine::services
