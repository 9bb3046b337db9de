#include "shell/pop_in.h"

#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"

namespace tenfold {

void PopIn::OnEnable() {
    engine::Transform& self = transform();
    // A pop-in still running from an earlier show would fight this one.
    engine::tween::KillTweens(self);
    self.SetLocalScale(engine::Vector3::One() * POP_SCALE);
    engine::tween::Scale(self, 1.0f, POP_SECONDS).SetEase(ease);
}

void CoverWhileScaled(engine::GameObject* backdrop) {
    auto* rect = backdrop ? backdrop->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) return;
    // Stretched over its parent, and half the reference canvas more: a quarter is what
    // 0.8 needs, the rest covers a taller screen.
    rect->SetSizeDelta(engine::Vector2{1080, 1920} * (1 / PopIn::POP_SCALE - 1) * 2);
}

} // namespace tenfold
