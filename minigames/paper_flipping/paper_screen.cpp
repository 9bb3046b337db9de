/*
 * Reads the device's current screen width and height on each call and returns them as floats,
 * keeping no copy.
 */
#include "minigames/paper_flipping/paper_screen.h"

#include "engine/services/platform_services.h"

namespace tenfold::paper {

engine::Vector2 DeviceScreenPixels(engine::World& world) {
    const engine::services::Device& device = world.System<engine::services::PlatformServices>().device();
    return {static_cast<float>(device.screenWidth()), static_cast<float>(device.screenHeight())};
}

} // namespace tenfold::paper
