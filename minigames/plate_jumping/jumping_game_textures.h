#pragma once
// The pictures of plate jumping, by index: what a plate or a screen shows for a value.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tenfold {

struct JumpingPicture {
    std::string name; // the face child that draws it
    engine::Color color;
};

class JumpingGameTextures final : public engine::Component {
public:
    std::vector<JumpingPicture> jumpingGameSpriteTextures = DefaultPictures();

    // Six pictures that differ in both shape and colour.
    static std::vector<JumpingPicture> DefaultPictures();
};

} // namespace tenfold
