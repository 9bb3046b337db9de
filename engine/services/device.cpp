/*
 * Simulates the device state that services read. Screen size and density live in the world's
 * Screen system, and pausing is passed on to the world. Local time is a start time plus the
 * unscaled time elapsed since SetLocalTime, so LocalNow follows the game clock and not the system
 * clock.
 */
#include "engine/services/device.h"

#include <ctime>

#include "engine/core/log.h"
#include "engine/scene/screen.h"

namespace engine::services {

namespace {
text::DateTime WallClockNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from zero, so 124 and 0 become year 2024, month 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}
} // namespace

void Device::Reset() {
    const ServicesConfig& c = context_.config;
    SetNetworkReachable(c.network);
    SetLocalTime(c.localTime ? *c.localTime : WallClockNow());
    // Presence is set before the puts below, because they save to a preferences file only while
    // the side is present.
    android_.SetPresent(c.platform == PlatformKind::Android);
    android_.ClearPreferences();
    for (auto& [key, value] : c.nativePrefs) {
        if (auto* s = std::get_if<std::string>(&value))
            android_.PutString(key, *s);
        else
            android_.PutInt(key, std::get<int>(value));
    }
}

void Device::SetNetworkReachable(bool reachable) {
    reachability_ =
        reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Device::OpenURL(std::string_view url) {
    Log::Info("device: open url " + std::string(url));
    openedUrls_.emplace_back(url);
}

int Device::screenWidth() const {
    return context_.world.System<Screen>().width();
}

int Device::screenHeight() const {
    return context_.world.System<Screen>().height();
}

float Device::screenDensity() const {
    return context_.world.System<Screen>().density();
}

void Device::SetScreen(int widthPixels, int heightPixels, float density) {
    Screen& screen = context_.world.System<Screen>();
    screen.SetSize(widthPixels, heightPixels);
    screen.SetDensity(density);
}

text::DateTime Device::LocalNow() const {
    const Micros elapsed = context_.world.clock.unscaledTimeUs() - startUnscaledUs_;
    // Part seconds are dropped: 2500000 elapsed microseconds add 2 seconds.
    return text::DateTime::FromEpochSeconds(startEpochSeconds_ + elapsed / 1000000);
}

// Both values must change together, since LocalNow measures from the pair. Set to 12:00:00 at
// clock second 30 and asked at second 45, it gives 12:00:15.
void Device::SetLocalTime(const text::DateTime& now) {
    startEpochSeconds_ = now.ToEpochSeconds();
    startUnscaledUs_ = context_.world.clock.unscaledTimeUs();
}

void Device::Pause() {
    // Repeated calls are ignored, so the world hears of changes only. The flag is set before the
    // world is told, so a nested Pause returns here.
    if (paused_) return;
    paused_ = true;
    Log::Info("device: pause");
    context_.world.SetApplicationPaused(true);
}

void Device::Resume() {
    if (!paused_) return;
    paused_ = false;
    Log::Info("device: resume");
    context_.world.SetApplicationPaused(false);
}

} // namespace engine::services
