/*
 * Converts laid-out text into FlatText commands. LayoutText yields pieces in local units, and each
 * visible one is mapped through the placement's origin and axes and appended to `out`, behind what
 * is already there.
 */
#include "engine/render/flat_text.h"

#include <algorithm>

namespace engine::render {

void AppendText(std::vector<FlatCommand>& out, const std::vector<TextRun>& runs, const TextBox& box,
                const TextLayoutOptions& options, const TextMeasure& measure,
                const FlatPlacement& placement) {
    for (auto& c : LayoutText(runs, box, options, measure)) {
        if (c.color.a <= 0.0f) continue;
        FlatText t;
        // Local y points up, so the top edge is the baseline plus the ascent: baseline 10 and
        // ascent 30 put it at 40.
        t.topLeft = placement.origin + placement.axisX * c.x + placement.axisY * (c.baseline + c.ascent);
        t.axisX = placement.axisX;
        t.axisY = placement.axisY;
        // Bitmaps are rasterised at pixelsPerUnit, and this undoes it: at 2 pixels per unit, a 100
        // pixel wide bitmap covers 50 units.
        t.unitsPerPixel = 1.0f / measure.pixelsPerUnit();
        t.style = measure.Style(c.size, c.bold);
        t.color = c.color;
        const float luminance = 0.3f * c.color.r + 0.59f * c.color.g + 0.11f * c.color.b;
        // Yellow (1, 1, 0) has luminance 0.89 and gets a shadow; pure red has 0.3 and gets none.
        // Size 50 gives an offset of 3, while size 20 would give 1.2 and is raised to 2.
        if (placement.shadowLightText && luminance > 0.55f) t.shadow = std::max(2.0f, c.size * 0.06f);
        t.text = std::move(c.text);
        out.emplace_back(std::move(t));
    }
}

} // namespace engine::render
