#pragma once
// Keeps the world's cameras, virtual cameras, brains and billboards, and in the systems'
// late update drives the brains and then turns the billboards to the camera they moved.
#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/world.h"

namespace engine::visual {

class Billboard;
class Camera;
class CameraBrain;
class VirtualCamera;

class CameraSystem final : public WorldSystem {
public:
    explicit CameraSystem(World& world) : world_(world) {}

    void Add(Camera* camera);
    void Remove(Camera* camera);
    // Returns the camera's activation number.
    std::uint64_t Add(VirtualCamera* camera);
    void Remove(VirtualCamera* camera);
    void Add(CameraBrain* brain);
    void Remove(CameraBrain* brain);
    void Add(Billboard* billboard);
    void Remove(Billboard* billboard);

    Camera* MainCamera() const;
    VirtualCamera* LiveVirtualCamera() const;

    void LateUpdate() override;

private:
    World& world_;
    std::vector<Weak<Camera>> cameras_;
    std::vector<Weak<VirtualCamera>> virtualCameras_;
    std::vector<Weak<CameraBrain>> brains_;
    std::vector<Weak<Billboard>> billboards_;
    std::uint64_t activations_ = 0;
};

} // namespace engine::visual
