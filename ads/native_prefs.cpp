/*
 * Reads strings and integers from Android preferences by calling a Java object through the bridge.
 * Both readers go through Connect first, which fills static weak handles shared by all calls and
 * looks up the instance or the activity again once it has gone. If connecting fails or the Java
 * method throws, the caller gets its own default back.
 */
#include "ads/native_prefs.h"

#include "engine/core/log.h"

namespace tenfold {

using engine::Log;
using engine::services::AndroidBridge;
using engine::services::JavaObject;

engine::Weak<JavaObject> NativePrefs::_apiClass;
engine::Weak<JavaObject> NativePrefs::_apiInstance;
engine::Weak<JavaObject> NativePrefs::_currentActivity;

bool NativePrefs::Connect(AndroidBridge& bridge) {
    if (!_apiInstance) {
        // Class and instance are renewed together. If the class is not found, the instance is set
        // to none, and the check at the end reports the failure.
        _apiClass = bridge.FindClass(API_CLASS);
        _apiInstance = _apiClass ? bridge.GetStaticObject(*_apiClass, "instance") : nullptr;
    }
    if (!_currentActivity) {
        // Needed only to reach the activity, so unlike the API class it is not kept.
        auto player = bridge.FindClass(AndroidBridge::PLAYER_CLASS);
        _currentActivity = player ? bridge.GetStaticObject(*player, "currentActivity") : nullptr;
    }
    if (!_apiInstance || !_currentActivity) {
        Log::Info("remainMemory nullllll");
        return false;
    }
    return true;
}

std::string NativePrefs::GetString(AndroidBridge& bridge, std::string_view key,
                                   std::string_view valueDefault) {
    if (!Connect(bridge)) return std::string(valueDefault);
    auto result =
        bridge.CallStringMethod(*_apiInstance, "GetString", _currentActivity.Get(), key, valueDefault);
    // A Java exception becomes two log lines and the default. The test must come before std::get,
    // as the value is meaningful only when nothing was thrown.
    if (result.threw()) {
        Log::Error(result.exception);
        Log::Error(result.stackTrace);
        return std::string(valueDefault);
    }
    std::string value = std::get<std::string>(result.value);
    Log::Info("SharePref " + std::string(key) + " : " + value);
    return value;
}

int NativePrefs::GetInt(AndroidBridge& bridge, std::string_view key, int valueDefault) {
    if (!Connect(bridge)) return valueDefault;
    auto result = bridge.CallIntMethod(*_apiInstance, "GetInt", _currentActivity.Get(), key, valueDefault);
    if (result.threw()) {
        Log::Error(result.exception);
        Log::Error(result.stackTrace);
        return valueDefault;
    }
    int value = std::get<int>(result.value);
    Log::Info("SharePref " + std::string(key) + " : " + std::to_string(value));
    return value;
}

} // namespace tenfold
