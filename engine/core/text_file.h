#pragma once
// A whole file read as text, or the reason it could not be, in the words the command line
// reports for a services file, a script or a replay.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct TextFile {
    std::optional<std::string> text;
    std::string error; // "cannot read the file", "cannot read the file: it is a folder"
};

TextFile ReadTextFile(const std::filesystem::path& path);

} // namespace engine
