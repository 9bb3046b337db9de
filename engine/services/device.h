#pragma once
// The device as the game sees it: reachability, the package identifier, store links,
// the screen, the platform kind, local date and time, background and foreground, and
// the Android side's preferences.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text.h"
#include "engine/services/android_bridge.h"
#include "engine/services/service_context.h"

namespace engine::services {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Device {
public:
    explicit Device(ServiceContext& context) : context_(context) {}
    // Takes the configuration's values; the local clock starts from `localTime` (or the
    // real local clock, read once here) at the current unscaled time.
    void Reset();

    PlatformKind platform() const { return context_.config.platform; }
    NetworkReachability internetReachability() const { return reachability_; }
    void SetNetworkReachable(bool reachable);
    const std::string& packageId() const { return context_.config.packageId; }

    // Nothing is opened: the link is logged and recorded.
    void OpenURL(std::string_view url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    // The world's Screen: pixels and pixels per density-independent unit.
    int screenWidth() const;
    int screenHeight() const;
    float screenDensity() const;
    void SetScreen(int widthPixels, int heightPixels, float density);

    // Local date and time; advances with unscaled game time from the start value.
    text::DateTime LocalNow() const;
    void SetLocalTime(const text::DateTime& now);

    // Background and foreground: the world's components hear OnApplicationPause.
    void Pause();
    void Resume();
    bool paused() const { return paused_; }

    AndroidBridge& android() { return android_; }

private:
    ServiceContext& context_;
    NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::vector<std::string> openedUrls_;
    long long startEpochSeconds_ = 0; // local time at `startUnscaledUs_`
    Micros startUnscaledUs_ = 0;
    bool paused_ = false;
    AndroidBridge android_;
};

} // namespace engine::services
