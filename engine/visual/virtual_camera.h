#pragma once
// A place the main camera can be: its own transform, or a follow target plus an offset,
// turned towards a look-at target when it has one. Of the enabled virtual cameras on
// active objects, the one of highest priority is live, and among equals the one enabled
// most recently. A camera brain moves the main camera to the live one.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine::visual {

struct CameraPose {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60.0f;
};

enum class FollowSpace {
    World,     // the offset is in world axes
    Target,    // turned with the follow target
    TargetYaw, // turned with the follow target about the vertical only
};

class VirtualCamera final : public Component {
public:
    int priority = 10;
    Weak<GameObject> follow;
    Weak<GameObject> lookAt;
    Vector3 followOffset{0, 0, -10};
    FollowSpace followSpace = FollowSpace::World;
    float fieldOfView = 60.0f;

    CameraPose Pose() const;
    bool IsLive() const;
    // Rises each time the camera is enabled; the latest wins among equal priorities.
    std::uint64_t activation() const { return activation_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t activation_ = 0;
};

} // namespace engine::visual
