#pragma once
// File handling around the store that SQLite does not do for us.
#include <filesystem>
#include <optional>
#include <string>

namespace engine::store_file {

// Renames `file` to "<file>.corrupt-<UTC yyyyMMdd-HHmmss>" (a numbered suffix when that name is
// taken), together with its "-wal" and "-shm" companions so that a stale journal is never
// replayed into the fresh store. Returns the new name of the main file; nullopt and `whyNot`
// when it could not be renamed.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& whyNot);

} // namespace engine::store_file
