#pragma once
// Rendered lines of text kept between frames: rasterising a 48 px line costs about
// 1.5 ms, drawing a cached one nearly nothing. Entries unused for a while go once the
// cache holds more than its budget of pixels.
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/gl_objects.h"
#include "engine/render/text_rasterizer.h"

namespace engine::render {

struct CachedText {
    TextBitmap bitmap; // emptied once uploaded
    GlTexture texture; // made by the drawing code on first use
    int width = 0, height = 0;
};

class TextCache {
public:
    explicit TextCache(TextRasterizer& rasterizer, std::size_t budgetPixels = 8u << 20)
        : rasterizer_(rasterizer), budget_(budgetPixels) {}

    // The line, rasterised on a miss. Stays valid until the next EndFrame.
    CachedText& Get(std::string_view utf8, TextStyle style);
    // Forgets the least recently used entries beyond the budget, never one used this frame.
    void EndFrame();
    void Clear();

    std::size_t size() const { return entries_.size(); }
    std::uint64_t hits() const { return hits_; }
    std::uint64_t misses() const { return misses_; }
    std::size_t pixels() const { return pixels_; }
    TextRasterizer& rasterizer() { return rasterizer_; }

private:
    struct Entry {
        std::string key;
        CachedText text;
        std::uint64_t lastFrame = 0;
    };
    TextRasterizer& rasterizer_;
    std::size_t budget_;
    std::list<Entry> lru_; // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> entries_;
    std::size_t pixels_ = 0;
    std::uint64_t frame_ = 0, hits_ = 0, misses_ = 0;
};

} // namespace engine::render
