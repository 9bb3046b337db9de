#pragma once
// The UI tree as JSON lines, one per UI element of the open scenes, depth first:
//   {"path": "Canvas/Menu/title", "visible": true, "text": "HELLO"}
// "text" (plain) only for texts, "interactable" only for buttons and toggles, and
// "covered": true for a visible control that meets a screen cover (an ad box).
#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace engine::ui {

std::vector<std::string> UIDumpLines(World& world);
// False when the file cannot be written.
bool WriteUIDump(World& world, const std::filesystem::path& file);

} // namespace engine::ui
