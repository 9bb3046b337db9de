#pragma once
// Alpha, interactability and touch blocking for a whole subtree. Groups multiply their
// alpha and AND their flags down the hierarchy, until one ignores its parents.
#include "engine/scene/component.h"

namespace engine::ui {

class CanvasGroup final : public Component {
public:
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float alpha() const { return alpha_; }
    void SetAlpha(float a); // clamped to [0, 1]

private:
    float alpha_ = 1.0f;
};

// What the groups above an object (itself included) allow.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState EffectiveGroup(const GameObject& object);

} // namespace engine::ui
