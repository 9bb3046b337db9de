/*
 * Simulates native code calling into Java. A caller finds a class, takes its static activity or
 * instance object, then calls a string or int getter on the instance with the activity as context.
 * A refused call comes back as exception text in a JavaResult, not as a C++ exception. The getters
 * read the map that PutString and PutInt fill, and Save writes that whole map to the preferences
 * file.
 */
#include "engine/services/android_bridge.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine::services {

namespace {
std::string Trace(std::string_view method) {
    return "\tat com.tenfold.engine.Bridge.call(" + std::string(method) +
           ")\n\tat com.tenfold.engine.PlayerActivity.run";
}
} // namespace

void AndroidBridge::SetPresent(bool present) {
    present_ = present;
    // Destroying the objects is what makes outstanding weak handles read as none. Preferences and
    // installed class names stay for the next time the side comes up.
    if (!present) objects_.clear();
}

void AndroidBridge::InstallPreferencesClass(std::string qualifiedName) {
    if (std::find(preferenceClasses_.begin(), preferenceClasses_.end(), qualifiedName) ==
        preferenceClasses_.end())
        preferenceClasses_.push_back(std::move(qualifiedName));
}

// Keeps one object per kind and class name, so repeated lookups give the same object. The player
// class can own two entries, one as Class and one as Activity. The returned pointer survives
// growth of the vector because each object has its own allocation.
JavaObject* AndroidBridge::Make(JavaObject::Kind kind, std::string className) {
    for (auto& o : objects_)
        if (o->kind() == kind && o->className() == className) return o.get();
    objects_.push_back(std::make_unique<JavaObject>(kind, std::move(className)));
    return objects_.back().get();
}

Weak<JavaObject> AndroidBridge::FindClass(std::string_view qualifiedName) {
    if (!present_) return {};
    // The player class is known without being installed; other names must have gone through
    // InstallPreferencesClass.
    bool known = qualifiedName == PLAYER_CLASS ||
                 std::find(preferenceClasses_.begin(), preferenceClasses_.end(), qualifiedName) !=
                     preferenceClasses_.end();
    if (!known) return {};
    return Weak<JavaObject>(Make(JavaObject::Kind::Class, std::string(qualifiedName)));
}

// The activity comes only from the player class and "instance" only from the other classes. Other
// field names give an empty handle.
Weak<JavaObject> AndroidBridge::GetStaticObject(const JavaObject& javaClass, std::string_view field) {
    if (!present_ || javaClass.kind() != JavaObject::Kind::Class) return {};
    if (javaClass.className() == PLAYER_CLASS)
        return field == "currentActivity"
                   ? Weak<JavaObject>(Make(JavaObject::Kind::Activity, javaClass.className()))
                   : Weak<JavaObject>();
    return field == "instance" ? Weak<JavaObject>(Make(JavaObject::Kind::Instance, javaClass.className()))
                               : Weak<JavaObject>();
}

// Shared gate for both getters. A wrong object or method is reported before a missing activity, so
// a call with both mistakes gives NoSuchMethodError. A result without an exception means the
// caller may go on; its value is still empty then.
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

// A missing key gives the default, but a key holding an int gives a ClassCastException instead.
// After PutInt("k", 1), GetString on "k" throws in this sense, whatever default was passed.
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

// Mirrors CallStringMethod. Stored text is not parsed: "5" put as a string is a cast exception
// here, not 5.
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

// Replaces the old value together with its type, so a key that held an int becomes a string.
void AndroidBridge::PutString(std::string key, std::string value) {
    prefs_[std::move(key)] = std::move(value);
    Save();
}

void AndroidBridge::PutInt(std::string key, int value) {
    prefs_[std::move(key)] = value;
    Save();
}

bool AndroidBridge::UsePreferencesFile(std::filesystem::path file) {
    file_ = std::move(file);
    std::error_code ec;
    // A missing file is normal on a first launch. The path is already kept, so the next save can
    // create the file.
    if (!std::filesystem::exists(file_, ec)) return true;
    std::ifstream in(file_, std::ios::binary);
    // With exceptions turned off, malformed JSON yields a discarded value, which the object test
    // below rejects.
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!in || !j.is_object()) {
        Log::Warning("android: cannot read the preferences " + file_.string() + "; starting without them");
        return false;
    }
    // Keys absent from the file keep their current values. Entries of other types, such as
    // booleans and fractions, are skipped. So is an integer that narrowing to int changes:
    // 3000000000 would become -1294967296, and the comparison fails.
    for (const auto& [key, value] : j.items()) {
        if (value.is_string())
            prefs_[key] = value.get<std::string>();
        else if (value.is_number_integer() && value.get<std::int64_t>() == value.get<int>())
            prefs_[key] = value.get<int>();
    }
    return true;
}

// Without a file, or while the side is absent, puts change memory only.
void AndroidBridge::Save() {
    if (!present_ || file_.empty()) return;
    nlohmann::json j = nlohmann::json::object();
    // Not a structured binding: clang 14 cannot capture one.
    for (const auto& entry : prefs_)
        std::visit([&j, &entry](const auto& v) { j[entry.first] = v; }, entry.second);
    // Written aside and renamed, so a failed write leaves the last good copy.
    std::filesystem::path temp = file_;
    // Placed beside the target, so the rename stays within one directory.
    temp += ".tmp";
    {
        // The enclosing block closes this stream before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        // Pushes buffered data out so the check below sees a write error; otherwise it could
        // surface only in the destructor, after the rename was already decided.
        out.flush();
        if (!out) {
            Log::Error("android: cannot write the preferences " + file_.string());
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file_, ec);
    if (ec) Log::Error("android: cannot write the preferences " + file_.string() + ": " + ec.message());
}

// A key holding an int reads as absent here, where CallStringMethod would report a cast exception.
std::optional<std::string> AndroidBridge::PreferenceString(std::string_view key) const {
    auto it = prefs_.find(key);
    if (it == prefs_.end()) return std::nullopt;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::nullopt;
}

} // namespace engine::services
