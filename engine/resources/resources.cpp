/*
 * Stores templates, sprites and texts under cleaned paths and reads further texts from a root
 * directory. Registration and lookup both pass through Normalize, so different spellings of a path
 * meet at one key, and a refused path is logged on registration and finds nothing on lookup. For
 * texts the registered entries come before the files, while the two listing methods merge both
 * sources.
 */
#include "engine/resources/resources.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/log.h"

namespace engine {

// Rebuilds the path part by part, dropping empty and "." parts: "Data/./a//b/" becomes "Data/a/b".
// A ".." part is refused even where it would stay inside, as in "a/../b", and a path with nothing
// left, such as ".", is refused too.
std::optional<std::string> Resources::Normalize(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::string out;
    std::size_t at = 0;
    // The end position itself is allowed: after a trailing slash one last empty part is read, and
    // the loop leaves through the break.
    while (at <= path.size()) {
        auto slash = path.find('/', at);
        auto part = path.substr(at, slash == std::string_view::npos ? std::string_view::npos : slash - at);
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") {
            if (!out.empty()) out += '/';
            out += part;
        }
        if (slash == std::string_view::npos) break;
        at = slash + 1;
    }
    if (out.empty()) return std::nullopt;
    return out;
}

void Resources::RegisterTemplate(std::string_view path, Template make) {
    if (auto clean = Normalize(path))
        templates_[*clean] = std::move(make);
    else
        Log::Warning("resources: refused template path " + std::string(path));
}

// The pointer leads into the map. It survives other registrations, but registering the same path
// again replaces the template behind it.
const Template* Resources::GetTemplate(std::string_view path) const {
    auto clean = Normalize(path);
    if (!clean) return nullptr;
    auto it = templates_.find(*clean);
    return it == templates_.end() ? nullptr : &it->second;
}

void Resources::RegisterSprite(std::string_view path, Sprite sprite) {
    if (auto clean = Normalize(path))
        sprites_[*clean] = std::move(sprite);
    else
        Log::Warning("resources: refused picture path " + std::string(path));
}

std::optional<Sprite> Resources::GetSprite(std::string_view path) const {
    auto clean = Normalize(path);
    if (!clean) return std::nullopt;
    auto it = sprites_.find(*clean);
    if (it == sprites_.end()) return std::nullopt;
    return it->second;
}

void Resources::RegisterText(std::string_view path, std::string text) {
    if (auto clean = Normalize(path))
        texts_[*clean] = std::move(text);
    else
        Log::Warning("resources: refused text path " + std::string(path));
}

// Tries the exact name, then ".json", then ".txt". The first regular file decides: if it resolves
// to a place outside the root, the lookup ends without trying the remaining extensions.
std::optional<std::filesystem::path> Resources::FileFor(const std::string& clean) const {
    if (root_.empty()) return std::nullopt;
    std::error_code ec;
    for (const char* ext : {"", ".json", ".txt"}) {
        std::filesystem::path p = root_ / (clean + ext);
        if (!std::filesystem::is_regular_file(p, ec)) continue;
        // Symlinks may not lead out of the root either.
        auto real = std::filesystem::weakly_canonical(p, ec);
        auto base = std::filesystem::weakly_canonical(root_, ec);
        // Both sides are resolved first, since the root may itself be relative or a link. With
        // root "/r", "/r/a/b.txt" gives "a/b.txt" and passes, while "/x/b.txt" gives "../x/b.txt"
        // and is refused.
        auto rel = real.lexically_relative(base);
        if (ec || rel.empty() || *rel.begin() == "..") return std::nullopt;
        return p;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    auto clean = Normalize(path);
    if (!clean) return std::nullopt;
    // A registered text hides a file of the same path.
    if (auto it = texts_.find(*clean); it != texts_.end()) return it->second;
    auto file = FileFor(*clean);
    if (!file) return std::nullopt;
    // Binary mode returns the bytes as stored, without newline conversion.
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Resources::ListTexts(std::string_view folder) const {
    // The set sorts the names and merges a text that is both registered and on disk.
    std::set<std::string> names;
    auto clean = Normalize(folder);
    if (!clean) return {};
    const std::string prefix = *clean + "/";
    // For the folder "Data", "Data/a" is listed as "a", while "Data/x/b" has a further slash and
    // is left out.
    for (auto& [path, _] : texts_)
        if (path.rfind(prefix, 0) == 0 && path.find('/', prefix.size()) == std::string::npos)
            names.insert(path.substr(prefix.size()));
    // Files are listed by stem, so "a.json" and "a.txt" appear as a single "a". A directory that
    // cannot be read adds nothing, because errors go to ec.
    if (!root_.empty()) {
        std::error_code ec;
        std::filesystem::path dir = root_ / *clean;
        if (std::filesystem::is_directory(dir, ec))
            for (auto& entry : std::filesystem::directory_iterator(dir, ec))
                if (entry.is_regular_file(ec)) names.insert(entry.path().stem().string());
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> Resources::ListFolders(std::string_view folder) const {
    std::set<std::string> names;
    auto clean = Normalize(folder);
    if (!clean) return {};
    // The closing slash keeps the folder "Data" from matching "Database/x/b".
    const std::string prefix = *clean + "/";
    // Registered texts have no real folders; the part up to the next slash stands for one, so
    // "Data/x/b" yields "x" and "Data/a" yields nothing.
    for (auto& [path, _] : texts_)
        if (path.rfind(prefix, 0) == 0)
            if (auto slash = path.find('/', prefix.size()); slash != std::string::npos)
                names.insert(path.substr(prefix.size(), slash - prefix.size()));
    if (!root_.empty()) {
        std::error_code ec;
        std::filesystem::path dir = root_ / *clean;
        if (std::filesystem::is_directory(dir, ec))
            for (auto& entry : std::filesystem::directory_iterator(dir, ec))
                // A linked folder could lead out of the root.
                if (entry.is_directory(ec) && !entry.is_symlink(ec))
                    names.insert(entry.path().filename().string());
    }
    return {names.begin(), names.end()};
}

} // namespace engine
