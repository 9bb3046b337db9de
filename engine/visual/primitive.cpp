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

GameObject* PlacePrimitive(GameObject* parent, std::string name, PrimitiveType type, const Placement& at,
                           const std::shared_ptr<Material>& material) {
    GameObject* go = CreatePrimitive(parent->world(), type, std::move(name), parent);
    Transform& t = go->transform();
    t.SetLocalPosition(at.position);
    t.SetLocalScale(at.scale);
    t.SetLocalEulerAngles(at.euler);
    go->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

std::shared_ptr<Material> MaterialPalette::operator()(const std::string& name, Color color) {
    auto& found = materials_[name];
    if (!found) {
        found = std::make_shared<Material>(name);
        found->SetColor(color);
    }
    return found;
}

} // namespace engine::visual
