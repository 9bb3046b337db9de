#pragma once
// The game's screen, one per world: world.System<engine::Screen>(). The window or the
// headless runner sets it; input, cameras, canvases and the device all read this one.
// Pixels count from the bottom-left corner, x to the right and y up. Headless runs keep
// the reference canvas itself, 1080 x 1920.
#include <string>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/scene/world.h"

namespace engine {

class Screen final : public WorldSystem {
public:
    explicit Screen(World&) {}

    int width() const { return width_; }
    int height() const { return height_; }
    Vector2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }
    // Pixels per density-independent unit.
    float density() const { return density_; }

    // A size without a positive width and height is refused with a warning.
    void SetSize(int widthPixels, int heightPixels) {
        if (widthPixels <= 0 || heightPixels <= 0) {
            Log::Warning("screen size must be at least 1x1 pixels; kept " + std::to_string(width_) + "x" +
                         std::to_string(height_));
            return;
        }
        width_ = widthPixels;
        height_ = heightPixels;
    }
    // 0 or less: the device does not say (readers fall back to their own guess).
    void SetDensity(float pixelsPerUnit) { density_ = pixelsPerUnit; }

private:
    int width_ = 1080;
    int height_ = 1920;
    float density_ = 3.0f;
};

} // namespace engine
