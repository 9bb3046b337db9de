/*
 * Keeps a renderer's material slots beside a parallel list of ownership flags, which must stay the
 * same length. Giving the renderer a shared material clears the flag, so the next material() call
 * copies again.
 */
#include "engine/visual/renderer.h"

namespace engine::visual {

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
    // The return type is a reference, so an empty renderer needs a null pointer that outlives the
    // call.
    static const std::shared_ptr<Material> none;
    return materials_.empty() ? none : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        owned_.push_back(false);
        return;
    }
    materials_[0] = std::move(material);
    owned_[0] = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), false);
}

Material& Renderer::material() {
    if (materials_.empty()) {
        materials_.push_back(nullptr);
        owned_.push_back(false);
    }
    if (!owned_[0]) {
        materials_[0] =
            materials_[0] ? std::make_shared<Material>(*materials_[0]) : std::make_shared<Material>();
        owned_[0] = true;
    }
    return *materials_[0];
}

} // namespace engine::visual
