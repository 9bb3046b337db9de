/*
 * Carries out one `prefs` action on the settings store and turns the outcome into an exit status.
 * RunPrefs first parses a value to be set, then finds and creates the data folder, then opens the
 * store, and leaves at the first step that fails. Results go to `out` and problems to `err`, so a
 * script can read the output alone. The small helpers turn stored values into text and text into
 * typed values.
 */
#include "app/prefs_command.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>

#include "app/data_dir.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/store/settings_store.h"

namespace tenfold {

namespace {

// Floats keep a decimal point so a dump tells them from ints: 3 -> "3.0", 0.1 -> "0.1".
std::string FloatText(float value) {
    // JSON has no way to write infinity or not-a-number.
    if (!std::isfinite(value)) return "null";
    std::string s = engine::text::Shortest(value);
    // A text with an exponent, such as 1e+20, already reads as a float and is left as it is.
    if (s.find_first_of(".e") == std::string::npos) s += ".0";
    return s;
}

std::string JsonString(const std::string& s) {
    // Bytes that are not valid UTF-8 are replaced, so one odd string cannot make a whole dump
    // throw.
    return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string JsonValue(const engine::StoreValue& v) {
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) return FloatText(*f);
    return JsonString(std::get<std::string>(v));
}

// A value no type reads, shown rather than left out: {"unreadable": "integer"}.
std::string Unreadable(const std::string& storedType) {
    return "{\"unreadable\": " + JsonString(storedType) + "}";
}

std::string PlainValue(const engine::StoreValue& v) {
    // A single string is printed bare, without quotes or escapes, ready for use in a shell.
    // Numbers look the same as in a dump.
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return JsonValue(v);
}

// Any type other than string and int is read as a float, so the caller has to limit the type
// names; the command line does so with its --type check.
std::optional<engine::StoreValue> ParseValue(const std::string& type, const std::string& text) {
    if (type == "string") return engine::StoreValue(text);
    if (type == "int") {
        if (auto i = engine::text::ParseInt(text)) return engine::StoreValue(*i);
        return std::nullopt;
    }
    // Read as a float itself, so FLT_MAX written out in full is taken and a value that
    // would come back as 0 or infinity is refused.
    float f = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), f);
    // The whole text must be used up: "1.5x" stops at the x and is refused. The number reader also
    // accepts words like "inf" and "nan", which the last test turns away.
    if (text.empty() || r.ec != std::errc{} || r.ptr != text.data() + text.size() || !std::isfinite(f))
        return std::nullopt;
    return engine::StoreValue(f);
}

bool Write(engine::SettingsStore& store, const std::string& key, const engine::StoreValue& v) {
    if (auto* i = std::get_if<int>(&v)) return store.SetInt(key, *i);
    if (auto* f = std::get_if<float>(&v)) return store.SetFloat(key, *f);
    return store.SetString(key, std::get<std::string>(v));
}

} // namespace

int RunPrefs(const PrefsCommand& command, std::ostream& out, std::ostream& err) {
    // Checked before the store is touched: a bad value changes nothing.
    std::optional<engine::StoreValue> value;
    if (command.action == PrefsCommand::Action::Set) {
        // An empty value is taken for a string, but refused for int and float.
        value = ParseValue(command.type, command.value);
        if (!value) {
            err << "tenfold: " << engine::text::Quoted(command.value) << " is not a valid " << command.type
                << " value\n";
            return 2;
        }
    }

    std::filesystem::path dir = ResolveDataDir(command.data);
    if (dir.empty()) {
        err << "tenfold: no data folder: give --data DIR, or set HOME or XDG_DATA_HOME\n";
        return 1;
    }
    std::string whyNot;
    if (!EnsureDataDir(dir, whyNot)) {
        err << "tenfold: cannot use the data folder " << dir.string() << ": " << whyNot << "\n";
        return 1;
    }
    engine::Log::SetEcho(true); // a store moved aside, or one that fails, is news for the user
    auto store = engine::SettingsStore::Open(SettingsFile(dir));
    if (!store) return 1;

    switch (command.action) {
    case PrefsCommand::Action::Dump: {
        out << '{';
        const char* separator = "";
        // DumpStored also lists the entries whose value cannot be read. They have a stored type
        // but no value, and are printed through Unreadable.
        for (const auto& entry : store->DumpStored()) {
            out << separator << JsonString(entry.key) << ": "
                << (entry.value ? JsonValue(*entry.value) : Unreadable(entry.storedType));
            separator = ", ";
        }
        out << "}\n";
        return 0;
    }
    case PrefsCommand::Action::Get: {
        auto v = store->Get(command.key);
        if (!v) {
            // Get gives nothing both for an absent key and for one it cannot read. Going through
            // the stored entries tells them apart: an unreadable key gets a message, an absent one
            // exits 1 in silence.
            for (const auto& entry : store->DumpStored())
                if (entry.key == command.key)
                    err << "tenfold: " << JsonString(entry.key)
                        << " holds a value that cannot be read (stored as " << entry.storedType << ")\n";
            return 1;
        }
        out << PlainValue(*v) << '\n';
        return 0;
    }
    case PrefsCommand::Action::Set:
        // The value is there: a set whose text did not parse has already returned 2.
        return Write(*store, command.key, *value) ? 0 : 1;
    case PrefsCommand::Action::Reset:
        return store->DeleteAll() ? 0 : 1;
    }
    return 1;
}

} // namespace tenfold
