#pragma once
// Reads the Android side's default preferences, which the consent service writes and the
// engine's settings store never sees, through the game's own Android class. Off Android,
// or when that side is missing, every read gives the default.
#include <string>
#include <string_view>

#include "engine/services/android_bridge.h"

namespace tenfold {

class NativePrefs {
public:
    NativePrefs() = delete;

    // The game's Android-side class; its static "instance" answers GetString and GetInt.
    static constexpr std::string_view API_CLASS = "com.tenfold.game.NativePrefs";

    static std::string GetString(engine::services::AndroidBridge& bridge, std::string_view key,
                                 std::string_view valueDefault);
    static int GetInt(engine::services::AndroidBridge& bridge, std::string_view key, int valueDefault);

private:
    // Looked up on first use and kept; they read as none once the Android side is gone.
    static bool Connect(engine::services::AndroidBridge& bridge);
    static engine::Weak<engine::services::JavaObject> _apiClass;
    static engine::Weak<engine::services::JavaObject> _apiInstance;
    static engine::Weak<engine::services::JavaObject> _currentActivity;
};

} // namespace tenfold
