/*
 * Resolves a name to a clip in two steps: the map of finished clips first, then the recipes, whose
 * result is stored in the map so later calls share one clip.
 */
#include "engine/audio/audio_clips.h"

#include "engine/core/log.h"

namespace engine::audio {

ClipPtr AudioClips::Get(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    const ClipRecipe* recipe = FindRecipe(name);
    if (!recipe) return nullptr;
    ClipPtr made = Synthesize(*recipe);
    clips_.emplace(std::string(name), made);
    return made;
}

bool AudioClips::Has(std::string_view name) const {
    return clips_.count(name) || FindRecipe(name);
}

void AudioClips::Add(ClipPtr clip) {
    // Replaces an entry of the same name; holders of the earlier clip keep it alive through their
    // own pointers.
    if (clip) clips_[clip->name()] = std::move(clip);
}

void AudioClips::AddRecipes(std::span<const ClipRecipe> recipes) {
    for (const ClipRecipe& recipe : recipes) {
        // Searching recipes_ as it grows also catches a name repeated within one table.
        if (FindRecipe(recipe.name)) {
            Log::Warning("audio: a second recipe for \"" + std::string(recipe.name) + "\" is ignored");
            continue;
        }
        recipes_.push_back(recipe);
    }
}

std::vector<std::string_view> AudioClips::GeneratedNames() const {
    std::vector<std::string_view> names;
    names.reserve(recipes_.size());
    for (const ClipRecipe& r : recipes_) names.push_back(r.name);
    return names;
}

bool AudioClips::IsMusic(std::string_view name) const {
    const ClipRecipe* r = FindRecipe(name);
    return r && r->music;
}

// The pointer refers into recipes_, so it must not be kept across AddRecipes.
const ClipRecipe* AudioClips::FindRecipe(std::string_view name) const {
    for (const ClipRecipe& r : recipes_)
        if (r.name == name) return &r;
    return nullptr;
}

} // namespace engine::audio
