#pragma once
// Clips by name. The names a registered recipe table knows are synthesised on first use,
// the same samples on every machine and every run; loaded clips can be added and replace
// a generated one.
//   world.System<engine::audio::AudioSystem>().clips.AddRecipes(table);
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_recipe.h"

namespace engine::audio {

class AudioClips {
public:
    // None for a name nobody knows.
    ClipPtr Get(std::string_view name);
    bool Has(std::string_view name) const;
    void Add(ClipPtr clip);

    // The recipes are copied, their names are not: tables are static data that outlive
    // the world. A name already known keeps its first recipe.
    void AddRecipes(std::span<const ClipRecipe> recipes);
    // The names that can be generated, in the order their tables listed them.
    std::vector<std::string_view> GeneratedNames() const;
    bool IsMusic(std::string_view name) const;

private:
    const ClipRecipe* FindRecipe(std::string_view name) const;

    std::map<std::string, ClipPtr, std::less<>> clips_;
    std::vector<ClipRecipe> recipes_;
};

} // namespace engine::audio
