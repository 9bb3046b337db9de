/*
 * Advances the shine each fixed step and writes it to the material. canShine gates the steps: the
 * far edge clears it, and Reshine or OnDisable sets it again.
 */
#include "framework/ui_shine_fx.h"

#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace tenfold {

engine::ui::Image* UIShineFx::image() {
    if (!_image) _image = GetComponent<engine::ui::Image>();
    return _image.Get();
}

void UIShineFx::FixedUpdate() {
    if (!canShine) return;
    // At speed 1 and a step of 0.02 seconds, a sweep takes about 50 steps.
    shineLocation += shineSpeed * world().clock.fixedDeltaTime();
    if (shineLocation >= 1.0f) {
        canShine = false;
        shineLocation = 0.0f;
        waitReshine = StartSequence(Reshine());
    }
    if (!material) {
        engine::ui::Image* picture = image();
        material =
            std::make_shared<engine::visual::Material>(picture ? picture->sprite : "UIShine", "UIShine");
    }
    material->SetFloat(SHINE_LOCATION, shineLocation);
}

engine::Sequence UIShineFx::Reshine() {
    co_await engine::WaitForSeconds(WaitForReshine);
    canShine = true;
}

void UIShineFx::OnDisable() {
    StopSequence(waitReshine);
    // The stopped wait can no longer set this, so without it the shine would stay off after
    // re-enabling.
    canShine = true;
}

} // namespace tenfold
