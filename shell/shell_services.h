#pragma once
// The platform services as the shell uses them: analytics events by name, reachability,
// local time. Thin shortcuts over the world's PlatformServices.
#include <string_view>

#include "engine/core/text.h"
#include "engine/scene/world.h"

namespace tenfold {

void LogAnalytics(engine::World& world, std::string_view event);
bool IsNetworkReachable(engine::World& world);
engine::text::DateTime LocalNow(engine::World& world);

} // namespace tenfold
