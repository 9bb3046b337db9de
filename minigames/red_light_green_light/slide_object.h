#pragma once
// A strip of pictures scrolling along world +z at slideSpeed, each physics step; one that
// passes local z 24.54 comes back at local z -25.82.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace tenfold {

class SlideObject final : public engine::Component {
public:
    static constexpr float WRAP_AT = 24.54f;
    static constexpr float WRAP_TO = -25.82f;
    std::vector<engine::Weak<engine::GameObject>> slideImage;
    float slideSpeed = 2.0f; // metres per second

protected:
    void FixedUpdate() override;
};

} // namespace tenfold
