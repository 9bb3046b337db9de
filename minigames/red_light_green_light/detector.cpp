/*
 * Runs the level's countdown and the doll's light cycle side by side. The ReadyGame event leads
 * through StartMap1 to LevelSequence, which starts the bombs and the cycle and then counts the
 * timer down. GreenPhase and RedPhase alternate. In the red one the end of the head's turn
 * switches detection on and starts the shooting of those marked by then. The phases and OnBooster
 * share the durations and freezeCoefficient, so a booster can alter a phase already under way.
 */
#include "minigames/red_light_green_light/detector.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "boosters/booster_name.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "framework/observer.h"
#include "minigames/red_light_green_light/bomb_range.h"
#include "minigames/red_light_green_light/enemies.h"
#include "minigames/red_light_green_light/player.h"
#include "shell/game_play_ui.h"
#include "shell/gamemanager.h"
#include "shell/lose_ui.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"
#include "shell/shell_texts.h"
#include "shell/sound_player.h"
#include "shell/ui_manager.h"

namespace tenfold {

using engine::Vector3;

static constexpr Vector3 FACING_AWAY{0, 180, 0};
static constexpr Vector3 FACING_FIELD{0, 0, 0};
static constexpr float SLOWED = 1.5f;
static constexpr engine::Color COLD_BLUE{0.0f, 0.5411765f, 1.0f, 1.0f};

static void Play(const char* name) {
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->PlayOther(name);
}
static void Stop(const char* name) {
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->StopOther(name);
}

std::string Detector::TimerText(int seconds) {
    return ClockText(seconds);
}

// Guards are the direct children that carry a Soldier, and their order is the order in which they
// shoot.
void Detector::Awake() {
    guards.clear();
    if (auto* parent = guardParent.Get())
        for (engine::Transform* child : parent->transform().children())
            if (auto* guard = child->gameObject().GetComponent<Soldier>()) guards.emplace_back(guard);
    if (!Player) Player = world().FindObjectOfType<player>(true);
    Observer::Instance().AddObserver(ObserverKey::Booster, this, &Detector::OnBooster);
    Observer::Instance().AddObserver(ObserverKey::ReadyGame, this, &Detector::StartMap1);
}

// Mirrors the registrations in Awake. One left behind would call into a destroyed object.
void Detector::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::Booster, this, &Detector::OnBooster);
    Observer::Instance().RemoveObserver(ObserverKey::ReadyGame, this, &Detector::StartMap1);
}

void Detector::Update() {
    if (world().System<engine::input::InputSystem>().GetKeyDown("C")) Play(PreConsts::SOUND_MAP1);
}

int Detector::Level() const {
    return Prefs::SAVELEVELGREENRED();
}

GamePlayUI* Detector::GamePlay() const {
    UIManager* ui = UIManager::ins.Get();
    return ui ? ui->gamePlay.Get() : nullptr;
}

void Detector::StartMap1(const std::any&) {
    // A second opening would run a second countdown and a second light cycle.
    if (started_) return;
    started_ = true;
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->StopBackGround();
    StartSequence(LevelSequence());
}

// Prefers the scene's current runner and falls back to the one the detector holds.
static player* WinningRunner(const engine::Weak<player>& own) {
    if (player* runner = ScenePlayer()) return runner;
    return own.Get();
}

engine::Sequence Detector::LevelSequence() {
    if (UIManager* ui = UIManager::ins.Get()) ui->ShowUI(MenuUI::Green);
    co_await engine::WaitForSeconds(4.0f);
    Play(PreConsts::SOUND_MAP1);
    if (BombRange* bombs = bombRange.Get()) bombs->StartSpawnBomb();
    // Starts the light cycle as a sequence of its own, so it does not hold up the countdown below.
    RotationHead();
    while (timer > 0) {
        co_await engine::WaitForSeconds(1.0f);
        // OnBooster may raise the timer between ticks, and the loop then simply runs longer.
        timer -= 1;
        if (timer == 10) Play(PreConsts::SOUND_ABOUTTOLOSE);
        if (auto* text = timerText.Get()) text->SetText(TimerText(timer));
        const player* runner = WinningRunner(Player);
        // Just the tick that reaches 0 goes on from here, and then not for a runner who has won.
        if (timer != 0 || (runner && runner->winGame)) continue;
        Stop(PreConsts::SOUND_ABOUTTOLOSE);
        Gamemanager* manager = Gamemanager::ins.Get();
        if (manager && manager->gameOver) continue; // shot already: the level is decided
        if (UIManager* ui = UIManager::ins.Get())
            if (LoseUI* lose = ui->loseUI.Get()) lose->Fail(1);
        if (manager) manager->gameOver = true;
    }
}

void Detector::RotationHead() {
    TurnHead(FACING_AWAY, 0.5f, false);
    StartSequence(LightCycle());
}

engine::Sequence Detector::LightCycle() {
    while (true) {
        co_await GreenPhase();
        co_await RedPhase();
    }
}

engine::Sequence Detector::GreenPhase() {
    Play(PreConsts::SOUND_MAP1);
    Play(PreConsts::SOUND_GREEN_LIGHT);
    // With difficultyLevel 0.1 at level 5, each green phase is 0.5 s shorter than the one before,
    // on top of the cut RedPhase makes.
    timeRandomRun -= difficultyLevel * static_cast<float>(Level()); // the cuts add up over the level
    float phaseClock = 0;
    currentTime = 0;
    red_ = false;
    // Detection goes off before the light turns green, so a runner setting off at once is not
    // caught.
    if (auto* volume = boxCheckCollider.Get())
        if (auto* box = volume->GetComponent<engine::physics::BoxCollider>()) box->SetEnabled(false);
    if (GamePlayUI* play = GamePlay()) play->SetTurnLight(false);
    TurnHead(FACING_AWAY, freezeCoefficient, false);
    const float lamps = static_cast<float>(meshLamp.size());
    // Re-read on every pass: slowing the doll down mid-phase lengthens the phase.
    while (phaseClock < timeRandomRun * freezeCoefficient) {
        const float total = timeRandomRun * freezeCoefficient;
        // Time per lamp: 6 s over 3 lamps gives 2 s each, so after 2.2 s the ratio is 1.1 and one
        // lamp is lit.
        timeMid = total / lamps;
        co_await engine::WaitForSeconds(world().clock.deltaTime());
        const float dt = world().clock.deltaTime();
        currentTime += dt;
        LightLamps(currentTime / timeMid);
        phaseClock += dt;
        SetGauge(false, (total - phaseClock) / total);
    }
}

engine::Sequence Detector::RedPhase() {
    // Taken once, so the bots' stop times and the head's turn agree even if a booster arrives
    // during the phase.
    const float f = freezeCoefficient;
    if (GamePlayUI* play = GamePlay()) play->SetTurnLight(true);
    red_ = true;
    LampsRed();
    if (auto* volume = boxCheckCollider.Get())
        volume->SetActive(true); // its collider stays off until the turn ends
    if (Gamemanager* manager = Gamemanager::ins.Get())
        manager->StopAI(f * timeRandomHead * 0.2f, f * timeRandomHead * 1.2f);
    // Uses the turn time before the cut below, which first counts in the next red phase.
    TurnHead(FACING_FIELD, timeRandomHead * f, true);
    // The check comes before the cut, so a run time of 2.1 becomes 1.89 and is cut no further
    // here. The turn time stops shrinking the same way once below 0.3.
    if (timeRandomRun >= 2) timeRandomRun *= 0.9f;
    if (timeRandomHead >= 0.3f) timeRandomHead *= 0.9f;
    Stop(PreConsts::SOUND_MAP1);
    Play(PreConsts::SOUND_RED_LIGHT);
    // Two seconds, however slow the doll.
    float redClock = 2;
    while (redClock >= 0) {
        // The clock starts with the turn, not after it: a turn of 0.5 s leaves about 1.5 s of live
        // detection.
        redClock -= world().clock.deltaTime();
        SetGauge(true, redClock * 0.5f);
        co_await engine::NextFrame();
    }
    if (auto* volume = boxCheckCollider.Get()) {
        volume->SetActive(false);
        // Switched off as well as the volume, or the next red phase would detect as soon as it
        // activates the volume, before the doll has turned.
        if (auto* box = volume->GetComponent<engine::physics::BoxCollider>()) box->SetEnabled(false);
    }
    if (Gamemanager* manager = Gamemanager::ins.Get()) manager->StartAI(world().random.Range(0.2f, 0.5f));
    LightLamps(0);
    co_await engine::WaitForSeconds(0.2f);
}

void Detector::TurnHead(Vector3 localEuler, float seconds, bool toField) {
    engine::GameObject* head = dollHead.Get();
    if (!head) return;
    // One turn at a time: an older turn still running would pull the head back.
    headTween_.Kill();
    engine::tween::KillTweens(head->transform());
    // Set for both directions, so turning away also ends any wait that DetectionStartsIn reports.
    turningToField_ = toField;
    detectionAt_ = world().clock.time() + seconds;
    headTween_ = engine::tween::LocalRotate(head->transform(), localEuler, seconds);
    if (!toField) return;
    headTween_.SetEase(engine::tween::Ease::Linear).OnComplete([this] {
        turningToField_ = false;
        if (auto* volume = boxCheckCollider.Get())
            if (auto* box = volume->GetComponent<engine::physics::BoxCollider>()) box->SetEnabled(true);
        // The completion callback cannot wait, so the delay and the shots run in a sequence of
        // their own.
        StartSequence(ShootAfterTurn());
    });
}

engine::Sequence Detector::ShootAfterTurn() {
    // Runners caught in this half second are already marked when the first shot falls.
    co_await engine::WaitForSeconds(0.5f);
    co_await Shooting();
}

// Gives null for an index past the end, a bot that no longer exists or an entry that is not a bot.
// Callers must allow for it.
static enemies* Caught(std::size_t k) {
    Gamemanager* manager = Gamemanager::ins.Get();
    if (!manager || k >= manager->DummyList.size()) return nullptr;
    return dynamic_cast<enemies*>(manager->DummyList[k].Get());
}

static std::size_t CaughtCount() {
    Gamemanager* manager = Gamemanager::ins.Get();
    return manager ? manager->DummyList.size() : 0;
}

static void Kill(enemies* bot) {
    if (!bot) return;
    bot->Die();
    if (auto* blood = bot->particleBlood2.Get()) blood->Play();
}

static Vector3 Chest(const engine::Component& c) {
    return c.transform().position() + Vector3{0, 1.0f, 0};
}

engine::Sequence Detector::Shooting() {
    std::size_t k = 0; // bots shot so far
    player* runner = WinningRunner(Player);
    // An active alert is how the detection volume reports that the player was caught.
    engine::GameObject* marker = runner ? runner->alert.Get() : nullptr;
    // The list is read afresh at every step: bots caught meanwhile are shot too.
    if (marker && marker->activeSelf()) {
        // The first guard takes the player, then the loop starts with him again for the bots.
        if (Soldier* first = guards.empty() ? nullptr : guards[0].Get()) first->ShootAt(Chest(*runner));
        runner->DeadMethod();
        Play(PreConsts::SOUND_GUNSHOOT);
        for (std::size_t i = 0; i < guards.size() && k < CaughtCount(); ++i) {
            co_await engine::WaitForSeconds(0.15f);
            // The list may have shrunk during the wait.
            if (k >= CaughtCount()) break;
            Play(PreConsts::SOUND_GUNSHOOT);
            enemies* bot = Caught(k);
            if (Soldier* guard = guards[i].Get(); guard && bot) guard->ShootAt(Chest(*bot));
            Kill(bot);
            ++k;
        }
        co_return;
    }
    // Each guard fires at most once here, so 4 guards and 6 caught bots mean 4 shots.
    for (std::size_t i = 0; i < guards.size() && k < CaughtCount(); ++i) {
        Play(PreConsts::SOUND_GUNSHOOT);
        if (Soldier* guard = guards[i].Get(); guard && Caught(k)) guard->ShootAt(Chest(*Caught(k)));
        co_await engine::WaitForSeconds(0.15f);
        // Looked up again, because the bot may be gone after the wait. Here it falls 0.15 s after
        // the shot, while in the branch above it falls at once.
        Kill(Caught(k));
        ++k;
    }
}

void Detector::LightLamps(float lit) {
    // Material 0 is for unlit lamps and 1 for lit ones, so both must exist.
    if (materLamp.size() < 2) return;
    // A phase of no length gives a ratio that is not a number: no lamp is lit.
    const int count = std::isfinite(lit) ? engine::mathf::RoundToInt(lit) : 0;
    for (std::size_t i = 0; i < meshLamp.size(); ++i)
        if (auto* lamp = meshLamp[i].Get())
            lamp->SetSharedMaterial(materLamp[static_cast<int>(i) < count ? 1 : 0]);
}

void Detector::LampsRed() {
    if (materLamp.size() < 3) return;
    for (auto& weak : meshLamp)
        if (auto* lamp = weak.Get()) lamp->SetSharedMaterial(materLamp[2]);
}

void Detector::SetGauge(bool red, float fill) {
    GamePlayUI* play = GamePlay();
    if (!play) return;
    if (auto* image = (red ? play->redLightImageFill : play->greenLightImageFill).Get())
        image->SetFillAmount(fill);
}

void Detector::OnBooster(const std::any& data) {
    const std::optional<BoosterName> booster = BoosterFromPayload(data);
    if (!booster) return;
    if (*booster == BoosterName::EXTRATIME) {
        // The countdown picks this up at its next tick.
        timer += 60;
    } else if (*booster == BoosterName::SLOWDOWN) {
        // Set, not multiplied, so a second slowdown does not slow the doll further.
        freezeCoefficient = SLOWED;
        if (auto* body = meshRenderer.Get())
            body->material().SetColor(engine::visual::Material::BASE_COLOR, COLD_BLUE);
        // Before the first green phase its cut has not been taken yet.
        const float base =
            timeMid != 0 ? timeRandomRun : timeRandomRun - difficultyLevel * static_cast<float>(Level());
        // Spreads the lamps over the longer phase at once: 4 s over 4 lamps goes from 1 s to 1.5 s
        // each, so after 3 s two lamps are lit instead of three.
        timeMid = base * SLOWED / static_cast<float>(meshLamp.size());
        // During red the lamps keep their red material.
        if (!red_) LightLamps(currentTime / timeMid);
    }
}

// Zero means either that no turn to the field is running or that it is due to end now.
// DetectionLive tells whether detection is on.
double Detector::DetectionStartsIn() const {
    if (!turningToField_) return 0;
    const double left = detectionAt_ - world().clock.time();
    return left > 0 ? left : 0;
}

bool Detector::DetectionLive() const {
    const engine::GameObject* volume = boxCheckCollider.Get();
    if (!volume || !volume->activeInHierarchy()) return false;
    const auto* box = volume->GetComponent<engine::physics::BoxCollider>();
    // Both conditions matter: RedPhase activates the volume when the turn begins, but its collider
    // is enabled when the turn ends.
    return box && box->enabled();
}

} // namespace tenfold
