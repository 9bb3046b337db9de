#pragma once
// A scene object showing a primitive mesh in a default material. Colliders are the
// physics layer's business: add one if the object should be solid.
#include <string>

#include "engine/visual/mesh.h"

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace engine::visual {

GameObject* CreatePrimitive(World& world, PrimitiveType type, std::string name, GameObject* parent = nullptr);

} // namespace engine::visual
