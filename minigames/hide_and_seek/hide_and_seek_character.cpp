#include "minigames/hide_and_seek/hide_and_seek_character.h"

#include "boosters/booster_name.h"
#include "engine/nav/navigation_system.h"
#include "engine/scene/world.h"
#include "framework/observer.h"
#include "shell/falling_body.h"
#include "shell/hit_feedback.h"

namespace tenfold {

using engine::Vector3;

HideAndSeekCharacter::HideAndSeekCharacter() : PlayerFighter(PlayerMotionRow(Stages::hideandseek)) {}

void HideAndSeekCharacter::Die() {
    if (isDead) return;
    isDead = true;
    PlaySound(world().random.Range(1, 3) == 1 ? AudioEntityName::PLAYER_DIE_1
                                              : AudioEntityName::PLAYER_DIE_2);
    if (haveBoost) {
        Flash();
        return;
    }
    if (BombGameEntityParticle* p = Particles()) p->PlayBloodPoolEffect();
    if (CharacterAnimation* a = Anim()) {
        a->Stun(false); // a stun cut short by the catch must not play over it
        a->Die();
    }
    HitFeedback::Play(world());
    FallInPlace(gameObject(), transform().forward() * -2.0f);
    Observer::Instance().Notify(ObserverKey::GameOver);
}

void HideAndSeekCharacter::Flash() {
    haveBoost = false;
    if (auto* mover = Mover()) mover->SetEnabled(false);
    engine::World& w = world();
    const Vector3 here = transform().position();
    // Each axis by itself, towards the centre line; a fighter on a line jumps to +.
    const float dx = w.random.Range(minFlashDistance, maxflashDistance);
    const float dz = w.random.Range(minFlashDistance, maxflashDistance);
    const Vector3 aim{here.x > 0 ? here.x - dx : here.x + dx, here.y, here.z > 0 ? here.z - dz : here.z + dz};
    // Nowhere walkable near the aim: the escape is spent where the player stands.
    if (auto hit = w.System<engine::nav::NavigationSystem>().SamplePosition(aim, maxflashDistance))
        transform().SetPosition(hit->position);
    if (BombGameEntityParticle* p = Particles()) p->PlayFlashEffect();
    if (auto* mover = Mover()) mover->SetEnabled(true);
    isDead = false;
}

void HideAndSeekCharacter::SetCharacterPosition(Vector3 position) {
    if (auto* mover = Mover()) mover->SetEnabled(false);
    transform().SetPosition(position);
    if (auto* mover = Mover()) mover->SetEnabled(true);
}

void HideAndSeekCharacter::OnBooster(const std::any& data) {
    const std::optional<BoosterName> booster = BoosterFromPayload(data);
    if (!booster) return;
    if (*booster == BoosterName::SPEED && !speedBoosted_) {
        speedBoosted_ = true; // a second switch-on does not stack
        speed *= 2;
    } else if (*booster == BoosterName::FLASH && !flashBoosted_) {
        flashBoosted_ = true;
        haveBoost = true;
    }
}

} // namespace tenfold
