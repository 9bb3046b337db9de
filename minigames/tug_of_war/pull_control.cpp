/*
 * Runs the tug of war by moving one rope object back and forth until a team enters the trigger.
 * After the ready event and an opening delay, startGame lets time and pulls count; each player
 * pull resets time, and the enemy's pull grows with it. Boosters change the two scale factors. The
 * first body tagged as player or enemy to enter sets gameEnd, which stops the clock and both
 * pulls, and starts the fall, the victory animation and the result screen.
 */
#include "minigames/tug_of_war/pull_control.h"

#include <algorithm>

#include "boosters/booster_name.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/world.h"
#include "framework/observer.h"
#include "minigames/tug_of_war/tug_names.h"
#include "shell/gamemanager.h"
#include "shell/lose_ui.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"
#include "shell/sound_player.h"
#include "shell/ui_manager.h"
#include "shell/win_ui.h"

namespace tenfold {

using namespace tug;

static constexpr engine::Color FROZEN{0.0f, 0.5411765f, 1.0f, 1.0f};
static constexpr float OPENING_SECONDS = 4.0f;

float pullControl::PullingSpeed(float base, float offset, int level) {
    // With base 1 and offset 0.1, level 3 gives 1 * (1 - 0.2) = 0.8 before the floor. The floor
    // applies to the product, so a high level can't push the result below it.
    return std::max(base * (1.0f - offset * static_cast<float>(level - 1)), LEVEL_FLOOR);
}

void pullControl::Awake() {
    // Overwrites the base with the scaled value, so a second run would scale it twice.
    levelFactor = PullingSpeed(levelFactor, levelOffsetFactor, Prefs::SAVELEVELTUG());
    Observer::Instance().AddObserver(ObserverKey::Booster, this, &pullControl::OnBooster);
    Observer::Instance().AddObserver(ObserverKey::ReadyGame, this, &pullControl::StartGame);
}

void pullControl::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::Booster, this, &pullControl::OnBooster);
    Observer::Instance().RemoveObserver(ObserverKey::ReadyGame, this, &pullControl::StartGame);
}

void pullControl::StartGame(const std::any&) {
    if (opened_) return; // one opening a scene
    opened_ = true;
    if (auto* wait = camWait.Get()) wait->SetActive(false);
    if (auto* play = camPlay.Get()) play->SetActive(true);
    StartSequence(Opening());
}

engine::Sequence pullControl::Opening() {
    // startGame is still false during this wait, so pulls made in it move nothing.
    co_await engine::WaitForSeconds(OPENING_SECONDS);
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->PlayOther(PreConsts::SOUND_MAP3);
    startGame = true;
    if (UIManager* ui = UIManager::ins.Get()) ui->ShowUI(MenuUI::Pull);
    Trigger(animatorPlayer, TRIGGER_PULL);
    // A freeze used during the opening has already set the factor to 0; the enemy then stays idle.
    Trigger(animatorEnemy, bePulledScaleFactor != 1.0f ? TRIGGER_IDLE : TRIGGER_PULL);
}

void pullControl::OnBooster(const std::any& data) {
    // The pointer form gives null for other or empty data, where the reference form would throw.
    const auto* booster = std::any_cast<BoosterName>(&data);
    if (!booster) return;
    if (*booster == BoosterName::FREEZE) {
        // A factor of 0 turns each enemy pull into a move of 0, whatever time has reached.
        bePulledScaleFactor = 0;
        if (auto* snow = snowEffect.Get()) {
            snow->Play();
            if (auto* sound = snowSound.Get()) sound->Play();
        }
        Trigger(animatorEnemy, TRIGGER_IDLE);
        for (auto& body : skinnedMeshRenderers)
            if (auto* renderer = body.Get()) renderer->material().SetColor(FROZEN);
    } else if (*booster == BoosterName::POWERUP) {
        pullScaleFactor = 2;
        if (auto* buff = buffEffect.Get()) buff->Play();
    }
}

void pullControl::Update() {
    if (startGame && !gameEnd) time += static_cast<float>(world().clock.deltaTime());
}

void pullControl::Move(float distance) {
    if (auto* rope = moveObj.Get())
        rope->transform().SetPosition(rope->transform().position() + transform().forward() * distance);
}

void pullControl::PullBackWithFactor() {
    if (!startGame || gameEnd) return;
    // The enemy's strength starts again from nothing with each player pull.
    time = 0;
    Move(levelFactor * pullScaleFactor * static_cast<float>(world().clock.fixedDeltaTime()));
}

void pullControl::BePulled() {
    if (!startGame || gameEnd) return;
    // Strength is proportional to the time since the player's last pull: after 2 s idle it is
    // twice what it was after 1 s.
    Move(-pullEnemy * time * bePulledScaleFactor * static_cast<float>(world().clock.fixedDeltaTime()));
}

void pullControl::Trigger(const std::vector<engine::Weak<engine::anim::Animator>>& team,
                          const char* trigger) {
    for (auto& member : team)
        if (auto* animator = member.Get()) animator->SetTrigger(trigger);
}

void pullControl::Fall(const std::vector<engine::Weak<engine::physics::Rigidbody>>& team, float impulse) {
    for (auto& member : team) {
        engine::physics::Rigidbody* body = member.Get();
        if (!body) continue;
        body->useGravity = true;
        // Must precede AddForce, since a kinematic body ignores forces.
        body->isKinematic = false;
        body->constraints = engine::physics::RigidbodyConstraints::FreezeRotationY;
        if (auto* box = body->GetComponent<engine::physics::BoxCollider>()) box->isTrigger = false;
        body->AddForce({0, 0, impulse}, engine::physics::ForceMode::Impulse);
        if (auto* cry = body->GetComponent<engine::audio::AudioSource>()) cry->Play();
    }
}

void pullControl::OnTriggerEnter(engine::physics::Collider& other) {
    if (gameEnd) return; // the first team into the gap decides
    const bool playerFell = other.gameObject().CompareTag(PreConsts::TAG_PLAYER);
    if (!playerFell && !other.gameObject().CompareTag(PreConsts::TAG_ENEMY)) return;
    // Set before the fall starts, so later bodies of either team are turned away at the top.
    gameEnd = true;
    if (Gamemanager* manager = Gamemanager::ins.Get()) manager->gameOver = true;
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->StopOther(PreConsts::SOUND_MAP3);
    UIManager* ui = UIManager::ins.Get();
    if (playerFell) {
        Fall(playerRb, -FALL_IMPULSE);
        // A running animator would keep writing its pose over the physics fall.
        for (auto& member : animatorPlayer)
            if (auto* animator = member.Get()) animator->SetEnabled(false);
        Trigger(animatorEnemy, TRIGGER_VICTORY);
        if (LoseUI* lose = ui ? ui->loseUI.Get() : nullptr) lose->Fail(3);
        return;
    }
    Fall(enemyRb, FALL_IMPULSE);
    for (auto& member : animatorEnemy)
        if (auto* animator = member.Get()) animator->SetEnabled(false);
    Trigger(animatorPlayer, TRIGGER_VICTORY);
    if (PopEffect* pop = popEffect.Get()) pop->PlayPopEffect();
    if (WinUI* win = ui ? ui->winUI.Get() : nullptr)
        win->Win(static_cast<float>(PreConsts::WIN_DELAY_TIME[static_cast<int>(Stages::pull)]));
}

} // namespace tenfold
