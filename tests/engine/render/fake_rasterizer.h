#pragma once
// A rasterizer with round numbers: every character is half the size wide, ascent 0.8 and
// line skip 1.25 of the size. It counts what it rasterised.
#include <string>
#include <vector>

#include "engine/render/text_rasterizer.h"

namespace engine::render {

class FakeRasterizer final : public TextRasterizer {
public:
    FontMetrics Metrics(TextStyle s) override {
        return {s.pixelSize * 4 / 5, s.pixelSize / 5, s.pixelSize * 5 / 4};
    }
    int Width(std::string_view text, TextStyle s) override {
        return static_cast<int>(text.size()) * s.pixelSize / 2;
    }
    TextBitmap Rasterize(std::string_view text, TextStyle s) override {
        rasterised.emplace_back(text);
        TextBitmap b;
        b.width = Width(text, s);
        b.height = s.pixelSize;
        b.coverage.assign(static_cast<std::size_t>(b.width) * b.height, 255);
        return b;
    }
    std::vector<std::string> rasterised;
};

} // namespace engine::render
