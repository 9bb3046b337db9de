#pragma once
// A sound player that plays nothing; test doubles override only what they record.
#include "shell/sound_player.h"

namespace tenfold {

class SilentSoundPlayer : public SoundPlayer {
public:
    void Click() override {}
    void PlayOther(std::string_view) override {}
    void StopOther(std::string_view) override {}
    void StopAllSound() override {}
    void PlayBackGround() override {}
    void StopBackGround() override {}
    void PlayWinBG() override {}
    void StopWinBackGround() override {}
    void PlayLoseBG() override {}
    void StopLoseBackGround() override {}
    void MuteSound(bool) override {}
    void MuteSFX(bool) override {}

protected:
    void Awake() override { current = this; }
};

} // namespace tenfold
