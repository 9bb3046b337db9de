#pragma once
// The game's sound design: every effect the game plays and its looping music beds, as
// recipes for the engine's synthesiser. Registered with a world's clips at start-up.
#include <span>

#include "engine/audio/clip_recipe.h"

namespace engine {
class World;
}

namespace tenfold {

// Effects first, then the music beds.
std::span<const engine::audio::ClipRecipe> SoundRecipes();

// Hands the recipes to the world's audio system, so every sound name plays.
void RegisterSoundRecipes(engine::World& world);

} // namespace tenfold
