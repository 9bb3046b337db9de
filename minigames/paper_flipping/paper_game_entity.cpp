/*
 * Carries one throw from the order to its result. Smash stores the aim and starts the slam,
 * ReleasePaper launches the shared flying paper, and ReadTheFlip later reports the ground paper's
 * angle to the observers. The clip's event and a timer both lead to ReleasePaper, and
 * awaitingRelease_ lets just the first of them through. The flying paper is kept in the manager,
 * so without a manager nothing is launched.
 */
#include "minigames/paper_flipping/paper_game_entity.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "fighters/audio_entity_name.h"
#include "framework/observer.h"
#include "minigames/paper_flipping/paper.h"
#include "minigames/paper_flipping/paper_game_manager.h"
#include "minigames/paper_flipping/paper_names.h"
#include "minigames/paper_flipping/paper_on_dirt.h"
#include "minigames/paper_flipping/paper_rules.h"
#include "shell/pre_consts.h"
#include "shell/sound_player.h"

namespace tenfold {

using engine::Vector3;

PaperGameEntity::PaperGameEntity() {
    // The release comes from the slam's clip, while the dead effect is sent by the closing
    // timeline to the loser.
    RegisterAnimationEvent(paper::EVENT_RELEASE_PAPER, [this] { ReleasePaper(); });
    RegisterAnimationEvent(paper::SIGNAL_DEAD_EFFECT, [this] { PlayDeadEffect(); });
}

// Looked up on first use and again whenever the weak reference is empty. The result may be null,
// so callers check it.
CharacterAnimation* PaperGameEntity::charaterAnimation() {
    if (!_charaterAnimation) _charaterAnimation = GetComponent<CharacterAnimation>();
    return _charaterAnimation.Get();
}

// Only records the throw and starts the slam; the paper leaves later, in ReleasePaper, which reads
// the three fields stored here.
void PaperGameEntity::Smash(Vector3 position, Vector3 posOffset, bool isHit) {
    targetPosition = position;
    targetPosOffset = posOffset;
    hit = isHit;
    // A fresh paper is in the hand for every throw.
    if (Paper* inHand = paper.Get()) inHand->gameObject().SetActive(true);
    if (CharacterAnimation* animation = charaterAnimation()) animation->Smash(true);
    awaitingRelease_ = true;
    // A timer left from the previous throw would otherwise release this one too early.
    StopSequence(fallback_);
    fallback_ = StartSequence(ReleaseIfTheClipDoesNot());
}

engine::Sequence PaperGameEntity::ReleaseIfTheClipDoesNot() {
    co_await engine::WaitForSeconds(RELEASE_FALLBACK);
    if (!awaitingRelease_) co_return;
    engine::Log::Warning("PaperGameEntity on " + gameObject().name() +
                         ": the slam never released the paper; releasing it now");
    // The clip did not reach its release, so the slam is ended by hand before the paper goes.
    if (CharacterAnimation* animation = charaterAnimation()) animation->OnEndSmash();
    ReleasePaper();
}

// Returns the one flying paper, placed at the hand and ready to launch, or null when the manager,
// the hand's paper or the template is missing. The copy is made once and then reused by both
// throwers through paperInSmash.
Paper* PaperGameEntity::FlyingPaper() {
    PaperGameManager* manager = PaperGameManager::Existing();
    Paper* inHand = paper.Get();
    if (!manager || !inHand) return nullptr;
    const engine::Transform& hand = inHand->transform();
    if (Paper* flying = manager->paperInSmash.Get()) {
        flying->transform().SetPosition(hand.position());
        flying->transform().SetRotation(hand.rotation());
        flying->gameObject().SetActive(true);
        return flying;
    }
    if (!paperTemplate) {
        engine::Log::Warning("PaperGameEntity on " + gameObject().name() +
                             ": no paper to copy for the throw");
        return nullptr;
    }
    engine::GameObject* parent = hand.parent() ? &hand.parent()->gameObject() : nullptr;
    engine::GameObject* copy =
        world().Instantiate(paperTemplate->build, "PaperInSmash", hand.position(), hand.rotation(), parent);
    Paper* flying = copy->GetComponent<Paper>();
    if (!flying) return nullptr;
    flying->paperOnDirt = target;
    manager->paperInSmash = flying;
    return flying;
}

// Hides the hand's paper and sends the flying one towards the stored aim. The hit, the hit point
// and the cleared collision flag are set before Launch, so the flight starts without values from
// the last throw.
void PaperGameEntity::ReleasePaper() {
    if (!awaitingRelease_) return; // a second release of one slam throws nothing
    awaitingRelease_ = false;
    StopSequence(fallback_);
    Paper* flying = FlyingPaper();
    if (!flying) return;
    const Vector3 aim = targetPosition + targetPosOffset;
    flying->hit = hit;
    flying->hitPoint = aim;
    flying->isCollide = false;
    // A new copy is made under the hand's parent and would follow the arm if it were not detached.
    flying->transform().SetParent(nullptr, true);
    if (Paper* inHand = paper.Get()) inHand->gameObject().SetActive(false);
    Vector3 direction = aim - flying->transform().position();
    // Normalising makes the launch independent of distance: with forceWeight 6, an aim 2 m away
    // and one 3 m away both give a vector of length 6. An aim at the hand itself gives zero
    // instead of a division by almost nothing.
    direction = direction.Magnitude() < 1e-5f ? Vector3::Zero() : direction.Normalized();
    flying->Launch(direction * forceWeight);
    StopSequence(read_);
    read_ = StartSequence(ReadTheFlip());
}

engine::Sequence PaperGameEntity::ReadTheFlip() {
    co_await engine::WaitForSeconds(READ_AFTER);
    const PaperOnDirt* ground = target.Get();
    // The angle is taken before Notify, because the manager answers the notice by putting the
    // ground paper back in its starting pose.
    const float angle = ground ? ground->AngleX() : 0.0f;
    if (PaperGameManager* manager = PaperGameManager::Existing())
        if (Paper* flying = manager->paperInSmash.Get()) flying->Stop();
    Observer::Instance().Notify(ObserverKey::PaperFlip, paper::IsTurnedOver(angle));
}

void PaperGameEntity::PlayDeadEffect() {
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->PlayOther(PreConsts::SOUND_SLAP);
    for (auto& effect : deadEffects)
        if (auto* particles = effect.Get()) particles->Play();
    if (CharacterAnimation* animation = charaterAnimation()) animation->Die();
    if (AudioEntity* sounds = audioEntity.Get())
        sounds->PlaySound(world().random.Range(0, 2) == 0 ? AudioEntityName::PLAYER_DIE_1
                                                          : AudioEntityName::PLAYER_DIE_2);
}

void PaperGameEntity::PlayStunEffect() {
    if (auto* effect = stunEffect.Get()) effect->Play();
}

void PaperGameEntity::PlayMasterEffect() {
    if (auto* effect = masterEffect.Get()) effect->Play();
}

void PaperGameEntity::StopMasterEffect() {
    if (auto* effect = masterEffect.Get()) effect->Stop();
}

} // namespace tenfold
