/*
 * Keeps rendered text in a list ordered by use, with a map from style and text to list iterators.
 * Get puts the entry it returns at the front, and EndFrame drops from the back. List, map and
 * pixel count must change together.
 */
#include "engine/render/text_cache.h"

namespace engine::render {

namespace {
// Bold "Hi" at 24 px becomes "24b|Hi"; with the style first, a "|" in the text cannot cause a
// clash.
std::string Key(std::string_view text, TextStyle style) {
    std::string key = std::to_string(style.pixelSize);
    key += style.bold ? 'b' : 'r';
    key += '|';
    key += text;
    return key;
}
} // namespace

CachedText& TextCache::Get(std::string_view utf8, TextStyle style) {
    std::string key = Key(utf8, style);
    auto found = entries_.find(key);
    if (found != entries_.end()) {
        ++hits_;
        // Splicing relinks the node without moving it, so the iterator held in the map stays
        // valid.
        lru_.splice(lru_.begin(), lru_, found->second);
        found->second->lastFrame = frame_;
        return found->second->text;
    }
    ++misses_;
    Entry entry;
    entry.key = key;
    entry.lastFrame = frame_;
    entry.text.bitmap = rasterizer_.Rasterize(utf8, style);
    entry.text.width = entry.text.bitmap.width;
    entry.text.height = entry.text.bitmap.height;
    pixels_ += static_cast<std::size_t>(entry.text.width) * entry.text.height;
    lru_.push_front(std::move(entry));
    entries_.emplace(std::move(key), lru_.begin());
    return lru_.front().text;
}

void TextCache::EndFrame() {
    while (pixels_ > budget_ && !lru_.empty() && lru_.back().lastFrame != frame_) {
        Entry& last = lru_.back();
        pixels_ -= static_cast<std::size_t>(last.text.width) * last.text.height;
        // Must precede pop_back, which destroys the key read here.
        entries_.erase(last.key);
        lru_.pop_back();
    }
    ++frame_;
}

void TextCache::Clear() {
    entries_.clear();
    lru_.clear();
    pixels_ = 0;
}

} // namespace engine::render
