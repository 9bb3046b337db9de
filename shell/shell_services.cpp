/*
 * Fetches PlatformServices from the given world on each call and keeps no state of its own, so the
 * answers follow that world's services.
 */
#include "shell/shell_services.h"

#include "engine/services/platform_services.h"

namespace tenfold {

using engine::services::NetworkReachability;
using engine::services::PlatformServices;

void LogAnalytics(engine::World& world, std::string_view event) {
    world.System<PlatformServices>().analytics().LogEvent(event);
}

bool IsNetworkReachable(engine::World& world) {
    // Any state other than NotReachable counts as reachable, whatever the kind of connection.
    return world.System<PlatformServices>().device().internetReachability() !=
           NetworkReachability::NotReachable;
}

engine::text::DateTime LocalNow(engine::World& world) {
    return world.System<PlatformServices>().device().LocalNow();
}

} // namespace tenfold
