#include "engine/visual/primitive.h"

#include "engine/scene/world.h"
#include "engine/visual/renderer.h"

namespace engine::visual {

GameObject* CreatePrimitive(World& world, PrimitiveType type, std::string name, GameObject* parent) {
    GameObject* go = world.CreateObject(std::move(name), parent);
    go->AddComponent<MeshFilter>()->mesh = Mesh::Primitive(type);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Default"));
    return go;
}

} // namespace engine::visual
