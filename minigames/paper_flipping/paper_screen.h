#pragma once
// The screen the paper game measures itself against, in pixels: the device's, as the device
// service reports it.
#include "engine/core/math.h"
#include "engine/scene/world.h"

namespace tenfold::paper {

engine::Vector2 DeviceScreenPixels(engine::World& world);

} // namespace tenfold::paper
