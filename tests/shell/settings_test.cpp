/*
 * Exercises the sound and effects toggles of the settings panel. A tap must change the stored
 * value, the mark on the button and the state of the sound player together. A stored 1 means muted
 * and 0 means on.
 */
#include <gtest/gtest.h>

#include "shell/settings.h"
#include "shell_fixture.h"

namespace tenfold {
namespace {

TEST(Settings, EachToggleFlipsItsStoredValueItsMarkAndTheSoundPlayer) {
    ShellWorld w;
    RecordingSoundPlayer* sound = w.AddSoundPlayer();
    // Must come before Open, so that the panel already shows the stored mute when it is first
    // looked at.
    Prefs::SetSAVEVIBRATE(1); // effects were muted in an earlier run
    w.Open(1);
    ASSERT_TRUE(w.Tap("HomeUI/ShowSettings"));
    EXPECT_FALSE(w.Visible("HomeUI/settings/Box/SaveSound/imgMuteSound"));
    EXPECT_TRUE(w.Visible("HomeUI/settings/Box/SaveVibrate/imgMuteVibrate"));

    ASSERT_TRUE(w.Tap("HomeUI/settings/Box/SaveSound"));
    EXPECT_EQ(Prefs::SAVESOUND(), 1);
    EXPECT_TRUE(sound->Heard("MuteSound on"));
    EXPECT_TRUE(w.Visible("HomeUI/settings/Box/SaveSound/imgMuteSound"));
    EXPECT_FALSE(w.shell.homeUI->settings->GetComponent<Settings>()->imgSound->enabled());

    ASSERT_TRUE(w.Tap("HomeUI/settings/Box/SaveSound"));
    EXPECT_EQ(Prefs::SAVESOUND(), 0);
    EXPECT_TRUE(sound->Heard("MuteSound off"));
    EXPECT_FALSE(w.Visible("HomeUI/settings/Box/SaveSound/imgMuteSound"));

    ASSERT_TRUE(w.Tap("HomeUI/settings/Box/SaveVibrate"));
    EXPECT_EQ(Prefs::SAVEVIBRATE(), 0);
    EXPECT_TRUE(sound->Heard("MuteSFX off"));
    EXPECT_FALSE(w.Visible("HomeUI/settings/Box/SaveVibrate/imgMuteVibrate"));
}

TEST(Settings, WorkSilentlyWithoutASoundPlayer) {
    ShellWorld w;
    w.Open(1);
    auto* settings = w.shell.homeUI->settings->GetComponent<Settings>();
    // No sound player was added to this world, and each call must still move its stored value from
    // 0 to 1.
    settings->SaveSound();
    settings->SaveVibrate();
    EXPECT_EQ(Prefs::SAVESOUND(), 1);
    EXPECT_EQ(Prefs::SAVEVIBRATE(), 1);
}

} // namespace
} // namespace tenfold
