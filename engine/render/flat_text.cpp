#include "engine/render/flat_text.h"

namespace engine::render {

void AppendText(std::vector<FlatCommand>& out, const std::vector<TextRun>& runs, const TextBox& box,
                const TextLayoutOptions& options, const TextMeasure& measure,
                const FlatPlacement& placement) {
    for (auto& c : LayoutText(runs, box, options, measure)) {
        if (c.color.a <= 0.0f) continue;
        FlatText t;
        t.topLeft = placement.origin + placement.axisX * c.x + placement.axisY * (c.baseline + c.ascent);
        t.axisX = placement.axisX;
        t.axisY = placement.axisY;
        t.unitsPerPixel = 1.0f / measure.pixelsPerUnit();
        t.style = measure.Style(c.size, c.bold);
        t.color = c.color;
        t.text = std::move(c.text);
        out.emplace_back(std::move(t));
    }
}

} // namespace engine::render
