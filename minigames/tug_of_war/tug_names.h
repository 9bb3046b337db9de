#pragma once
// The names the tug-of-war scene, its components and its autopilot share.
namespace tenfold::tug {

// The teams' animator triggers.
inline constexpr const char* TRIGGER_PULL = "Pull";
inline constexpr const char* TRIGGER_IDLE = "Idle";
inline constexpr const char* TRIGGER_VICTORY = "Victory";

// The gauge panel's elements, under the in-game screen's "pullGameUI".
inline constexpr const char* GAUGE = "pullGameUI/Gauge";
inline constexpr const char* GAUGE_BUTTON = "pullGameUI/PullButton";
inline constexpr const char* ZONE = "pullGameUI/Gauge/mayChay";
inline constexpr const char* MARKER = "pullGameUI/Gauge/vang";

inline constexpr int TEAM_SIZE = 4;

} // namespace tenfold::tug
