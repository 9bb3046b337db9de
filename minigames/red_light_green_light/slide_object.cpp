/*
 * Moves each picture that still exists along world z by one step, then checks its local z for the
 * wrap.
 */
#include "minigames/red_light_green_light/slide_object.h"

#include "engine/scene/world.h"

namespace tenfold {

void SlideObject::FixedUpdate() {
    const float step = slideSpeed * world().clock.fixedDeltaTime();
    for (auto& weak : slideImage) {
        engine::GameObject* image = weak.Get();
        if (!image) continue;
        engine::Transform& t = image->transform();
        t.SetPosition(t.position() + engine::Vector3{0, 0, step});
        engine::Vector3 local = t.localPosition();
        // The wrap sets z outright, so any overshoot past WRAP_AT is not carried over.
        if (local.z >= WRAP_AT) t.SetLocalPosition({local.x, local.y, WRAP_TO});
    }
}

} // namespace tenfold
