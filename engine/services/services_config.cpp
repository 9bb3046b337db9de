/*
 * Turns the JSON text of a services file into a ServicesConfig, or into one message saying what is
 * wrong with it. Parsing starts from a default-constructed configuration, and a reader overwrites
 * the fields that are present, so an absent field keeps its default. Each section has its own
 * function, which first checks the object for unknown keys and then reads the fields through typed
 * helpers. The helpers share the reader's error text instead of throwing, and a configuration is
 * returned only if that text is still empty at the end.
 */
#include "engine/services/services_config.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "engine/core/text_file.h"

namespace engine::services {

// These names are also the keys looked up in the "fill" and "loadFailures" tables, so they have to
// agree with FORMAT_KEYS: a name missing there would be refused as unknown.
std::string_view FormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Banner:
        return "banner";
    case AdFormat::Interstitial:
        return "interstitial";
    case AdFormat::Rewarded:
        return "rewarded";
    case AdFormat::AppOpen:
        return "appOpen";
    case AdFormat::Mrec:
        return "mrec";
    }
    // Reached only by a value outside the enumerators, such as a cast from a number that is too
    // large.
    return "unknown";
}

namespace {

using json = nlohmann::json;

// Reads one JSON object field by field; the first problem found is the one reported,
// so every message names exactly one field.
class Reader {
public:
    // Empty as long as no problem has been found; ParseServicesConfig takes that as success.
    std::string error;

    // Returns false in every case, so a check can report and refuse in one statement.
    bool Fail(const std::string& field, std::string_view problem) {
        if (error.empty()) error = text::Quoted(field) + " " + std::string(problem);
        return false;
    }

    // Builds the dotted name used in messages: "ads.fill" and "banner" give "ads.fill.banner", and
    // an empty path gives the bare key.
    static std::string Join(const std::string& path, std::string_view key) {
        return path.empty() ? std::string(key) : path + "." + std::string(key);
    }

    // True when `j` is an object holding only `known` fields.
    bool Object(const json& j, const std::string& path, std::initializer_list<std::string_view> known) {
        if (!j.is_object()) return Fail(path, "must be an object");
        // Unknown keys are refused rather than skipped, so a misspelt field is reported instead of
        // silently leaving its default in force.
        for (auto it = j.begin(); it != j.end(); ++it)
            if (std::find(known.begin(), known.end(), it.key()) == known.end())
                return Fail(Join(path, it.key()), "is not a known field");
        return true;
    }

    // Like the other field helpers, leaves `out` untouched when the key is absent or its value is
    // refused.
    void Bool(const json& obj, const std::string& path, std::string_view key, bool& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        if (!it->is_boolean()) {
            Fail(Join(path, key), "must be true or false");
            return;
        }
        out = it->get<bool>();
    }

    void Seconds(const json& obj, const std::string& path, std::string_view key, double& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        if (!it->is_number()) {
            Fail(Join(path, key), "must be a number of seconds");
            return;
        }
        double v = it->get<double>();
        // Both ends are allowed: 0 and 1000000 pass, -0.5 does not.
        if (!std::isfinite(v) || v < 0 || v > 1e6) {
            Fail(Join(path, key), "must be between 0 and 1000000 seconds");
            return;
        }
        out = v;
    }

    // Sets no range, so a zero or negative amount passes.
    void Number(const json& obj, const std::string& path, std::string_view key, double& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        if (!it->is_number()) {
            Fail(Join(path, key), "must be a number");
            return;
        }
        out = it->get<double>();
    }

    void Int(const json& obj, const std::string& path, std::string_view key, int& out, long long min) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        // Goes by how the number is written: 3 is whole, 3.0 is a floating-point value and is
        // refused.
        if (!it->is_number_integer()) {
            Fail(Join(path, key), "must be a whole number");
            return;
        }
        // The parser stores non-negative whole numbers as unsigned. Read directly as signed,
        // 18446744073709551615 would turn into -1 and could pass a negative minimum; replacing
        // anything above the int limit with the largest long long makes the range check below
        // refuse it.
        long long v =
            it->is_number_unsigned() && it->get<unsigned long long>() > std::numeric_limits<int>::max()
                ? std::numeric_limits<long long>::max()
                : it->get<long long>();
        if (v < min || v > std::numeric_limits<int>::max()) {
            Fail(Join(path, key), "is out of range");
            return;
        }
        out = static_cast<int>(v);
    }

    void String(const json& obj, const std::string& path, std::string_view key, std::string& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        if (!it->is_string()) {
            Fail(Join(path, key), "must be a text");
            return;
        }
        out = it->get<std::string>();
    }

    // Tells three cases apart: an absent key keeps the default, null clears the value, and a text
    // sets it, even an empty one.
    void NullableString(const json& obj, const std::string& path, std::string_view key,
                        std::optional<std::string>& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        if (it->is_null()) {
            out.reset();
            return;
        }
        if (!it->is_string()) {
            Fail(Join(path, key), "must be a text or null");
            return;
        }
        out = it->get<std::string>();
    }

    // Matches the text exactly, including case. The names are gathered while comparing, so a
    // failed search can list them, as in "must be one of desktop, android, ios"; a value that is
    // not a text ends in the same message.
    template <class E>
    void Choice(const json& obj, const std::string& path, std::string_view key, E& out,
                std::initializer_list<std::pair<std::string_view, E>> choices) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        std::string names;
        for (auto& [name, value] : choices) {
            if (it->is_string() && it->get<std::string>() == name) {
                out = value;
                return;
            }
            names += names.empty() ? "" : ", ";
            names += name;
        }
        Fail(Join(path, key), "must be one of " + names);
    }
};

// The order does not matter here, since the list serves only to recognise keys; the position of a
// format in its table comes from the enum.
const std::initializer_list<std::string_view> FORMAT_KEYS = {"banner", "interstitial", "rewarded", "appOpen",
                                                             "mrec"};

// A section that is not an object, or has an unknown key, is left before any field is read.
void ReadConsent(Reader& r, const json& j, ConsentConfig& c) {
    const std::string path = "consent";
    if (!r.Object(j, path,
                  {"infoError", "formRequired", "formError", "formSeconds", "canRequestAds", "writes"}))
        return;
    r.NullableString(j, path, "infoError", c.infoError);
    r.Bool(j, path, "formRequired", c.formRequired);
    r.NullableString(j, path, "formError", c.formError);
    r.Seconds(j, path, "formSeconds", c.formSeconds);
    r.Bool(j, path, "canRequestAds", c.canRequestAds);
    r.String(j, path, "writes", c.writes);
}

void ReadAds(Reader& r, const json& j, AdsConfig& a) {
    const std::string path = "ads";
    if (!r.Object(j, path,
                  {"ready", "loadSeconds", "showSeconds", "fill", "loadFailures", "rewarded", "appOpen",
                   "revenue", "network"}))
        return;
    r.Bool(j, path, "ready", a.ready);
    r.Seconds(j, path, "loadSeconds", a.loadSeconds);
    r.Seconds(j, path, "showSeconds", a.showSeconds);
    // The enum value is the array index, so index 3 is read from "appOpen". A format that the
    // table leaves out keeps its default, and a failed Object check skips the whole table.
    if (auto it = j.find("fill"); it != j.end() && r.Object(*it, "ads.fill", FORMAT_KEYS))
        for (std::size_t i = 0; i < AD_FORMAT_COUNT; ++i)
            r.Bool(*it, "ads.fill", FormatName(static_cast<AdFormat>(i)), a.fill[i]);
    // The minimum of 0 refuses negative counts.
    if (auto it = j.find("loadFailures"); it != j.end() && r.Object(*it, "ads.loadFailures", FORMAT_KEYS))
        for (std::size_t i = 0; i < AD_FORMAT_COUNT; ++i)
            r.Int(*it, "ads.loadFailures", FormatName(static_cast<AdFormat>(i)), a.loadFailures[i], 0);
    r.Choice(j, path, "rewarded", a.rewarded,
             {{"earned", RewardedEnd::Earned},
              {"closed", RewardedEnd::Closed},
              {"display-failed", RewardedEnd::DisplayFailed}});
    r.Choice(j, path, "appOpen", a.appOpen,
             {{"shown", AppOpenEnd::Shown}, {"display-failed", AppOpenEnd::DisplayFailed}});
    r.Number(j, path, "revenue", a.revenue);
    r.String(j, path, "network", a.network);
}

void ReadRemoteConfig(Reader& r, const json& j, RemoteConfigConfig& rc) {
    const std::string path = "remoteConfig";
    if (!r.Object(j, path, {"values", "outcome", "fetchSeconds"})) return;
    if (auto it = j.find("values"); it != j.end()) {
        if (!it->is_object()) {
            r.Fail("remoteConfig.values", "must be an object");
        } else {
            // A given table replaces the default values instead of adding to them, so an empty
            // object leaves no remote values at all.
            rc.values.clear();
            for (auto v = it->begin(); v != it->end(); ++v) {
                // Whole numbers are tested before numbers in general, because is_number() holds
                // for both. One too large for a signed 64-bit integer, such as
                // 9223372036854775808, falls through to the next case and is kept as a double,
                // with possible loss of precision.
                if (v->is_boolean())
                    rc.values[v.key()] = v->get<bool>();
                else if (v->is_number_integer() &&
                         (!v->is_number_unsigned() ||
                          v->get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<std::int64_t>::max())))
                    rc.values[v.key()] = v->get<std::int64_t>();
                else if (v->is_number())
                    rc.values[v.key()] = v->get<double>();
                else if (v->is_string())
                    rc.values[v.key()] = v->get<std::string>();
                else
                    r.Fail("remoteConfig.values." + v.key(), "must be a number, a text or true/false");
            }
        }
    }
    r.Choice(j, path, "outcome", rc.outcome,
             {{"success", FetchOutcome::Success},
              {"throttled", FetchOutcome::Throttled},
              {"failed", FetchOutcome::Failed},
              {"pending", FetchOutcome::Pending},
              {"canceled", FetchOutcome::Canceled},
              {"faulted", FetchOutcome::Faulted}});
    r.Seconds(j, path, "fetchSeconds", rc.fetchSeconds);
}

// The empty path makes messages name top-level fields without a prefix.
void ReadTop(Reader& r, const json& j, ServicesConfig& c) {
    if (!r.Object(j, "",
                  {"platform", "network", "packageId", "localTime", "nativePrefs", "consent", "ads",
                   "remoteConfig", "analytics"})) {
        // Replaces the message just set by Object, which would name an empty field. Nothing else
        // has been read yet, so no earlier problem is lost.
        if (!j.is_object()) r.error = "the services file must hold one JSON object";
        return;
    }
    r.Choice(
        j, "", "platform", c.platform,
        {{"desktop", PlatformKind::Desktop}, {"android", PlatformKind::Android}, {"ios", PlatformKind::Ios}});
    r.Bool(j, "", "network", c.network);
    r.String(j, "", "packageId", c.packageId);
    if (auto it = j.find("localTime"); it != j.end()) {
        // A value of another type becomes an empty result, so it gets the same message as a text
        // that does not parse.
        auto parsed = it->is_string() ? text::DateTime::Parse(it->get<std::string>()) : std::nullopt;
        if (parsed)
            c.localTime = parsed;
        else
            r.Fail("localTime", "must be a date and time as \"yyyy-MM-dd HH:mm\"");
    }
    if (auto it = j.find("nativePrefs"); it != j.end()) {
        if (!it->is_object()) {
            r.Fail("nativePrefs", "must be an object");
        } else {
            // Entries are merged into the defaults: a key already there is overwritten, the others
            // stay.
            for (auto v = it->begin(); v != it->end(); ++v) {
                // Unlike the remote values, whole numbers must fit an int and have no fallback to
                // double: -5 is accepted, while 3000000000, 1.5 and true are refused. Signed and
                // unsigned storage are compared separately, so that neither is converted before
                // its range is known.
                if (v->is_string())
                    c.nativePrefs[v.key()] = v->get<std::string>();
                else if (v->is_number_integer() &&
                         (v->is_number_unsigned()
                              ? v->get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max())
                              : v->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                    v->get<std::int64_t>() <= std::numeric_limits<int>::max()))
                    c.nativePrefs[v.key()] = v->get<int>();
                else
                    r.Fail("nativePrefs." + v.key(), "must be a text or a whole number");
            }
        }
    }
    // Later sections are still read after a problem, but the first message stays. The order of
    // these calls therefore decides which one is reported: a bad "platform" comes before a bad
    // "ads" field.
    if (auto it = j.find("consent"); it != j.end()) ReadConsent(r, *it, c.consent);
    if (auto it = j.find("ads"); it != j.end()) ReadAds(r, *it, c.ads);
    if (auto it = j.find("remoteConfig"); it != j.end()) ReadRemoteConfig(r, *it, c.remoteConfig);
    // Any int is accepted as the status, including negative ones.
    if (auto it = j.find("analytics"); it != j.end() && r.Object(*it, "analytics", {"dependencyStatus"}))
        r.Int(*it, "analytics", "dependencyStatus", c.analyticsDependencyStatus,
              std::numeric_limits<int>::min());
}

} // namespace

// Returns either a configuration or a message, never a partly filled configuration along with an
// error.
ServicesConfigResult ParseServicesConfig(std::string_view jsonText) {
    json j;
    try {
        // parse_error derives from json::exception, so its handler has to come first; in the other
        // order the general one would take syntax errors too.
        j = json::parse(jsonText.begin(), jsonText.end());
    } catch (const json::parse_error& e) {
        // nlohmann words it "[json.exception.parse_error.101] parse error at line 2, column 7: ..."
        std::string what = e.what();
        if (auto at = what.find("parse error"); at != std::string::npos) what = what.substr(at);
        return {std::nullopt, "not valid JSON: " + text::OneLine(what)};
    } catch (const json::exception& e) {
        // A number past the range of a double, for one: "number overflow parsing '1e400'".
        std::string what = e.what();
        // Skips past the bracketed prefix and the space after it; a message without one is kept
        // whole.
        if (auto at = what.find("] "); at != std::string::npos) what = what.substr(at + 2);
        return {std::nullopt, "not valid JSON: " + text::OneLine(what)};
    }
    ServicesConfig config;
    Reader reader;
    ReadTop(reader, j, config);
    if (!reader.error.empty()) return {std::nullopt, reader.error};
    return {std::move(config), {}};
}

// A read error is passed on as it stands, and the parser is not called.
ServicesConfigResult LoadServicesConfig(const std::filesystem::path& path) {
    engine::TextFile file = engine::ReadTextFile(path);
    if (!file.text) return {std::nullopt, std::move(file.error)};
    return ParseServicesConfig(*file.text);
}

} // namespace engine::services
