/*
 * Checks the game's sound player by building a manager into a test world, asking it for sounds by
 * name, and reading the audio system's log of starts and the state of its sources. AudioWorld's
 * constructor binds Prefs to an in-memory store, so a world must exist before a toggle is set or a
 * manager built. Two stored toggles run through the cases, with 0 for on and 1 for off: Save_Sound
 * keeps new effects from starting and mutes the music, Save_Vibrate mutes the effects and skips
 * the click.
 */
#include "audio/audio_manager.h"

#include <gtest/gtest.h>

#include "audio/audio_manager_builder.h"
#include "engine/scene/game_object.h"
#include "shell/settings.h"
#include "tests/audio/audio_fixture.h"

using namespace tenfold;
using engine::audio::AudioSource;

namespace {

struct AudioManagerTest : ::testing::Test {
    AudioWorld w;
    AudioManager* manager = nullptr;

    void Build() {
        manager = BuildAudioManager(w.world);
        w.world.Frame(); // Start applies the toggles
    }
    // Finds the entry by name and uses its number as the index into audioSourceOncePlay. The index
    // is not checked, so call this only for entries the builder numbered; null comes back for a
    // name that is not in the table.
    AudioSource* SourceOf(std::string_view name) {
        for (auto& s : manager->sounds)
            if (s.name == name) return manager->audioSourceOncePlay[static_cast<std::size_t>(s.number)].Get();
        return nullptr;
    }
};

} // namespace

TEST_F(AudioManagerTest, TheTableHoldsEveryGameSoundNumberedAtCreationAndSoundsPlayByName) {
    manager = BuildAudioManager(w.world);
    ASSERT_EQ(AudioManager::ins.Get(), manager);
    EXPECT_EQ(SoundPlayer::Get(), manager);
    // A number must equal its entry's own index, because the number picks the source: if entry 3
    // carried 4, it would play through its neighbour's source.
    for (std::size_t i = 0; i < manager->sounds.size(); ++i) {
        EXPECT_EQ(manager->sounds[i].number, static_cast<int>(i));
        EXPECT_NE(manager->sounds[i].clip, nullptr) << manager->sounds[i].name;
    }
    EXPECT_EQ(manager->sounds.size(), SoundTableNames().size());

    // Before the first frame a request already finds its source.
    manager->PlayOther("GunShoot");
    const auto* shot = w.LastPlay("GunShoot");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->source, "GunShoot");
    EXPECT_FALSE(shot->muted);
    EXPECT_FALSE(shot->loop);

    manager->PlayOther("SoundMap1");
    EXPECT_TRUE(w.LastPlay("SoundMap1")->loop);
    manager->PlayOther("gunshoot"); // names are case-sensitive
    manager->PlayOther("NoSuchSound");
    // Two starts in all, GunShoot and SoundMap1; the lower-case name and the unknown one leave no
    // record.
    EXPECT_EQ(w.audio.PlayedLog().size(), 2u);
    EXPECT_FALSE(engine::Log::RecentContains("NoSuchSound")) << "unknown names are ignored silently";
}

TEST_F(AudioManagerTest, TheTwoTogglesSilenceTheRightPlayers) {
    struct Case {
        int saveSound, saveVibrate;
        bool shotStarts, shotMuted, clickPlays, musicMuted;
    };
    // Each row holds the two stored values and then what must follow. In {1, 0, ...} the shot
    // never starts, so its shotMuted is not looked at, the click still plays, and the music is
    // muted.
    const Case cases[] = {
        {0, 0, true, false, true, false},
        {1, 0, false, false, true, true},
        {0, 1, true, true, false, false},
        {1, 1, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "Save_Sound " << c.saveSound << ", Save_Vibrate " << c.saveVibrate);
        // A new world per row gives an empty log and store. Its constructor takes Prefs over from
        // the fixture's store, and its destructor leaves Prefs unbound, so nothing after the loop
        // may rely on stored settings.
        AudioWorld fresh;
        // Both values must be stored before the frame below, since Start is where they reach the
        // sources.
        Prefs::SetSAVESOUND(c.saveSound);
        Prefs::SetSAVEVIBRATE(c.saveVibrate);
        AudioManager* m = BuildAudioManager(fresh.world);
        fresh.world.Frame();

        m->PlayOther("GunShoot");
        m->Click();
        m->PlayBackGround();
        const auto* shot = fresh.LastPlay("GunShoot");
        EXPECT_EQ(shot != nullptr, c.shotStarts);
        if (shot) {
            EXPECT_EQ(shot->muted, c.shotMuted);
        }
        EXPECT_EQ(fresh.Plays("Click"), c.clickPlays ? 1 : 0);
        const auto* music = fresh.LastPlay("BG_Home");
        // Muted music is still started and logged, so a record is required in each row and only
        // its muted flag differs.
        ASSERT_NE(music, nullptr);
        EXPECT_EQ(music->muted, c.musicMuted);
        // The win and lose beds have not been started here, yet they must already carry the mute,
        // so that they obey the setting when their turn comes.
        for (auto* bed : {m->sourceBackGroundWin.Get(), m->sourceBackGroundLose.Get()})
            EXPECT_EQ(bed->mute, c.musicMuted);
        EXPECT_FALSE(m->sourceClick->mute) << "the click is skipped, never muted";
    }
}

TEST_F(AudioManagerTest, WithSoundOffNothingNewStartsButAPlayingShotCanStillBeStopped) {
    Build();
    manager->PlayOther("GunShoot");
    ASSERT_TRUE(SourceOf("GunShoot")->isPlaying());

    Prefs::SetSAVESOUND(1);
    // The two halves of a toggle are done by hand here: the stored value and the call that mutes
    // the music.
    manager->MuteSound(true);
    // Drops the first shot's record, so the count below covers only the request made with sound
    // off.
    w.audio.ClearPlayedLog();
    manager->PlayOther("GunShoot");
    EXPECT_EQ(w.Plays("GunShoot"), 0);
    EXPECT_TRUE(SourceOf("GunShoot")->isPlaying()) << "a shot already playing goes on";

    // Stopping must not depend on the toggle, or a sound started earlier could not be ended once
    // sound is off.
    manager->StopOther("GunShoot");
    EXPECT_FALSE(SourceOf("GunShoot")->isPlaying());
}

TEST_F(AudioManagerTest, ToggledAtRunTimeTheSettingsMuteTheMusicOrTheEffectsOnly) {
    Build();
    manager->PlayBackGround();
    manager->PlayOther("Running");

    manager->MuteSFX(true);
    EXPECT_TRUE(SourceOf("Running")->mute);
    EXPECT_FALSE(manager->sourceBackGround->mute);

    // The effects are unmuted before the music is muted, so that an unmuted Running afterwards
    // proves MuteSound leaves the effects alone.
    manager->MuteSFX(false);
    manager->MuteSound(true);
    EXPECT_FALSE(SourceOf("Running")->mute);
    EXPECT_TRUE(manager->sourceBackGround->mute);
    EXPECT_TRUE(manager->sourceBackGround->isPlaying()) << "muted music plays on";
}

TEST_F(AudioManagerTest, TheHomeBedKeepsPlayingWhileTheWinAndLoseBedsRestart) {
    Build();
    manager->PlayBackGround();
    w.world.Step(0.5);
    // A restart would put the time back to 0 and log a second start; the home bed stays at 0.5 s
    // with one start.
    manager->PlayBackGround();
    EXPECT_EQ(w.Plays("BG_Home"), 1);
    EXPECT_NEAR(manager->sourceBackGround->time(), 0.5, 1e-6);

    manager->PlayWinBG();
    w.world.Step(0.5);
    // The win bed takes the opposite course: the second request logs a second start, and its time
    // is 0 again instead of 0.5.
    manager->PlayWinBG();
    EXPECT_EQ(w.Plays("BG_Win"), 2);
    EXPECT_NEAR(manager->sourceBackGroundWin->time(), 0.0, 1e-6);

    manager->StopBackGround();
    manager->StopWinBackGround();
    // The lose bed is started first so that the stop after it has something to end.
    manager->PlayLoseBG();
    manager->StopLoseBackGround();
    EXPECT_FALSE(manager->sourceBackGround->isPlaying());
    EXPECT_FALSE(manager->sourceBackGroundWin->isPlaying());
    EXPECT_FALSE(manager->sourceBackGroundLose->isPlaying());
}

TEST_F(AudioManagerTest, LoopsSurviveSceneLoadsUntilStopAllSoundWhichLeavesTheMusic) {
    w.world.scenes.Register("First", 1, [this](engine::Scene&) { manager = BuildAudioManager(w.world); });
    // This scene builds nothing, so a manager found after the load can only be the one from the
    // first scene.
    w.world.scenes.Register("Second", 2, [](engine::Scene&) {});
    w.world.scenes.LoadScene(1);
    w.world.Frame();
    manager->PlayOther("Running");
    manager->PlayBackGround();

    w.world.scenes.LoadScene(2);
    w.world.Frames(2);
    // Asserted before SourceOf is called, because that follows the raw manager pointer, which
    // would dangle if the load had destroyed the object.
    ASSERT_TRUE(AudioManager::ins);
    EXPECT_TRUE(SourceOf("Running")->isPlaying());

    manager->StopAllSound();
    EXPECT_FALSE(SourceOf("Running")->isPlaying());
    EXPECT_TRUE(manager->sourceBackGround->isPlaying());
}

TEST_F(AudioManagerTest, ASecondScenesManagerIsDestroyedAndTheFirstTableServes) {
    AudioManager* second = nullptr;
    w.world.scenes.Register("First", 1, [this](engine::Scene&) { manager = BuildAudioManager(w.world); });
    w.world.scenes.Register("Second", 2, [&](engine::Scene&) {
        second = BuildAudioManager(w.world);
        second->sounds.resize(1); // a smaller table, which must not take over
    });
    w.world.scenes.LoadScene(1);
    w.world.Frame();
    w.world.scenes.LoadScene(2);
    w.world.Frames(2);

    EXPECT_EQ(AudioManager::ins.Get(), manager);
    EXPECT_EQ(SoundPlayer::Get(), manager);
    // A count of one shows that the second manager was really destroyed and not just passed over,
    // so the pointer in second must not be followed from here on.
    EXPECT_EQ(w.world.FindObjectsOfType<AudioManager>(true).size(), 1u);
    manager->PlayOther("Slap");
    EXPECT_EQ(w.Plays("Slap"), 1);
}

TEST_F(AudioManagerTest, AnEntryWithoutASourceOrAClipIsSkippedWithAWarning) {
    Build();
    manager->sounds.push_back(Sound("Orphan", nullptr, false));
    // A number with no source behind it: both playing and stopping must cope with an index outside
    // the list.
    manager->sounds.back().number = 999;
    manager->PlayOther("Orphan");
    manager->StopOther("Orphan");
    EXPECT_TRUE(engine::Log::RecentContains("no audio source for sound Orphan"));

    // Here the number is still good but the source behind it is destroyed, so a range check alone
    // would not be enough. The frame lets the destruction take effect before the next request.
    w.world.Destroy(&SourceOf("Slap")->gameObject());
    w.world.Frame();
    manager->PlayOther("Slap");
    EXPECT_EQ(w.Plays("Slap"), 0);
    EXPECT_TRUE(engine::Log::RecentContains("no audio source for sound Slap"));

    manager->sounds.front().clip = nullptr;
    manager->PlayOther(manager->sounds.front().name);
    EXPECT_TRUE(engine::Log::RecentContains("has no clip"));
    manager->StopAllSound(); // a dead source in the list is passed over
}

TEST_F(AudioManagerTest, CreateSoundBuildsOneEntryPerClipNamedAfterIt) {
    Build();
    // Three slots with an empty one in the middle give two entries. Swoosh sits in slot 2 but gets
    // number 1, so numbers count the entries made and not the slots, and the table built earlier
    // is replaced, not added to.
    manager->audioClips = {w.audio.clips.Get("Slap"), nullptr, w.audio.clips.Get("Swoosh")};
    manager->CreateSound();
    ASSERT_EQ(manager->sounds.size(), 2u);
    EXPECT_EQ(manager->sounds[1].name, "Swoosh");
    EXPECT_EQ(manager->sounds[1].number, 1);
    EXPECT_FLOAT_EQ(manager->sounds[1].volume, 1.0f);
    EXPECT_FLOAT_EQ(manager->sounds[1].pitch, 1.0f);
}

TEST_F(AudioManagerTest, TheSettingsTogglesReachTheSoundPlayerAndAreObeyedNextLaunch) {
    Build();
    auto* settings = w.world.CreateObject("Settings")->AddComponent<Settings>();
    manager->PlayBackGround();
    // Goes through the settings component instead of calling the manager, so both effects of one
    // tap are checked: the stored value turns from 0 to 1, and the bed already playing falls
    // silent.
    settings->SaveSound();
    EXPECT_EQ(Prefs::SAVESOUND(), 1);
    EXPECT_TRUE(manager->sourceBackGround->mute);
    settings->SaveVibrate();
    EXPECT_TRUE(SourceOf("Slap")->mute);
    EXPECT_FALSE(manager->sourceClick->mute);

    // A later run starts with both toggles applied.
    w.world.Destroy(&manager->gameObject());
    w.world.Frame();
    // Must hold before Build runs again: while a manager is still registered, a new one would be
    // destroyed as the second. The store belongs to the fixture, so both toggles stay at 1 for the
    // new manager.
    ASSERT_FALSE(AudioManager::ins);
    Build();
    EXPECT_TRUE(manager->sourceBackGroundWin->mute);
    EXPECT_TRUE(SourceOf("Slap")->mute);
    w.audio.ClearPlayedLog();
    manager->PlayOther("Slap");
    manager->Click();
    EXPECT_TRUE(w.audio.PlayedLog().empty());
}

TEST_F(AudioManagerTest, EachStartAndStopWritesOneSoundLineAndMutedSoundsSaySo) {
    Build();
    engine::Log::ClearRecent();
    manager->PlayOther("SoundMap1");
    manager->PlayOther("SoundMap1"); // a bed asked for again while it plays
    manager->PlayOther("GunShoot");
    manager->StopOther("SoundMap1");
    manager->StopOther("SoundMap1"); // stopped already
    manager->StopOther("Running");   // never started
    manager->PlayBackGround();
    manager->Click();
    // Cuts each line down to its message by dropping everything through the first " I ", which is
    // three characters long. The whole list is compared, so an extra line or a changed order fails
    // too.
    auto recent = [] {
        const auto& lines = engine::Log::Recent();
        std::vector<std::string> messages;
        for (const std::string& line : lines) messages.push_back(line.substr(line.find(" I ") + 3));
        return messages;
    };
    // Eight calls give five lines: the repeated loop request, the second stop and the stop of a
    // sound never started write nothing.
    EXPECT_EQ(recent(), (std::vector<std::string>{"sound: loop SoundMap1", "sound: play GunShoot",
                                                  "sound: stop SoundMap1", "sound: loop BG_Home",
                                                  "sound: play Click"}));

    engine::Log::ClearRecent();
    Prefs::SetSAVESOUND(1);
    Prefs::SetSAVEVIBRATE(1);
    manager->MuteSound(true);
    manager->PlayOther("GunShoot");
    manager->Click();
    manager->PlayWinBG();
    // A request is logged as muted even when nothing starts, as with the skipped click, so the log
    // still shows what the game asked for.
    EXPECT_EQ(recent(), (std::vector<std::string>{"sound: muted GunShoot", "sound: muted Click",
                                                  "sound: muted BG_Win"}));
}
