/*
 * Answers a runner's contact with a bounce sound and a jump. Player and bots share the same
 * direction and height, both chosen from isFront and isBack.
 */
#include "minigames/red_light_green_light/bounce_object.h"

#include "minigames/red_light_green_light/enemies.h"
#include "minigames/red_light_green_light/player.h"
#include "shell/pre_consts.h"
#include "shell/sound_player.h"

namespace tenfold {

using engine::Vector3;

Vector3 BounceObject::BounceDirection() const {
    Vector3 direction;
    if (isBack) direction = Vector3{0, 0.15f, -5}.Normalized() * 2;
    // Assigned last, so the front wins when both are set. The length is 2 either way: forwards
    // gives about (0, 0.89, 1.79).
    if (isFront) direction = Vector3{0, 0.25f, 0.5f}.Normalized() * 2;
    return direction;
}

float BounceObject::BounceHeight() const {
    return isFront ? jumpFrontHeight : isBack ? jumpBackHeight : 0.0f;
}

static void Bound() {
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->PlayOther(PreConsts::SOUND_BOUND);
}

void BounceObject::DoOnTriggerPlayer() {
    Bound();
    if (tenfold::player* runner = player.Get()) runner->Jump(BounceDirection(), BounceHeight());
}

void BounceObject::DoOnTriggerEnemy(enemies& bot) {
    Bound();
    bot.Jump(BounceDirection(), BounceHeight());
}

} // namespace tenfold
