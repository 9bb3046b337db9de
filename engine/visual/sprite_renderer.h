#pragma once
// A flat picture in the world, named for the resource loader, tinted and optionally mirrored.
// Its material, when it has one, carries drawn properties: "_Arc1" shows only that many
// degrees of the picture, clockwise from the top (a cool-down ring), 360 the whole of it.
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/visual/material.h"

namespace engine::visual {

class SpriteRenderer final : public Component {
public:
    std::string sprite; // empty: draws nothing
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;

    // Shared with whoever else holds it; none draws the plain picture.
    std::shared_ptr<Material> sharedMaterial;
    // This sprite's own copy of its material, made on first use.
    Material& material();

private:
    std::shared_ptr<Material> own_;
};

} // namespace engine::visual
