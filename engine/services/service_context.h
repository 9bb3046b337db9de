#pragma once
// What every simulated service shares: the world it serves, the run's services
// configuration and the unscaled timers.
#include <functional>

#include "engine/scene/world.h"
#include "engine/services/services_config.h"
#include "engine/services/unscaled_timers.h"

namespace engine::services {

struct ServiceContext {
    World& world;
    const ServicesConfig& config;
    UnscaledTimers& timers;

    // Every callback into game code goes through the world's dispatch queue, so game
    // code runs on the main thread at one point of the frame, whoever raised the event.
    void Deliver(std::function<void()> fn) const { world.dispatch.Post(std::move(fn)); }
};

} // namespace engine::services
