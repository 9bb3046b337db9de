#pragma once
// The Android side as native code sees it: classes found by their qualified name, static
// fields, method calls that may throw, and the application's default preferences (which
// the consent service writes and the engine's settings store never sees). Off Android
// there is no such side: every lookup finds nothing.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/object.h"

namespace engine::services {

// A Java object reached through the bridge; handles read as none once the side is gone.
class JavaObject final : public Object {
public:
    enum class Kind { Class, Instance, Activity };
    JavaObject(Kind kind, std::string className) : kind_(kind), className_(std::move(className)) {}
    Kind kind() const { return kind_; }
    const std::string& className() const { return className_; }

private:
    Kind kind_;
    std::string className_;
};

// What a call returned, or the exception it threw.
struct JavaResult {
    std::variant<std::monostate, std::string, int> value;
    std::string exception;  // empty when the call returned
    std::string stackTrace; // lines of the Java stack, when it threw
    bool threw() const { return !exception.empty(); }
};

class AndroidBridge {
public:
    // The engine's player activity class; its static "currentActivity" is the activity.
    static constexpr std::string_view PLAYER_CLASS = "com.tenfold.engine.PlayerActivity";

    // Brings the side up (on Android) or takes it away; taking it away drops every object.
    void SetPresent(bool present);
    bool present() const { return present_; }
    // The app ships a preferences helper class: a static "instance" whose "GetString" and
    // "GetInt" (activity, key, default) read the default preferences.
    void InstallPreferencesClass(std::string qualifiedName);

    Weak<JavaObject> FindClass(std::string_view qualifiedName);
    Weak<JavaObject> GetStaticObject(const JavaObject& javaClass, std::string_view field);
    JavaResult CallStringMethod(const JavaObject& instance, std::string_view method,
                                const JavaObject* activity, std::string_view key,
                                std::string_view valueDefault);
    JavaResult CallIntMethod(const JavaObject& instance, std::string_view method, const JavaObject* activity,
                             std::string_view key, int valueDefault);

    // The default preferences themselves.
    void PutString(std::string key, std::string value);
    void PutInt(std::string key, int value);
    void ClearPreferences() { prefs_.clear(); }
    // Where the preferences outlive the process, as a device keeps them between launches:
    // what the file holds is read over the current values, and while the side is present
    // every later write saves them all there. False (with a warning) when the file exists
    // but cannot be read, or a write fails.
    bool UsePreferencesFile(std::filesystem::path file);
    std::optional<std::string> PreferenceString(std::string_view key) const;

private:
    JavaObject* Make(JavaObject::Kind kind, std::string className);
    JavaResult Check(const JavaObject& instance, std::string_view method, std::string_view expected,
                     const JavaObject* activity) const;

    void Save();

    bool present_ = false;
    std::filesystem::path file_;
    std::vector<std::string> preferenceClasses_;
    std::vector<std::unique_ptr<JavaObject>> objects_;
    std::map<std::string, std::variant<std::string, int>, std::less<>> prefs_;
};

} // namespace engine::services
