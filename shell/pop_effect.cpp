/*
 * Fires the four emitters in a fixed order from one shared sequence, the directional pair first.
 * The world version just starts it; the screen version can loop it and keeps the handle, so that a
 * new call or a stop ends the old run.
 */
#include "shell/pop_effect.h"

#include "engine/sequence/sequence.h"
#include "shell/pre_consts.h"
#include "shell/sound_player.h"
#include "shell/visual_hooks.h"

namespace tenfold {

static void Firework() {
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->PlayOther(PreConsts::SOUND_FIRE_WORK);
}

engine::Sequence ConfettiEmitters::Confetti() {
    PlayEmitter(confettiDirectional1);
    Firework();
    co_await engine::WaitForSeconds(0.5f);
    PlayEmitter(confettiDirectional2);
    Firework();
    co_await engine::WaitForSeconds(0.5f);
    PlayEmitter(confettiBlast1);
    Firework();
    co_await engine::WaitForSeconds(0.5f);
    PlayEmitter(confettiBlast2);
    Firework();
}

void PopEffect::PlayPopEffect() {
    StartSequence(Confetti());
}

void PopEffectUI::PlayPopEffect(bool isLoop) {
    StopSequence(running_);
    running_ = StartSequence(Play(isLoop));
}

void PopEffectUI::StopPopEffect() {
    // The sequence ends first, or it could fire another emitter after they were stopped.
    StopSequence(running_);
    for (auto* emitter : {&confettiBlast1, &confettiBlast2, &confettiDirectional1, &confettiDirectional2})
        StopEmitter(*emitter);
}

engine::Sequence PopEffectUI::Play(bool isLoop) {
    do {
        co_await Confetti();
        // The pause follows the last emitter, so a full round takes about 6.5 s.
        if (isLoop) co_await engine::WaitForSeconds(5.0f);
    } while (isLoop);
}

} // namespace tenfold
