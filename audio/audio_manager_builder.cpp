/*
 * Builds the sound player's scene object from a fixed list of names. Every name yields a table
 * entry and a child object with an audio source, both given the same clip and loop flag; the music
 * and click sources follow. The manager's lookup relies on entries and sources being added in the
 * same order.
 */
#include "audio/audio_manager_builder.h"

#include <array>
#include <string>

#include "audio/audio_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "shell/pre_consts.h"

namespace tenfold {

using P = PreConsts;

// A name's place here becomes its entry number and its source's index. The array size must follow
// the list: too small does not compile, too large leaves empty names at the end.
static constexpr std::array<std::string_view, 35> NAMES = {
    P::SOUND_MAP1,
    P::SOUND_MAP3,
    P::SOUND_GREEN_LIGHT,
    P::SOUND_RED_LIGHT,
    P::SOUND_ABOUTTOLOSE,
    P::SOUND_GUNSHOOT,
    P::SOUND_HITBUYBULLETS,
    P::SOUND_RUNNING,
    P::SOUND_WINCONDITIONS,
    P::SOUND_BROKEN_GLASS,
    P::SOUND_BOUND,
    P::SOUND_WINGAME,
    P::SOUND_LOSEGAME,
    P::SOUND_Complete,
    P::SOUND_FIRE_WORK,
    P::SOUND_SPIN,
    P::SOUND_COLLECTSPIN,
    P::SOUND_REWARD_DAILY,
    P::SOUND_REWARD_DAILY_X2,
    P::SOUND_Swoosh,
    P::SOUND_RISE_TEXT,
    P::SOUND_MARBLE_THROW,
    P::SOUND_MARBLE_LANDING,
    P::SOUND_MARBLE_IN_HOLE,
    P::SOUND_PAPERDIRT,
    P::SOUND_PAPERPAPER,
    P::SOUND_SLAP,
    P::SOUND_COUNTDOWN,
    P::SOUND_PUNCH,
    P::SOUND_LAND,
    P::SOUND_FIRE_WORK_CONFETTI,
    P::SOUND_SHOOTING_KNIFE,
    P::SOUND_KNIFE_HIT,
    P::SOUND_PAPERCORNER,
    P::SOUND_CLOCK,
};

std::span<const std::string_view> SoundTableNames() {
    // The list is static, so the span stays valid for the whole run.
    return NAMES;
}

// Gives the source a child object of its own, named by the caller, so sources can be told apart in
// the scene. The world owns the object; the returned pointer is for wiring up.
static engine::audio::AudioSource* AddSource(engine::World& world, engine::GameObject* parent,
                                             std::string name, engine::audio::ClipPtr clip, bool loop) {
    auto* source = world.CreateObject(std::move(name), parent)->AddComponent<engine::audio::AudioSource>();
    source->SetClip(std::move(clip));
    source->loop = loop;
    return source;
}

AudioManager* BuildAudioManager(engine::World& world) {
    auto& clips = world.System<engine::audio::AudioSystem>().clips;
    world.BeginBatch();
    engine::GameObject* root = world.CreateObject("AudioManager");
    auto* manager = root->AddComponent<AudioManager>();
    for (std::string_view name : NAMES) {
        // Beds and the running steps loop until someone stops them; the rest play once.
        const bool loop = clips.IsMusic(name) || name == P::SOUND_RUNNING;
        engine::audio::ClipPtr clip = clips.Get(name);
        // Entry and source are appended in the same pass, which keeps their indexes equal. Adding
        // one without the other would shift the later sounds onto the wrong sources.
        manager->sounds.emplace_back(std::string(name), clip, loop);
        manager->audioSourceOncePlay.emplace_back(AddSource(world, root, std::string(name), clip, loop));
    }
    // The three music sources loop, so they run until stopped; the click plays once.
    manager->sourceBackGround = AddSource(world, root, "sourceBackGround", clips.Get("BG_Home"), true);
    manager->sourceBackGroundWin = AddSource(world, root, "sourceBackGroundWin", clips.Get("BG_Win"), true);
    manager->sourceBackGroundLose =
        AddSource(world, root, "sourceBackGroundLose", clips.Get("BG_Lose"), true);
    manager->sourceClick = AddSource(world, root, "sourceClick", clips.Get("Click"), false);
    world.EndBatch();
    return manager;
}

} // namespace tenfold
