#pragma once
// A look: named colour and float properties ("_BaseColor", "_Arc1", "_ShineLocation"),
// a main texture name and a shader name, read by the renderer. Materials are shared by
// the renderers that use them; Renderer::material() gives one renderer its own copy.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine::visual {

class Material {
public:
    explicit Material(std::string materialName = "Material", std::string shaderName = "Lit")
        : name(std::move(materialName)), shader(std::move(shaderName)) {}

    std::string name;
    std::string shader;
    std::string mainTexture; // empty: none

    void SetColor(std::string_view property, Color value);
    // `fallback` when the property was never set.
    Color GetColor(std::string_view property, Color fallback = Color::White()) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property, float fallback = 0.0f) const;
    bool HasProperty(std::string_view property) const;

    // The main colour, "_BaseColor".
    Color color() const { return GetColor(BASE_COLOR); }
    void SetColor(Color value) { SetColor(BASE_COLOR, value); }

    static constexpr std::string_view BASE_COLOR = "_BaseColor";

private:
    std::vector<std::pair<std::string, Color>> colors_;
    std::vector<std::pair<std::string, float>> floats_;
};

} // namespace engine::visual
