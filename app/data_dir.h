#pragma once
// Where a run keeps the settings store, its log and its analytics: `--data DIR` when given,
// else $XDG_DATA_HOME/tenfold, else ~/.local/share/tenfold.
#include <filesystem>
#include <string>
#include <string_view>

namespace tenfold {

inline constexpr const char* SETTINGS_FILE_NAME = "settings.db";

// Empty when nothing was given and there is no home folder to go by. A relative
// $XDG_DATA_HOME is ignored, as the XDG rules ask.
std::filesystem::path ResolveDataDir(std::string_view given);

// Creates the folder and its parents when missing. False, with a reason a user can act on,
// when it cannot be made or is not a folder.
bool EnsureDataDir(const std::filesystem::path& dir, std::string& whyNot);

// Where the build put the navigation meshes it baked for the game's own scenes: beside the
// executable. Empty when the executable's place cannot be told.
std::filesystem::path BakedNavigationDir();

inline std::filesystem::path SettingsFile(const std::filesystem::path& dir) {
    return dir / SETTINGS_FILE_NAME;
}

} // namespace tenfold
