#pragma once
// Sits on the main camera and moves it, after every LateUpdate, to the live virtual camera.
// When the live camera changes it blends from where the main camera is to the new one
// over the default blend; the first camera it ever follows is a cut. Switched off, it
// leaves the main camera alone; switched on again, it blends back to the live camera.
#include "engine/scene/component.h"
#include "engine/visual/virtual_camera.h"

namespace engine::visual {

enum class BlendStyle { Cut, Linear, EaseInOut, EaseIn, EaseOut };

struct CameraBlend {
    BlendStyle style = BlendStyle::EaseInOut;
    float seconds = 2.0f;
};

class CameraBrain final : public Component {
public:
    CameraBlend defaultBlend;
    bool ignoreTimeScale = false;

    VirtualCamera* activeVirtualCamera() const { return live_.Get(); }
    bool isBlending() const { return blending_; }

    // Moves the main camera by `deltaUs` of world time; the camera system calls it.
    void Drive(Micros deltaUs);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CameraPose CurrentPose() const;
    void Apply(const CameraPose& pose);

    Weak<VirtualCamera> live_;
    Weak<VirtualCamera> from_; // the camera blended away from, while it still exists
    CameraPose fromPose_;      // else the pose the blend started from
    Micros blendUs_ = 0;
    Micros blendElapsedUs_ = 0;
    bool blending_ = false;
    bool drivenBefore_ = false;
};

} // namespace engine::visual
