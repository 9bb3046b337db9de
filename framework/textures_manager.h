#pragma once
// Pictures from the resource folder "Textures/" by name, kept across scene loads, with a
// cache for the game's pictures and one for the comic pictures. A name may carry a
// "PNG/" or "png/" folder prefix: only its last part counts ("png/icons/coin" is "coin").
// A name that loads nothing is cached as nothing too.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/resources.h"
#include "framework/korva_singleton.h"

namespace tenfold {

class TexturesManager final : public KorvaSingleton<TexturesManager> {
public:
    using Picture = std::optional<engine::Sprite>;
    static constexpr std::string_view FOLDER = "Textures/";

    TexturesManager() { dontDestroyOnLoad = true; }

    std::vector<Picture> sprites;      // set per scene; empty slots are allowed
    std::vector<Picture> comicSprites; // set per scene
    std::map<std::string, Picture, std::less<>> dicSprites;
    std::map<std::string, Picture, std::less<>> dicComicSprites;

    Picture GetSprites(std::string_view sprite_name);
    Picture GetComicSprites(std::string_view sprite_name);
    // A picture is its own texture here: the renderer draws sprites by name.
    Picture GetTexutres(std::string_view texture_name) { return GetSprites(texture_name); }

    // Fills the caches from the scene's lists, keyed by picture name; present names stay.
    void AddSprites();

protected:
    void OnDestroy() override;

private:
    Picture Lookup(std::map<std::string, Picture, std::less<>>& cache, std::string_view name);
};

} // namespace tenfold
