#pragma once
// A world with a bound in-memory store and the audio system knowing the game's sounds,
// for the sound players.
#include <algorithm>
#include <string_view>

#include "audio/sound_recipes.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/test_world.h"
#include "engine/store/settings_store.h"
#include "shell/prefs.h"

namespace tenfold {

struct AudioWorld {
    engine::TestWorld world;
    engine::SettingsStore store = engine::SettingsStore::OpenInMemory();
    engine::audio::AudioSystem& audio = world.System<engine::audio::AudioSystem>();

    AudioWorld() {
        engine::Log::ClearRecent();
        Prefs::Bind(&store);
        RegisterSoundRecipes(world);
    }
    ~AudioWorld() { Prefs::Bind(nullptr); }

    // The newest start of `clip`, or none.
    const engine::audio::PlayRecord* LastPlay(std::string_view clip) const {
        const auto& log = audio.PlayedLog();
        auto it = std::find_if(log.rbegin(), log.rend(), [&](auto& r) { return r.clip == clip; });
        return it == log.rend() ? nullptr : &*it;
    }
    int Plays(std::string_view clip) const {
        const auto& log = audio.PlayedLog();
        return static_cast<int>(
            std::count_if(log.begin(), log.end(), [&](auto& r) { return r.clip == clip; }));
    }
};

} // namespace tenfold
