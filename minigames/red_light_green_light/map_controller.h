#pragma once
// The base of a minigame's map component: one start-game action, which nothing sets or
// calls yet.
#include <functional>

#include "engine/scene/component.h"

namespace tenfold {

class MapController : public engine::Component {
public:
    std::function<void()> startGameAction;
};

} // namespace tenfold
