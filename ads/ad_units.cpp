/*
 * Turns the ad unit JSON compiled into the build into an AdUnits value. Parsing is all or nothing:
 * the first missing or mistyped entry logs an error and gives nullopt, which BuildAdUnits replaces
 * with a default-built AdUnits so its caller needs no error path.
 */
#include "ads/ad_units.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace tenfold {

std::optional<AdUnits> ParseAdUnits(std::string_view jsonText) {
    using json = nlohmann::json;
    // With exceptions switched off, malformed text gives a discarded value, which is not an object
    // and so fails the check below.
    json j = json::parse(jsonText.begin(), jsonText.end(), nullptr, false);
    AdUnits units;
    std::string* fields[] = {&units.banner, &units.interstitial, &units.rewarded, &units.appOpen,
                             &units.mrec};
    const char* names[] = {"banner", "interstitial", "rewarded", "appOpen", "mrec"};
    if (!j.is_object()) {
        engine::Log::Error("ad units: not a JSON object");
        return std::nullopt;
    }
    // The two arrays are paired by index and 5 is their shared length, so a new format needs an
    // entry in both and a new bound.
    for (int i = 0; i < 5; ++i) {
        auto it = j.find(names[i]);
        if (it == j.end() || !it->is_string()) {
            engine::Log::Error(std::string("ad units: \"") + names[i] + "\" must be a text");
            return std::nullopt;
        }
        *fields[i] = it->get<std::string>();
    }
    auto color = j.find("bannerColor");
    if (color == j.end() || !color->is_array() || color->size() != 4 ||
        !std::all_of(color->begin(), color->end(), [](const json& c) { return c.is_number(); })) {
        engine::Log::Error("ad units: \"bannerColor\" must be four numbers");
        return std::nullopt;
    }
    units.bannerColor = {(*color)[0].get<float>(), (*color)[1].get<float>(), (*color)[2].get<float>(),
                         (*color)[3].get<float>()};
    return units;
}

AdUnits BuildAdUnits() {
    return ParseAdUnits(AdUnitsText()).value_or(AdUnits{});
}

} // namespace tenfold
