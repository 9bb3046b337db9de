#pragma once
// Lays styled runs of text out in a box: words wrap at spaces, explicit newlines break,
// lines align left, centre or right and the block top, middle or bottom. Units are the
// caller's (canvas units for the UI, metres for world text), y up.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/text_rasterizer.h"

namespace engine::render {

struct TextRun {
    std::string text;
    Color color;
    float size = 32; // font size in layout units
    bool bold = false;
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextBox {
    float left = 0, bottom = 0, width = 0, height = 0;
};

struct TextLayoutOptions {
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;
    float lineSpacing = 1.0f;
};

// One piece to draw: a stretch of one run on one line.
struct TextDrawCommand {
    std::string text;
    float size = 0;
    bool bold = false;
    Color color;
    float x = 0;        // left edge
    float baseline = 0; // y of the baseline
    float width = 0;
    float ascent = 0; // of this piece's size, in layout units
};

// Measures in layout units: the rasterizer's pixels divided by `pixelsPerUnit`.
class TextMeasure {
public:
    TextMeasure(TextRasterizer& rasterizer, float pixelsPerUnit)
        : rasterizer_(rasterizer), pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f) {}
    TextStyle Style(float size, bool bold) const;
    float Width(std::string_view text, float size, bool bold) const;
    float Ascent(float size, bool bold) const;
    float LineHeight(float size, bool bold) const;
    float pixelsPerUnit() const { return pixelsPerUnit_; }

private:
    TextRasterizer& rasterizer_;
    float pixelsPerUnit_;
};

std::vector<TextDrawCommand> LayoutText(const std::vector<TextRun>& runs, const TextBox& box,
                                        const TextLayoutOptions& options, const TextMeasure& measure);

} // namespace engine::render
