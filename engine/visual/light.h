#pragma once
// A light for the renderer: placed and turned by its transform (a directional light
// shines along its forward).
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine::visual {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

class Light final : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;     // point and spot lights, world units
    float spotAngle = 30.0f; // degrees
    LightShadows shadows = LightShadows::None;
};

} // namespace engine::visual
