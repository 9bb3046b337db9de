/*
 * Checks a sound manager that keeps its volumes and mute flags in the settings store and plays
 * through a default effects source, a default music source and further sources registered under
 * keys. Make builds it with two child sources and two clips and then runs a frame, so stored
 * levels that a test wants read back must be written before Make. The cases cover setters that
 * write to both store and sources, clip lookup with a cache, fades driven by the world's time, and
 * the two keyed source maps, where missing or destroyed pieces must be passed over.
 */
#include "audio/korva_sound_manager.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "tests/audio/audio_fixture.h"

using namespace tenfold;
using engine::audio::AudioSource;

namespace {

struct KorvaSoundTest : ::testing::Test {
    AudioWorld w;
    // This and the two sources below are null until Make has run.
    KorvaSoundManager* sound = nullptr;
    AudioSource* fx = nullptr;
    AudioSource* music = nullptr;

    // Made under a batch so the scene's fields are set before its creation step.
    void Make() {
        w.world.BeginBatch();
        engine::GameObject* go = w.world.CreateObject("KorvaSoundManager");
        sound = go->AddComponent<KorvaSoundManager>();
        fx = w.world.CreateObject("fx", go)->AddComponent<AudioSource>();
        music = w.world.CreateObject("music", go)->AddComponent<AudioSource>();
        sound->default_audio_source_fx = fx;
        sound->default_audio_source_music = music;
        // Only these two clips can be found by name at first. Clip() asks the audio system
        // directly and is not bound by this list, so it can supply clips such as Swoosh that a
        // lookup by name would miss.
        sound->audioClips = {w.audio.clips.Get("Slap"), w.audio.clips.Get("BG_Home")};
        w.world.EndBatch();
        w.world.Frame();
    }
    engine::audio::ClipPtr Clip(std::string_view name) { return w.audio.clips.Get(name); }
};

} // namespace

TEST_F(KorvaSoundTest, StartedOnAFreshStoreItWritesTheThreeVolumesAndLeavesTheFlagsUnset) {
    Make();
    for (const char* key : {KorvaSoundManager::KEY_SOUND_FX_VOLUME, KorvaSoundManager::KEY_MUSIC_VOLUME,
                            KorvaSoundManager::KEY_VIDEO_VOLUME}) {
        ASSERT_TRUE(w.store.HasKey(key)) << key;
        // The fallback of -1 cannot be mistaken for a stored 1.0.
        EXPECT_FLOAT_EQ(w.store.GetFloat(key, -1), 1.0f) << key;
    }
    EXPECT_FALSE(w.store.HasKey(KorvaSoundManager::KEY_IS_MUSIC_MUTED));
    EXPECT_FALSE(w.store.HasKey(KorvaSoundManager::KEY_IS_FX_MUTED));
    // A flag that was never written reads as not muted, so a first run is audible without storing
    // anything for it.
    EXPECT_FALSE(KorvaSoundManager::isMusicMute());
    EXPECT_FALSE(KorvaSoundManager::isFxMuted());
    EXPECT_TRUE(sound->gameObject().scene() == &w.world.scenes.keptScene());
}

TEST_F(KorvaSoundTest, StoredLevelsAreReadBackAndEverySetterPersists) {
    w.store.SetFloat(KorvaSoundManager::KEY_SOUND_FX_VOLUME, 0.5f);
    w.store.SetInt(KorvaSoundManager::KEY_IS_MUSIC_MUTED, 1);
    w.store.SetInt(KorvaSoundManager::KEY_IS_FX_MUTED, 2); // only 1 reads as muted
    Make();
    EXPECT_FLOAT_EQ(KorvaSoundManager::soundFXVolume(), 0.5f);
    EXPECT_TRUE(KorvaSoundManager::isMusicMute());
    EXPECT_FALSE(KorvaSoundManager::isFxMuted());
    // The stored flag has reached the source during Make, before any setter was called.
    EXPECT_TRUE(music->mute);

    // One call covers both flags: music goes from 1 to 0 and effects from 2 to 0. The fallback of
    // -1 below tells a written 0 from a missing key.
    sound->SetMute(false);
    EXPECT_EQ(w.store.GetInt(KorvaSoundManager::KEY_IS_MUSIC_MUTED, -1), 0);
    EXPECT_EQ(w.store.GetInt(KorvaSoundManager::KEY_IS_FX_MUTED, -1), 0);
    EXPECT_FALSE(music->mute);
    sound->SetSoundMute(true);
    EXPECT_EQ(w.store.GetInt(KorvaSoundManager::KEY_IS_FX_MUTED, -1), 1);
    EXPECT_TRUE(fx->mute);

    sound->SetSoundFxVolume(0.25f);
    sound->SetMusicVolme(0.75f);
    sound->SetVolumeVideo(0.4f);
    EXPECT_FLOAT_EQ(w.store.GetFloat(KorvaSoundManager::KEY_SOUND_FX_VOLUME), 0.25f);
    EXPECT_FLOAT_EQ(w.store.GetFloat(KorvaSoundManager::KEY_MUSIC_VOLUME), 0.75f);
    // No video source is registered here, so the stored value is the only trace of this setter.
    EXPECT_FLOAT_EQ(w.store.GetFloat(KorvaSoundManager::KEY_VIDEO_VOLUME), 0.4f);
    EXPECT_FLOAT_EQ(fx->volume(), 0.25f);
    EXPECT_FLOAT_EQ(music->volume(), 0.75f);
}

TEST_F(KorvaSoundTest, AFadeUpRunsItsCourseAndAFadeDownEndsOnItsFirstFrame) {
    Make();
    // Fades from 0.2 to 1.0 over 2 s. After 1 s the volume is 0.2 + 0.8 × 1/2 = 0.6, and after the
    // second step it is exactly 1.0.
    sound->PlayMusic("BG_Home", true, 0.2f, 1.0f, 2.0f);
    ASSERT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop);
    w.world.Step(1.0);
    EXPECT_NEAR(music->volume(), 0.6f, 1e-4f);
    w.world.Step(1.0);
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);
    // A lerpDuration of 0 is the sign that no fade is running.
    EXPECT_EQ(sound->lerpDuration, 0.0f) << "the fade ends at its top";

    sound->PlayMusic("BG_Home", false, 1.0f, 0.2f, 2.0f);
    w.world.Frame();
    EXPECT_EQ(sound->lerpDuration, 0.0f);
    EXPECT_GT(music->volume(), 0.9f);

    sound->PlayMusic("NoSuchBed", true, 0.0f, 1.0f, 2.0f);
    EXPECT_FALSE(music->isPlaying()) << "the music stops even when the new clip is missing";
    // The request asked for a 2 s fade, but with no clip to play none may be left running on the
    // stopped source.
    EXPECT_EQ(sound->lerpDuration, 0.0f);
}

TEST_F(KorvaSoundTest, ClipsAreFoundByNameUpToTheFirstEmptySlotAndCached) {
    Make();
    EXPECT_EQ(sound->GetAudio(""), nullptr);
    EXPECT_EQ(sound->GetAudio("Slap"), Clip("Slap"));

    // A different object that is also named Slap, so the pointer comparisons below tell which of
    // the two was found.
    auto otherSlap = std::make_shared<engine::audio::AudioClip>("Slap", std::vector<float>{0.1f});
    // The lookup above has cached Slap; without this clearing, the old clip would be returned and
    // the new list never searched.
    sound->dictAudios.clear();
    sound->audioClips = {Clip("Swoosh"), nullptr, Clip("Bound")};
    EXPECT_EQ(sound->GetAudio("Bound"), nullptr) << "the search stops at an empty slot";
    sound->audioClips = {Clip("Swoosh"), otherSlap, Clip("Slap")};
    EXPECT_EQ(sound->GetAudio("Slap"), otherSlap) << "the first clip of a name wins";
    // With the list empty, only the cache can answer.
    sound->audioClips.clear();
    EXPECT_EQ(sound->GetAudio("Slap"), otherSlap) << "found clips are cached";
}

TEST_F(KorvaSoundTest, EffectsPlayAsOneShotsAtTheEffectVolumeAndMissingPiecesAreIgnored) {
    Make();
    sound->SetSoundFxVolume(0.5f);
    // Muting does not hold an effect back: it is still started and logged, with its muted flag
    // set.
    sound->SetSoundMute(true);
    sound->PlaySoundFx("Slap", 0.5f); // on the default source at 0.5 × 0.5
    const auto* slap = w.LastPlay("Slap");
    ASSERT_NE(slap, nullptr);
    EXPECT_TRUE(slap->oneShot);
    EXPECT_TRUE(slap->muted);
    EXPECT_FLOAT_EQ(fx->volume(), 0.25f);

    sound->SetSoundMute(false);
    // The last argument sets the source's loop flag, and the clip is handed over directly, so the
    // name list plays no part.
    sound->PlaySound(fx, Clip("Swoosh"), true);
    EXPECT_TRUE(fx->loop);
    EXPECT_FALSE(w.LastPlay("Swoosh")->muted);

    // Each of the three calls below lacks one piece, the clip, the source or the object, and none
    // may add to the log.
    const std::size_t before = w.audio.PlayedLog().size();
    sound->PlaySoundFx("NoSuchClip", 1.0f);
    sound->PlaySound(nullptr, Clip("Slap"), true);
    // The cast gives the null a type, so that the overload taking an object is the one chosen.
    sound->PlaySoundFx(static_cast<engine::GameObject*>(nullptr), Clip("Slap"), false);
    EXPECT_EQ(w.audio.PlayedLog().size(), before);
}

TEST_F(KorvaSoundTest, PlayingOnAnObjectGivesItAFully3DSource) {
    Make();
    engine::GameObject* a = w.world.CreateObject("a");
    engine::GameObject* b = w.world.CreateObject("b");
    // The two overloads give a new source a different reach: with a clip the maxDistance is 15,
    // with a clip's name it is 10.
    sound->PlaySoundFx(a, Clip("Slap"), false);
    sound->PlaySoundFx(b, "Slap", false);
    AudioSource* sa = a->GetComponent<AudioSource>();
    AudioSource* sb = b->GetComponent<AudioSource>();
    ASSERT_TRUE(sa && sb);
    EXPECT_FLOAT_EQ(sa->spatialBlend, 1.0f);
    EXPECT_FLOAT_EQ(sa->minDistance, 1.0f);
    EXPECT_FLOAT_EQ(sa->maxDistance, 15.0f);
    EXPECT_FLOAT_EQ(sb->maxDistance, 10.0f);
    EXPECT_TRUE(sa->isPlaying());

    sound->StopAllSoundFx(a);
    EXPECT_FALSE(sa->isPlaying());
    sound->PlaySoundFx(b, "Slap", false);
    EXPECT_EQ(b->GetComponents<AudioSource>().size(), 1u) << "an existing source is reused";
}

TEST_F(KorvaSoundTest, VideoSourcesFollowTheirKeysAndGoneSourcesAreForgotten) {
    Make();
    AudioSource* v1 = w.world.CreateObject("v1")->AddComponent<AudioSource>();
    AudioSource* v2 = w.world.CreateObject("v2")->AddComponent<AudioSource>();
    sound->RegisterVideoSound("one", v1);
    sound->RegisterVideoSound("two", v2);
    sound->RegisterVideoSound("one", v2); // a known key keeps its source
    sound->RegisterVideoSound("", v2);
    sound->RegisterVideoSound("none", nullptr);
    // Five calls leave two entries: the repeated key, the empty key and the null source add
    // nothing.
    EXPECT_EQ(sound->dic_AudioSource.size(), 2u);

    sound->MuteSoundVideo("one", true);
    EXPECT_TRUE(v1->mute);
    EXPECT_TRUE(sound->GetStatusAudioSource("one"));
    EXPECT_FALSE(sound->GetStatusAudioSource("two"));
    // An unknown or empty key reads as muted, so a true result does not prove that a source
    // exists.
    EXPECT_TRUE(sound->GetStatusAudioSource("unknown"));
    EXPECT_TRUE(sound->GetStatusAudioSource(""));

    // The map still has an entry for this source when it is destroyed. The volume change must pass
    // over it, still reach the live source, and leave the key gone.
    w.world.Destroy(&v2->gameObject());
    w.world.Frame();
    sound->SetVolumeVideo(0.3f);
    EXPECT_FLOAT_EQ(v1->volume(), 0.3f);
    EXPECT_EQ(sound->dic_AudioSource.count("two"), 0u);

    // Works only because the dead entry was dropped, as a known key keeps its source. It also
    // gives the clearing below two entries to remove.
    sound->RegisterVideoSound("two", v1);
    sound->ClearAllSoundOfVideo();
    EXPECT_TRUE(sound->dic_AudioSource.empty());
}

TEST_F(KorvaSoundTest, EffectSourcesRegisterBesideTheDefaultAndPlayOnlyWhenEverythingIsThere) {
    Make();
    AudioSource* steps = w.world.CreateObject("steps")->AddComponent<AudioSource>();
    // Muted beforehand, so that the check after PlaySFX proves that playing lifts the mute.
    steps->mute = true;
    sound->RegisterSFX("steps", steps);
    ASSERT_EQ(sound->dict_AudioSourceSFX.count("default"), 1u);

    sound->PlaySFX("steps", "Slap", 0.7f, true);
    EXPECT_FALSE(steps->mute);
    EXPECT_FLOAT_EQ(steps->volume(), 0.7f);
    EXPECT_TRUE(steps->loop);
    EXPECT_EQ(steps->clipName(), "Slap");

    const std::size_t before = w.audio.PlayedLog().size();
    // An empty key, an unknown key and a missing clip: each alone is enough to stop the start.
    sound->PlaySFX("", "Slap", 1, false);
    sound->PlaySFX("unknown", "Slap", 1, false);
    sound->PlaySFX("steps", "NoSuchClip", 1, false);
    EXPECT_EQ(w.audio.PlayedLog().size(), before);

    // Without a key the call reaches each registered source, the default included; with a key, as
    // below, only that one.
    sound->MuteSFX(true);
    EXPECT_TRUE(steps->mute && fx->mute);
    sound->MuteSFX("default", false);
    EXPECT_FALSE(fx->mute);
    w.world.Destroy(&steps->gameObject());
    w.world.Frame();
    sound->SetVolumeSFX(0.2f);
    EXPECT_FLOAT_EQ(fx->volume(), 0.2f);
    EXPECT_EQ(sound->dict_AudioSourceSFX.count("steps"), 0u);
    // The default entry goes as well, so after this call no key finds a source until one is
    // registered again.
    sound->ClearAllSFX();
    EXPECT_TRUE(sound->dict_AudioSourceSFX.empty());
}
