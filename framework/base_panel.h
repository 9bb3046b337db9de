#pragma once
// The base of pop-up panels: the panel fills its parent, and its content `main` pops in
// from 0.8 to full size over 0.4 s each time the panel is enabled.
#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"

namespace tenfold {

class BasePanel : public engine::Component {
public:
    static constexpr float POP_SCALE = 0.8f;
    static constexpr float POP_SECONDS = 0.4f;

    engine::Weak<engine::GameObject> main; // the content that pops in; may be empty
    engine::tween::Ease tweenType = engine::tween::Ease::Spring;

    // Hides through the panel registry, without destroying.
    virtual void HidePanel();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
};

} // namespace tenfold
