#include "shell/settings.h"

#include "shell/prefs.h"
#include "shell/sound_player.h"

namespace tenfold {

// `off` is the stored value: non-zero means silenced.
static void ShowToggle(engine::ui::Image* image, engine::GameObject* mark, bool off) {
    if (mark) mark->SetActive(off);
    if (image) image->SetEnabled(!off);
}

void Settings::OnEnable() {
    // Above whatever the screen gained since it was built (the booster cards and bar, a
    // minigame's panel): its backdrop then takes every touch until the panel closes.
    transform().SetAsLastSibling();
    ShowToggle(imgSound.Get(), imgMuteSound.Get(), Prefs::SAVESOUND() != 0);
    ShowToggle(imgVibrate.Get(), imgMuteVibrate.Get(), Prefs::SAVEVIBRATE() != 0);
}

void Settings::SaveSound() {
    SoundPlayer* sound = SoundPlayer::Get();
    if (sound) sound->Click();
    const bool wasOn = Prefs::SAVESOUND() == 0;
    ShowToggle(imgSound.Get(), imgMuteSound.Get(), wasOn);
    if (sound) sound->MuteSound(wasOn);
    Prefs::SetSAVESOUND(wasOn ? 1 : 0);
}

void Settings::SaveVibrate() {
    SoundPlayer* sound = SoundPlayer::Get();
    if (sound) sound->Click();
    const bool wasOn = Prefs::SAVEVIBRATE() == 0;
    ShowToggle(imgVibrate.Get(), imgMuteVibrate.Get(), wasOn);
    if (sound) sound->MuteSFX(wasOn);
    Prefs::SetSAVEVIBRATE(wasOn ? 1 : 0);
}

void Settings::HideSettings() {
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->Click();
    gameObject().SetActive(false);
}

} // namespace tenfold
