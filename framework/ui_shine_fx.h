#pragma once
// A shine that sweeps across an image: each physics step its location moves on by
// `shineSpeed` per second into the material's "_ShineLocation"; at the far edge it waits
// `WaitForReshine` seconds and starts again from 0.
#include <memory>

#include "engine/scene/component.h"
#include "engine/visual/material.h"

namespace engine::ui {
class Image;
}

namespace tenfold {

class UIShineFx final : public engine::Component {
public:
    static constexpr const char* SHINE_LOCATION = "_ShineLocation";

    float shineLocation = 0.0f; // 0 to 1 across the image
    float shineSpeed = 1.0f;    // per second
    bool canShine = true;
    float WaitForReshine = 2.0f; // seconds
    // The image's shine material; made on first use when the scene gives none.
    std::shared_ptr<engine::visual::Material> material;

protected:
    void FixedUpdate() override;
    void OnDisable() override;

private:
    engine::Sequence Reshine();
    engine::ui::Image* image();

    engine::Weak<engine::ui::Image> _image;
    engine::SequenceHandle waitReshine;
};

} // namespace tenfold
