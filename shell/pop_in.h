#pragma once
// Pops its object in as the panels do: each time it is enabled, from 0.8 of its size to
// full size over 0.4 s with a spring ease. For pop-ups that are screens of their own
// rather than registry panels (the daily reward, the rating request, the booster offer).
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace tenfold {

class PopIn final : public engine::Component {
public:
    static constexpr float POP_SCALE = 0.8f;
    static constexpr float POP_SECONDS = 0.4f;
    engine::tween::Ease ease = engine::tween::Ease::Spring;

protected:
    void OnEnable() override;
};

// A full-screen backdrop of a pop-up that pops in: grown so that at 0.8 of its size it
// still covers the whole screen.
void CoverWhileScaled(engine::GameObject* backdrop);

} // namespace tenfold
