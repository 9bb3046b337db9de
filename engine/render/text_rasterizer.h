#pragma once
// Turns a line of text into coverage pixels. The renderer uses SDL_ttf; tests use fakes.
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::render {

struct TextStyle {
    int pixelSize = 32;
    bool bold = false;
    bool operator==(const TextStyle&) const = default;
};

struct FontMetrics {
    int ascent = 0;  // pixels above the baseline
    int descent = 0; // pixels below it, positive
    int lineSkip = 0;
};

// One line, white: each byte is the coverage of a pixel, rows from the top.
struct TextBitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
};

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    virtual FontMetrics Metrics(TextStyle style) = 0;
    // Advance width of the line in pixels.
    virtual int Width(std::string_view utf8, TextStyle style) = 0;
    virtual TextBitmap Rasterize(std::string_view utf8, TextStyle style) = 0;
};

} // namespace engine::render
