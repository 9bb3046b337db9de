/*
 * Reads a whole file byte for byte into a string, or returns a fixed error message in place of the
 * text.
 */
#include "engine/core/text_file.h"

#include <fstream>
#include <sstream>

namespace engine {

TextFile ReadTextFile(const std::filesystem::path& path) {
    std::error_code ec;
    // The error-code overload does not throw; a failed lookup falls through to the open below.
    if (std::filesystem::is_directory(path, ec))
        return {std::nullopt, "cannot read the file: it is a folder"};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, "cannot read the file"};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return {std::nullopt, "cannot read the file"};
    return {std::move(text).str(), {}};
}

} // namespace engine
