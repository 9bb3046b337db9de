/*
 * Looks pictures up by name in one of two caches and loads from the resource folder on a miss.
 * Both getters go through Lookup, which shortens the name first, so prefixed and plain forms share
 * an entry.
 */
#include "framework/textures_manager.h"

#include "engine/scene/world.h"

namespace tenfold {

static std::string_view CacheName(std::string_view name) {
    // Without either prefix the name keeps its folders: "icons/coin" stays whole.
    if (name.find("PNG/") == std::string_view::npos && name.find("png/") == std::string_view::npos)
        return name;
    return name.substr(name.rfind('/') + 1);
}

TexturesManager::Picture TexturesManager::Lookup(std::map<std::string, Picture, std::less<>>& cache,
                                                 std::string_view name) {
    const std::string_view key = CacheName(name);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // The shortened key also forms the path, so "png/icons/coin" loads "Textures/coin".
    Picture loaded = world().System<engine::Resources>().GetSprite(std::string(FOLDER) + std::string(key));
    cache.emplace(std::string(key), loaded);
    return loaded;
}

TexturesManager::Picture TexturesManager::GetSprites(std::string_view sprite_name) {
    return Lookup(dicSprites, sprite_name);
}

TexturesManager::Picture TexturesManager::GetComicSprites(std::string_view sprite_name) {
    return Lookup(dicComicSprites, sprite_name);
}

void TexturesManager::AddSprites() {
    for (const Picture& sprite : sprites)
        if (sprite) dicSprites.try_emplace(sprite->name, sprite);
    for (const Picture& sprite : comicSprites)
        if (sprite) dicComicSprites.try_emplace(sprite->name, sprite);
}

void TexturesManager::OnDestroy() {
    dicSprites.clear();
    dicComicSprites.clear();
    KorvaSingleton::OnDestroy();
}

} // namespace tenfold
