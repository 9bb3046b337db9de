#pragma once
// A thrower of the duel, the player's or the red soldier's. Smash stores where to throw and
// whether it is a hit, and plays the slam; the slam's clip lets go of the paper with the
// event "ReleasePaper". The flying paper is one for both throwers (the manager's
// `paperInSmash`): made from this thrower's paper at the first throw, moved to the hand
// after. Two seconds after the release the ground paper's angle is read and "PaperFlip"
// carries whether it has turned over.
//
// Should the clip never call the release, the thrower lets go by itself a little after the
// clip should have, so a turn is never left hanging.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/visual/particle_system.h"
#include "fighters/audio_entity.h"
#include "fighters/character_animation.h"
#include "framework/object_template.h"

namespace tenfold {

class Paper;
class PaperOnDirt;

class PaperGameEntity final : public engine::Component, public engine::anim::AnimationEventReceiver {
public:
    static constexpr float READ_AFTER = 2.0f;       // seconds from the release to the read
    static constexpr float RELEASE_FALLBACK = 1.5f; // seconds after Smash without a release

    engine::Weak<Paper> paper;       // the paper in the hand
    ObjectTemplateRef paperTemplate; // what the flying copy of it is made from
    engine::Weak<PaperOnDirt> target;
    std::vector<engine::Weak<engine::visual::ParticleSystem>> deadEffects;
    engine::Weak<AudioEntity> audioEntity;
    engine::Weak<engine::visual::ParticleSystem> stunEffect, masterEffect; // may be empty
    float forceWeight = 6.0f;
    engine::Vector3 targetPosition;
    engine::Vector3 targetPosOffset;
    bool hit = false;

    PaperGameEntity();

    void Smash(engine::Vector3 position, engine::Vector3 posOffset, bool isHit);
    void ReleasePaper();
    void PlayDeadEffect();
    void PlayStunEffect();
    void PlayMasterEffect();
    void StopMasterEffect();
    CharacterAnimation* charaterAnimation();

private:
    Paper* FlyingPaper();
    engine::Sequence ReleaseIfTheClipDoesNot();
    engine::Sequence ReadTheFlip();
    engine::Weak<CharacterAnimation> _charaterAnimation;
    engine::SequenceHandle fallback_, read_;
    bool awaitingRelease_ = false;
};

} // namespace tenfold
