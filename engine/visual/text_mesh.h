#pragma once
// Text standing in the 3D world (a countdown over the field, a shirt number).
#include <string>

#include "engine/core/math.h"
#include "engine/core/text_anchor.h"
#include "engine/scene/component.h"

namespace engine::visual {

using engine::TextAnchor;

enum class TextAlignment { Left, Center, Right };

class TextMesh final : public Component {
public:
    std::string text;
    int fontSize = 0;           // 0: the font's own size
    float characterSize = 1.0f; // world units per font unit
    Color color = Color::White();
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    float lineSpacing = 1.0f;
};

} // namespace engine::visual
