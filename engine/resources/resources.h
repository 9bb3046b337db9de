#pragma once
// Resources by path inside one root: templates ("Prefabs/..."), pictures ("Textures/...")
// and text ("Data/..."). Templates and pictures are made in code and registered by path;
// text comes from files under the root directory or from registered strings. A path can
// never reach outside the root: "..", absolute paths and backslashes are refused.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

// A picture known by name; the renderer draws it (generated or loaded).
struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
};

using Template = std::function<void(GameObject&)>;

class Resources final : public WorldSystem {
public:
    explicit Resources(World&) {}

    // Files under this directory back the text lookups; empty means registered text only.
    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& root() const { return root_; }

    // "Prefabs/PopUp/Win" style paths, without an extension. Returns the cleaned path,
    // or nothing when the path is unsafe.
    static std::optional<std::string> Normalize(std::string_view path);

    void RegisterTemplate(std::string_view path, Template make);
    const Template* GetTemplate(std::string_view path) const;

    void RegisterSprite(std::string_view path, Sprite sprite);
    std::optional<Sprite> GetSprite(std::string_view path) const;

    void RegisterText(std::string_view path, std::string text);
    // A registered text, else "<root>/<path>.json" or ".txt" (or the exact file name).
    std::optional<std::string> LoadText(std::string_view path) const;
    // Names (last path part, no extension) of every text directly inside a folder, sorted.
    std::vector<std::string> ListTexts(std::string_view folder) const;
    // Names of the folders directly inside a folder that hold texts, sorted.
    std::vector<std::string> ListFolders(std::string_view folder) const;

private:
    std::optional<std::filesystem::path> FileFor(const std::string& clean) const;

    std::filesystem::path root_;
    std::map<std::string, Template, std::less<>> templates_;
    std::map<std::string, Sprite, std::less<>> sprites_;
    std::map<std::string, std::string, std::less<>> texts_;
};

} // namespace engine
