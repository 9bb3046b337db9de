#pragma once
// The jumper on the glass bridge. Each press of an arrow of the in-game screen leaps one
// row forward (1 s) and, on three-panel levels, one position sideways or straight on:
// Movement(0) towards +x, 1 straight, 2 towards -x. What it lands on decides: a panel
// still tagged "break" shatters and the jumper falls (the level is lost a second later); the
// final row's safe panel, tagged "Final", wins. With the double step every correct jump
// carries on by itself to the next row's safe panel.
#include <any>
#include <optional>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "shell/pop_effect.h"

namespace tenfold {

class glassCntrl;

class glassPlayer final : public engine::Component {
public:
    static constexpr float JUMP_SECONDS = 1.0f;
    static constexpr float RISE_SECONDS = 0.5f;

    engine::Weak<engine::anim::Animator> anim;
    engine::Weak<engine::GameObject> camObj; // the camera rig that travels with the jumper
    engine::Weak<engine::physics::Rigidbody> rb;
    engine::Weak<engine::physics::CapsuleCollider> capsuleCollider; // a trigger while alive
    engine::Weak<engine::GameObject> finalCam;                      // shows the fall
    engine::Weak<engine::GameObject> indicator;
    engine::Weak<engine::audio::AudioSource> audio;     // a panel breaks
    engine::Weak<engine::audio::AudioSource> Jumpaudio; // every jump
    engine::Weak<glassCntrl> GlassCntrl;
    engine::Weak<PopEffect> popEffect;

    int currentGlassBoxIndex = -1; // the row landed on or flown to; -1 on the start platform
    int currentPos = 1;            // 0, 1 or 2, the middle 1
    bool canJump = false;          // a jump is under way: presses are ignored
    bool isDead = false;
    bool gameOver = false;
    bool doubleStep = false;

    void OnReadyGame(const std::any& data);
    void OnBooster(const std::any& data);
    void Movement(int dir);
    void SetActiveButton();
    void MoveToNextRightGlass();
    void EndMovement();
    void DieGlass();
    // True: kinematic without gravity; false: falls under gravity.
    void IsKinematic(bool option);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::physics::Collider& other) override;

private:
    bool ThreePanels() const;
    // The x a jump lands at for `dir`, or none for no sideways move.
    std::optional<float> LandingX(int dir) const;
    // The column of row `row` whose panel lies nearest `x`; -1 without such a row.
    int ColumnAt(int row, float x) const;
    void Leap(float height);
    void StartLandingTimer();
    void Break(engine::GameObject& panel);
    engine::Sequence NextRightGlass();
    engine::Sequence Winning();
    bool winning_ = false;
    std::optional<float> landedZ_; // world z of the final panel touched
};

} // namespace tenfold
