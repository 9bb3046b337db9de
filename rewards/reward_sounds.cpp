/*
 * Each function looks up the SoundPlayer anew on every call and forwards to it, so callers hold no
 * pointer to it and need no check of their own.
 */
#include "rewards/reward_sounds.h"

#include "shell/sound_player.h"

namespace tenfold {

void Click() {
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->Click();
}

void PlaySound(std::string_view name) {
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->PlayOther(name);
}

void StopSound(std::string_view name) {
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->StopOther(name);
}

void PlayBackGround() {
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->PlayBackGround();
}

void StopBackGround() {
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->StopBackGround();
}

} // namespace tenfold
