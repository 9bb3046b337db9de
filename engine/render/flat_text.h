#pragma once
// Text into a flat draw list: lays the runs out in a box of local units and appends one
// FlatText per piece, placed on the canvas by origin + axisX * x + axisY * y.
#include <vector>

#include "engine/render/draw_lists.h"
#include "engine/render/text_layout.h"

namespace engine::render {

struct FlatPlacement {
    Vector2 origin;
    Vector2 axisX{1, 0};
    Vector2 axisY{0, 1};
    // Light text gets a soft drop shadow, so it reads on any background.
    bool shadowLightText = true;
};

void AppendText(std::vector<FlatCommand>& out, const std::vector<TextRun>& runs, const TextBox& box,
                const TextLayoutOptions& options, const TextMeasure& measure,
                const FlatPlacement& placement = {});

} // namespace engine::render
