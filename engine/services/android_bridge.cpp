#include "engine/services/android_bridge.h"

#include <algorithm>

namespace engine::services {

namespace {
std::string Trace(std::string_view method) {
    return "\tat com.tenfold.engine.Bridge.call(" + std::string(method) +
           ")\n\tat com.tenfold.engine.PlayerActivity.run";
}
} // namespace

void AndroidBridge::SetPresent(bool present) {
    present_ = present;
    if (!present) objects_.clear();
}

void AndroidBridge::InstallPreferencesClass(std::string qualifiedName) {
    if (std::find(preferenceClasses_.begin(), preferenceClasses_.end(), qualifiedName) ==
        preferenceClasses_.end())
        preferenceClasses_.push_back(std::move(qualifiedName));
}

JavaObject* AndroidBridge::Make(JavaObject::Kind kind, std::string className) {
    for (auto& o : objects_)
        if (o->kind() == kind && o->className() == className) return o.get();
    objects_.push_back(std::make_unique<JavaObject>(kind, std::move(className)));
    return objects_.back().get();
}

Weak<JavaObject> AndroidBridge::FindClass(std::string_view qualifiedName) {
    if (!present_) return {};
    bool known = qualifiedName == PLAYER_CLASS ||
                 std::find(preferenceClasses_.begin(), preferenceClasses_.end(), qualifiedName) !=
                     preferenceClasses_.end();
    if (!known) return {};
    return Weak<JavaObject>(Make(JavaObject::Kind::Class, std::string(qualifiedName)));
}

Weak<JavaObject> AndroidBridge::GetStaticObject(const JavaObject& javaClass, std::string_view field) {
    if (!present_ || javaClass.kind() != JavaObject::Kind::Class) return {};
    if (javaClass.className() == PLAYER_CLASS)
        return field == "currentActivity"
                   ? Weak<JavaObject>(Make(JavaObject::Kind::Activity, javaClass.className()))
                   : Weak<JavaObject>();
    return field == "instance" ? Weak<JavaObject>(Make(JavaObject::Kind::Instance, javaClass.className()))
                               : Weak<JavaObject>();
}

JavaResult AndroidBridge::Check(const JavaObject& instance, std::string_view method,
                                std::string_view expected, const JavaObject* activity) const {
    JavaResult r;
    if (!present_ || instance.kind() != JavaObject::Kind::Instance || method != expected) {
        r.exception = "java.lang.NoSuchMethodError: no method " + std::string(method);
        r.stackTrace = Trace(method);
    } else if (!activity || activity->kind() != JavaObject::Kind::Activity) {
        r.exception = "java.lang.NullPointerException: context is null";
        r.stackTrace = Trace(method);
    }
    return r;
}

JavaResult AndroidBridge::CallStringMethod(const JavaObject& instance, std::string_view method,
                                           const JavaObject* activity, std::string_view key,
                                           std::string_view valueDefault) {
    JavaResult r = Check(instance, method, "GetString", activity);
    if (r.threw()) return r;
    auto it = prefs_.find(key);
    if (it == prefs_.end()) {
        r.value = std::string(valueDefault);
    } else if (auto* s = std::get_if<std::string>(&it->second)) {
        r.value = *s;
    } else {
        r.exception = "java.lang.ClassCastException: java.lang.Integer cannot be cast to java.lang.String";
        r.stackTrace = Trace(method);
    }
    return r;
}

JavaResult AndroidBridge::CallIntMethod(const JavaObject& instance, std::string_view method,
                                        const JavaObject* activity, std::string_view key, int valueDefault) {
    JavaResult r = Check(instance, method, "GetInt", activity);
    if (r.threw()) return r;
    auto it = prefs_.find(key);
    if (it == prefs_.end()) {
        r.value = valueDefault;
    } else if (auto* i = std::get_if<int>(&it->second)) {
        r.value = *i;
    } else {
        r.exception = "java.lang.ClassCastException: java.lang.String cannot be cast to java.lang.Integer";
        r.stackTrace = Trace(method);
    }
    return r;
}

std::optional<std::string> AndroidBridge::PreferenceString(std::string_view key) const {
    auto it = prefs_.find(key);
    if (it == prefs_.end()) return std::nullopt;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::nullopt;
}

} // namespace engine::services
