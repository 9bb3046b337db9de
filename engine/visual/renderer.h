#pragma once
// What a renderer will draw for an object: a mesh (through a MeshFilter, or the skinned
// mesh itself) in one or more materials. Materials given to a renderer are shared with
// whoever else holds them; material() hands this renderer a copy of its own the first
// time it is asked, so a tint set through it changes this renderer only.
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/visual/material.h"
#include "engine/visual/mesh.h"

namespace engine::visual {

class Renderer : public Component {
public:
    bool castShadows = true;
    bool receiveShadows = true;

    // The first material slot.
    const std::shared_ptr<Material>& sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // This renderer's own copy of the first material, made on first use (an empty slot
    // gets a fresh default material).
    Material& material();
    bool hasOwnMaterial() const { return !owned_.empty() && owned_[0]; }

protected:
    Renderer() = default;

private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_; // slot holds a copy made by material()
};

class MeshFilter final : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

class MeshRenderer final : public Renderer {};

class SkinnedMeshRenderer final : public Renderer {
public:
    std::shared_ptr<Mesh> sharedMesh;
};

} // namespace engine::visual
