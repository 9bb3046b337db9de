#pragma once
// Full-screen ads in the window: a dark panel with the format's name, a countdown of the
// services' `showSeconds` and a close button. The countdown runs on the services' own
// unscaled timers, so an ad nobody touches closes on the very frame it would headless.
// Closed early, a rewarded ad pays nothing; watched to the end it pays as configured.
// Banners and MRECs are drawn as boxes where the service places them.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/clock.h"
#include "engine/render/draw_lists.h"
#include "engine/render/text_rasterizer.h"
#include "engine/services/platform_services.h"

namespace engine::platform {

class AdOverlay final : public services::AdPresenter {
public:
    AdOverlay(services::PlatformServices& services, const Clock& clock)
        : services_(services), clock_(clock) {}

    void Present(services::AdFormat format, const std::string& adUnitId,
                 std::function<void(bool completed)> closed) override;

    bool active() const { return static_cast<bool>(closed_); }
    // A press on a banner or MREC box is the ad's click and never reaches the game: true
    // when a box took it.
    bool TakesPress(Vector2 canvasPoint, Vector2 canvasSize);
    // Touches while an ad is up go to it, never to the game: true when it took the touch.
    // A press and release on the close button close the ad.
    bool PointerDown(Vector2 canvasPoint, Vector2 canvasSize);
    bool PointerUp(Vector2 canvasPoint, Vector2 canvasSize);
    // Seconds of the countdown left.
    double secondsLeft() const;

    // The close button's rectangle on a canvas of `canvasSize` (left, bottom, width, height).
    static void CloseButton(Vector2 canvasSize, float rect[4]);

    // Banner and MREC boxes, then the full-screen ad on top.
    void Draw(render::FlatDrawList& out, render::TextRasterizer& rasterizer, float pixelsPerUnit) const;

private:
    void Finish(bool completed);

    services::PlatformServices& services_;
    const Clock& clock_;
    services::AdFormat format_ = services::AdFormat::Interstitial;
    std::function<void(bool)> closed_;
    double shownAt_ = 0, showSeconds_ = 0;
    std::uint64_t ticket_ = 0;
    bool pressingClose_ = false;
    bool earned_ = true; // what watching to the end gives
};

} // namespace engine::platform
