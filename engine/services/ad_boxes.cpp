/*
 * Turns the visible banner and MREC units into canvas rectangles, scaling density-independent
 * sizes through screen pixels to canvas units; whether a unit's ad has loaded plays no part.
 */
#include "engine/services/ad_boxes.h"

namespace engine::services {

std::vector<AdBox> VisibleAdBoxes(const AdMediation& ads, const Device& device, Vector2 canvas) {
    std::vector<AdBox> boxes;
    const float perPixel = device.screenWidth() > 0 ? canvas.x / device.screenWidth() : 1.0f;
    // A canvas and screen both 1080 wide at density 3 give 3 units per dp, so a banner is 960 by
    // 150 with its left edge at 60.
    const float perDp = perPixel * device.screenDensity();
    for (const auto& id : ads.UnitIds(AdFormat::Banner)) {
        auto unit = ads.Unit(AdFormat::Banner, id);
        if (!unit.visible) continue;
        const Vector2 size = BANNER_DP * perDp;
        const float bottom = unit.position == BannerPosition::TopCenter ? canvas.y - size.y : 0;
        boxes.push_back({AdFormat::Banner, (canvas.x - size.x) / 2, bottom, size.x, size.y, unit.background});
    }
    for (const auto& id : ads.UnitIds(AdFormat::Mrec)) {
        auto unit = ads.Unit(AdFormat::Mrec, id);
        if (!unit.visible) continue;
        const Vector2 size = MREC_DP * perDp;
        // The MREC's point is its top-left corner, from the screen's top left.
        boxes.push_back({AdFormat::Mrec, unit.point.x * perDp, canvas.y - unit.point.y * perDp - size.y,
                         size.x, size.y, Color::Clear()});
    }
    return boxes;
}

} // namespace engine::services
