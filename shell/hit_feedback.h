#pragma once
// What the player feels of being shot or killed: the screen flashes and fades out, and the
// main camera shakes and settles back. Any minigame calls HitFeedback::Play at the moment of
// the hit; the scene's one HitFeedback is made then, with a canvas of its own above the HUD
// (ad boxes lie above every canvas).
//
// Both run on unscaled time, so a paused or slowed game still sees them end. The shake is
// an offset laid on the camera after everything else moved it for the frame and taken off
// before the next: the camera comes back exactly to where it would have been without it.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Image;
}

namespace tenfold {

class HitFeedback final : public engine::Component {
public:
    float flashSeconds = 0.3f;
    engine::Color flashColor{1.0f, 0.12f, 0.1f, 0.6f};
    float shakeSeconds = 0.35f;
    float shakeMetres = 0.18f; // the largest offset, at the start

    engine::Weak<engine::ui::Image> flash; // full screen, hidden between hits

    // The scene's feedback, made on first use.
    static HitFeedback& Of(engine::World& world);
    // Flash and shake in `world` now.
    static void Play(engine::World& world);

    // A new hit starts both afresh.
    void Hit();
    bool isShaking() const { return shaking_; }

protected:
    void OnDisable() override;

private:
    engine::Sequence Run();
    void SetFlash(float alpha);
    void Settle();

    engine::SequenceHandle running_;
    engine::Weak<engine::GameObject> shaken_; // the camera moved by the last offset
    engine::Vector3 rest_;                    // its local position without the offset
    engine::Vector3 placed_;                  // where the offset left it
    bool shaking_ = false;
};

} // namespace tenfold
