#pragma once
// The game's sound player, one for the whole run: short sounds and looping beds by name,
// the home, win and lose music and the button click.
//
// The first manager to wake becomes `ins`, keeps its object across scene loads and
// registers itself as the shell's sound player; a later one (another scene's copy) is
// deactivated and destroyed at once, so the first scene's table serves the whole game.
//
// The two settings toggles act at two levels: "Save_Sound" = 1 mutes the music and makes
// PlayOther refuse new sounds; "Save_Vibrate" = 1 mutes the table's sources (they still
// start, silently) and makes Click refuse. Names missing from the table are ignored
// silently; a table entry without a clip or a source is skipped with a warning.
//
// Every start and stop writes one information line, with or without a sound device:
// "sound: play GunShoot", "sound: loop SoundMap1", "sound: stop SoundMap1", and
// "sound: muted GunShoot" for one the settings silence. A loop asked for again while it
// plays, or a stop of a sound that is not playing, writes nothing.
#include <string_view>
#include <vector>

#include "audio/sound.h"
#include "engine/audio/audio_source.h"
#include "shell/sound_player.h"

namespace tenfold {

class AudioManager final : public SoundPlayer {
public:
    static engine::Weak<AudioManager> ins;

    std::vector<Sound> sounds;                      // the table, authored with the sources
    std::vector<engine::audio::ClipPtr> audioClips; // input of CreateSound
    std::vector<engine::Weak<engine::audio::AudioSource>> audioSourceOncePlay; // one per entry
    engine::Weak<engine::audio::AudioSource> sourceBackGround;                 // home music
    engine::Weak<engine::audio::AudioSource> sourceBackGroundWin;
    engine::Weak<engine::audio::AudioSource> sourceBackGroundLose;
    engine::Weak<engine::audio::AudioSource> sourceClick;

    void PlayOther(std::string_view nameSound) override;
    void StopOther(std::string_view nameSound) override;
    void StopAllSound() override; // the table's sources; the music is left alone
    void Click() override;
    void PlayBackGround() override; // keeps playing if it already is
    void StopBackGround() override;
    void PlayWinBG() override; // restarts
    void StopWinBackGround() override;
    void PlayLoseBG() override; // restarts
    void StopLoseBackGround() override;
    void MuteSound(bool state) override; // the three music sources
    void MuteSFX(bool state) override;   // every table source; the click is never muted

    // Authoring: one entry per clip, named after it. Never called while playing.
    void CreateSound();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    const Sound* Find(std::string_view nameSound) const;
    engine::audio::AudioSource* SourceOf(const Sound& sound) const;
};

} // namespace tenfold
