#include "shell/hit_feedback.h"

#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "engine/visual/camera.h"

namespace tenfold {

using engine::Vector3;

// Above the HUD and the result screens; the ad layer is drawn over every canvas anyway.
static constexpr int FLASH_SORT_ORDER = 50;

HitFeedback& HitFeedback::Of(engine::World& world) {
    if (auto* found = world.FindObjectOfType<HitFeedback>(true)) return *found;
    engine::ui::Canvas* canvas = engine::ui::CreateCanvas(world, "HitFeedback", FLASH_SORT_ORDER);
    auto* feedback = canvas->gameObject().AddComponent<HitFeedback>();
    engine::ui::Image* image = engine::ui::CreateImage(&canvas->gameObject(), "Flash");
    image->rectTransform()->StretchToParent();
    image->raycastTarget = false; // a flash never takes the tap meant for what is under it
    image->gameObject().SetActive(false);
    feedback->flash = image;
    return *feedback;
}

void HitFeedback::Play(engine::World& world) {
    Of(world).Hit();
}

void HitFeedback::Hit() {
    if (!gameObject().activeInHierarchy()) return;
    if (running_.IsRunning()) StopSequence(running_);
    Settle();
    SetFlash(flashColor.a);
    shaking_ = true;
    running_ = StartSequence(Run());
}

void HitFeedback::OnDisable() {
    Settle();
    SetFlash(0);
    shaking_ = false;
}

engine::Sequence HitFeedback::Run() {
    const engine::Micros start = world().clock.unscaledTimeUs();
    for (;;) {
        co_await engine::WaitForEndOfFrame();
        const float t = static_cast<float>(engine::ToSeconds(world().clock.unscaledTimeUs() - start));
        const float flashLeft = flashSeconds > 0 ? std::max(0.0f, 1.0f - t / flashSeconds) : 0.0f;
        SetFlash(flashColor.a * flashLeft);
        Settle();
        if (t >= shakeSeconds) {
            shaking_ = false;
            if (flashLeft <= 0) break;
            continue;
        }
        engine::visual::Camera* camera = engine::visual::Camera::Main(world());
        if (!camera) continue;
        // Two frequencies that never line up read as a jolt rather than a wobble; the
        // square of what is left makes it die away quickly, as a knock does.
        const float left = 1.0f - t / shakeSeconds;
        const float reach = shakeMetres * left * left;
        engine::Transform& eye = camera->transform();
        const Vector3 offset = eye.right() * (reach * std::sin(t * 97.0f + 0.7f)) +
                               eye.up() * (reach * 0.8f * std::sin(t * 131.0f + 1.9f));
        engine::Transform* parent = eye.parent();
        rest_ = eye.localPosition();
        eye.SetLocalPosition(rest_ + (parent ? parent->InverseTransformDirection(offset) : offset));
        placed_ = eye.localPosition();
        shaken_ = &camera->gameObject();
    }
}

void HitFeedback::Settle() {
    engine::GameObject* shaken = shaken_.Get();
    shaken_ = nullptr;
    // A camera that something else placed since keeps that place.
    if (shaken && shaken->transform().localPosition() == placed_) shaken->transform().SetLocalPosition(rest_);
}

void HitFeedback::SetFlash(float alpha) {
    engine::ui::Image* image = flash.Get();
    if (!image) return;
    if (alpha <= 0) {
        image->gameObject().SetActive(false);
        return;
    }
    engine::Color c = flashColor;
    c.a = alpha;
    image->SetColor(c);
    image->gameObject().SetActive(true);
}

} // namespace tenfold
