/*
 * Holds weak references to one world's cameras, virtual cameras, brains and billboards, and
 * answers which camera is the main one and which virtual camera is live. Both answers come from a
 * fresh scan at each call, so a changed tag, priority or enabled state counts from the next call
 * on. Entries whose object is gone are skipped when read and swept out at the next removal from
 * the same list.
 */
#include "engine/visual/camera_system.h"

#include <algorithm>

#include "engine/visual/billboard.h"
#include "engine/visual/camera.h"
#include "engine/visual/camera_brain.h"
#include "engine/visual/virtual_camera.h"

namespace engine::visual {

namespace {
template <class T> void Erase(std::vector<Weak<T>>& list, T* item) {
    std::erase_if(list, [item](const Weak<T>& w) { return !w || w == item; });
}
} // namespace

void CameraSystem::Add(Camera* camera) {
    cameras_.emplace_back(camera);
}
void CameraSystem::Remove(Camera* camera) {
    Erase(cameras_, camera);
}
void CameraSystem::Add(CameraBrain* brain) {
    brains_.emplace_back(brain);
}
void CameraSystem::Remove(CameraBrain* brain) {
    Erase(brains_, brain);
}
void CameraSystem::Add(Billboard* billboard) {
    billboards_.emplace_back(billboard);
}
void CameraSystem::Remove(Billboard* billboard) {
    Erase(billboards_, billboard);
}

// Numbers start at 1 and are not reused, so a camera added again beats its equals in priority.
std::uint64_t CameraSystem::Add(VirtualCamera* camera) {
    virtualCameras_.emplace_back(camera);
    return ++activations_;
}
void CameraSystem::Remove(VirtualCamera* camera) {
    Erase(virtualCameras_, camera);
}

Camera* CameraSystem::MainCamera() const {
    Camera* first = nullptr;
    for (const auto& w : cameras_) {
        Camera* c = w.Get();
        // An active tagged camera wins at once; failing that, the earliest added active one is
        // returned, or null.
        if (!c || !c->isActiveAndEnabled()) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

VirtualCamera* CameraSystem::LiveVirtualCamera() const {
    VirtualCamera* best = nullptr;
    for (const auto& w : virtualCameras_) {
        VirtualCamera* v = w.Get();
        if (!v || !v->isActiveAndEnabled()) continue;
        // Of two cameras at priority 10 with activations 3 and 5, the second is live.
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->activation() > best->activation()))
            best = v;
    }
    return best;
}

void CameraSystem::LateUpdate() {
    const Micros scaled = world_.clock.deltaUs();
    const Micros unscaled = ToMicros(world_.clock.unscaledDeltaTime());
    for (auto& w : brains_)
        if (CameraBrain* b = w.Get(); b && b->isActiveAndEnabled())
            b->Drive(b->ignoreTimeScale ? unscaled : scaled);
    for (auto& w : billboards_)
        if (Billboard* b = w.Get(); b && b->isActiveAndEnabled()) b->Face();
}

} // namespace engine::visual
