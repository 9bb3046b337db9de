/*
 * Starts a slide along the pad's forward when a runner touches it, with a sound, and ends the
 * slide when the runner leaves.
 */
#include "minigames/red_light_green_light/slide_pad.h"

#include "minigames/red_light_green_light/enemies.h"
#include "minigames/red_light_green_light/player.h"
#include "shell/pre_consts.h"
#include "shell/sound_player.h"

namespace tenfold {

static void Bound() {
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->PlayOther(PreConsts::SOUND_BOUND);
}

void SlidePad::DoOnTriggerPlayer() {
    Bound();
    if (tenfold::player* runner = player.Get()) runner->Slide(transform().forward(), slideSpeed);
}

void SlidePad::DoOnTriggerEnemy(enemies& bot) {
    Bound();
    bot.Slide(transform().forward(), slideSpeed);
}

void SlidePad::DoOnTriggerExitPlayer() {
    // The player's slide ends by clearing its flag directly, while a bot is told through
    // StopSlide.
    if (tenfold::player* runner = player.Get()) runner->beingSlided = false;
}

void SlidePad::DoOnTriggerExitEnemy(enemies& bot) {
    bot.StopSlide();
}

} // namespace tenfold
