#pragma once
// The guard at the candy table, who runs the whole minigame. The box slides in and opens on
// the shape the candy level counter picks; "ReadyGame" brings the carving camera, and 4 s
// later the countdown. While play is on, a held pointer carves: whatever fragment ("extra")
// the ray from the main camera meets breaks off and falls; the shape itself ("inside")
// cracks the candy and the guard shoots. Every fragment off before the countdown ends wins.
// "Booster" brings LICK (fragments soften, and a touch breaks every one within 0.2) and
// EXTRATIME (a minute more).
#include <any>
#include <array>
#include <memory>

#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "engine/visual/camera_brain.h"
#include "engine/visual/material.h"
#include "engine/visual/particle_system.h"
#include "minigames/candy_carving/candy_player.h"
#include "shell/pop_effect.h"

namespace tenfold {

class candySoilder final : public engine::Component {
public:
    engine::Weak<engine::anim::Animator> anim;
    engine::Weak<engine::GameObject> gunEffect1;
    engine::Weak<engine::GameObject> gunEffect2;
    engine::Weak<engine::visual::CameraBrain> cameraDriver;
    engine::Weak<engine::GameObject> playCam;
    engine::Weak<engine::GameObject> finalCam;
    engine::Weak<engine::GameObject> boxObj; // child 0 the body, child 1 the lid
    engine::Weak<engine::GameObject> posBox;
    engine::Weak<engine::GameObject> objTime;
    engine::Weak<engine::GameObject> objectsParent; // one child per shape; its child 1 the fragments
    engine::Weak<PopEffect> popEffect;
    engine::Weak<engine::ui::Text> timerText;
    std::shared_ptr<engine::visual::Material> lickedMaterial;
    engine::Weak<engine::visual::ParticleSystem> lickEffect;

    int timer = 30;
    engine::Weak<engine::GameObject> piece;
    int piecesCount = 0;
    bool startGame = false;
    bool beLicked = false;
    bool completeLick = false;

    static constexpr std::array<int, 6> FIRST_TIMES = {40, 35, 30, 30, 30, 30};
    static constexpr std::array<int, 6> SECOND_TIMES = {20, 25, 30, 30, 30, 30};
    static constexpr float LICK_RADIUS = 0.3f;
    static constexpr float LICKED_BREAK_RADIUS = 0.2f;

    void StartGame(const std::any& data); // "ReadyGame"
    void OnBooster(const std::any& data); // "Booster"
    void Lick();
    void CandyDie(float time);
    void Shoot();
    void CountDownTime();
    void CandyWin();
    void Die();
    void ParticleSystemBlood();

    int shapeIndex() const { return shape_; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Init();
    void MoveBox();
    engine::Sequence StartAfterOpening();
    engine::Sequence LickPass();
    engine::Sequence CountDown();
    engine::Sequence DeathSequence(float time);
    engine::Sequence Shot();
    engine::Sequence WinAfter();
    void Carve();
    void CheckWin();
    void BreakOff(engine::GameObject& fragment);
    void Crack(engine::GameObject& shapePiece);
    void WriteTimer();
    CandyPlayer* Player() const;
    bool licking_ = false;
    bool pressOverUI_ = false;
    int shape_ = 0;
};

} // namespace tenfold
