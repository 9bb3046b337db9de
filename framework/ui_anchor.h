#pragma once
// Marks the fall-back parent for panels made by the registry when a scene has neither
// the panel's own anchor nor an object named "Anchor".
#include "engine/scene/component.h"

namespace tenfold {

class UIAnchor final : public engine::Component {};

} // namespace tenfold
