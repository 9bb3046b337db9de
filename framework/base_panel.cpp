/*
 * Scales the panel's content in on each enable and leaves hiding to PanelManager; without `main`
 * the panel simply appears at once.
 */
#include "framework/base_panel.h"

#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"
#include "framework/panel_manager.h"

namespace tenfold {

void BasePanel::Awake() {
    if (main) main->transform().SetLocalScale(engine::Vector3::One() * POP_SCALE);
}

void BasePanel::Start() {
    if (auto* rect = GetComponent<engine::ui::RectTransform>()) rect->StretchToParent();
}

void BasePanel::OnEnable() {
    if (!main) return;
    engine::Transform& content = main->transform();
    // A pop-in still running from an earlier show would fight this one.
    engine::tween::KillTweens(content);
    // The last pop-in left the scale at 1; without this reset the next would run from 1 to 1 and
    // show nothing.
    content.SetLocalScale(engine::Vector3::One() * POP_SCALE);
    engine::tween::Scale(content, 1.0f, POP_SECONDS).SetEase(tweenType);
}

void BasePanel::HidePanel() {
    PanelManager::Hide(this, false);
}

} // namespace tenfold
