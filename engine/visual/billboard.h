#pragma once
// Keeps its object facing the main camera, after the camera has moved for the frame.
#include "engine/scene/component.h"

namespace engine::visual {

enum class BillboardMode {
    AlignWithCamera, // parallel to the screen: the camera's own rotation
    LookAtCamera,    // forward pointing at the camera's position
};

class Billboard final : public Component {
public:
    BillboardMode mode = BillboardMode::AlignWithCamera;

    // Turns the object now; the camera system calls it every frame.
    void Face();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine::visual
