#pragma once
// The sound player as a scene holds it: an "AudioManager" object with one source per
// sound name the game plays, the three music sources and the click, each clip taken from
// the engine's clip library by the same name. For the start scene and for tests.
#include <span>
#include <string_view>

namespace engine {
class World;
}

namespace tenfold {

class AudioManager;

// Every name the game asks the sound player for, in table order.
std::span<const std::string_view> SoundTableNames();

// Builds under a lifecycle batch, so the manager wakes with its table and sources set.
AudioManager* BuildAudioManager(engine::World& world);

} // namespace tenfold
