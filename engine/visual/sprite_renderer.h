#pragma once
// A flat picture in the world, named for the resource loader, tinted and optionally mirrored.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine::visual {

class SpriteRenderer final : public Component {
public:
    std::string sprite; // empty: draws nothing
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
};

} // namespace engine::visual
