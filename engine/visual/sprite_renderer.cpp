#include "engine/visual/sprite_renderer.h"

namespace engine::visual {

Material& SpriteRenderer::material() {
    // A material swapped in since the copy was made gets a copy of its own too.
    if (!own_ || sharedMaterial != own_) {
        own_ = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : Material("Sprite", "Sprite"));
        sharedMaterial = own_;
    }
    return *own_;
}

} // namespace engine::visual
