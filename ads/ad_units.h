#pragma once
// The ad unit identifiers of the five formats and the banner colour: build settings,
// kept in ads/ad_units.json and compiled into the build.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace tenfold {

struct AdUnits {
    std::string banner, interstitial, rewarded, appOpen, mrec;
    engine::Color bannerColor;
};

// The build's file as text.
std::string_view AdUnitsText();
// Nullopt (and an error line) when the text is not a complete ad unit file.
std::optional<AdUnits> ParseAdUnits(std::string_view jsonText);
// This build's units; empty identifiers when the file compiled in was broken.
AdUnits BuildAdUnits();

} // namespace tenfold
