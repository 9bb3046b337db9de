#pragma once
// Makes the marbles: one of its templates, picked at random, at the spawn point, unrotated,
// under this object.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/object_template.h"

namespace tenfold {

class Marble;

class MarbleEntityManager final : public engine::Component {
public:
    std::vector<ObjectTemplateRef> marbles;
    engine::Vector3 spawnPosition;

    // None when there is no template or it makes no marble.
    Marble* Spawn();
};

} // namespace tenfold
