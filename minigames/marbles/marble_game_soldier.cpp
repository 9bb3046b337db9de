/*
 * Plays the guard's two endings, losing his post or firing the shot, and skips whichever of the
 * sound player, animator or effects is not there.
 */
#include "minigames/marbles/marble_game_soldier.h"

#include "minigames/marbles/marble_names.h"
#include "shell/pre_consts.h"
#include "shell/sound_player.h"

namespace tenfold {

void MarbleGameSoldier::Defeat() {
    if (auto* a = animator.Get()) a->Play(marbles::STATE_DEFEAT);
}

void MarbleGameSoldier::PlayShootEffect() {
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->PlayOther(PreConsts::SOUND_GUNSHOOT);
    if (auto* a = animator.Get()) a->Play(marbles::STATE_FIRE);
    if (auto* e = effect1.Get()) e->Play();
    if (auto* e = effect2.Get()) e->Play();
}

} // namespace tenfold
