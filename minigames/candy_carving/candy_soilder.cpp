/*
 * Runs the candy level from the box sliding in to the win or loss. Awake picks the shape and its
 * time; the ReadyGame message starts the opening wait, after which LickPass starts the countdown.
 * From then on Update carves under the finger and checks for a win while the countdown runs beside
 * it as a sequence. The manager's gameOver flag ties these together: whichever ending comes first
 * sets it, and the others then stop. Delayed steps are sequences that look their objects up again
 * after waiting.
 */
#include "minigames/candy_carving/candy_soilder.h"

#include <vector>

#include "boosters/booster_name.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/event_system.h"
#include "engine/visual/camera.h"
#include "engine/visual/renderer.h"
#include "framework/observer.h"
#include "minigames/candy_carving/candy_names.h"
#include "shell/gamemanager.h"
#include "shell/lose_ui.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"
#include "shell/shell_texts.h"
#include "shell/sound_player.h"
#include "shell/ui_manager.h"
#include "shell/win_ui.h"

namespace tenfold {

using namespace candy;

static constexpr float OPENING_SECONDS = 4.0f;
static constexpr float LICK_STEP_SECONDS = 0.05f;
static constexpr float LICK_EFFECT_MIN_OFFSET = 0.05f;
static constexpr float LID_SET_BACK = 4.5f;

static Gamemanager* Manager() {
    return Gamemanager::ins.Get();
}
// With no manager the game counts as still running.
static bool GameOver() {
    const Gamemanager* m = Manager();
    return m && m->gameOver;
}
static void SetGameOver() {
    if (Gamemanager* m = Manager()) m->gameOver = true;
}
// The preference is inverted: 0 means sound is on.
static bool SoundOn() {
    return Prefs::SAVESOUND() == 0;
}
static void PlaySource(engine::GameObject& piece) {
    if (!SoundOn()) return;
    if (auto* source = piece.GetComponent<engine::audio::AudioSource>()) source->Play();
}

// Init has to come first: MoveBox captures the shape it chose, and WriteTimer shows the time it
// set.
void candySoilder::Awake() {
    Init();
    MoveBox();
    if (auto* a = anim.Get()) a->SetFloat(PARAM_BLEND, 1);
    WriteTimer();
    Observer::Instance().AddObserver(ObserverKey::Booster, this, &candySoilder::OnBooster);
    Observer::Instance().AddObserver(ObserverKey::ReadyGame, this, &candySoilder::StartGame);
}

// Mirrors the two registrations in Awake, so the observer keeps no callback to a destroyed object.
void candySoilder::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::Booster, this, &candySoilder::OnBooster);
    Observer::Instance().RemoveObserver(ObserverKey::ReadyGame, this, &candySoilder::StartGame);
}

// Chooses the sheet from the saved counter, remembers its fragment group and sets the time. With
// no shapes built it leaves the fields untouched.
void candySoilder::Init() {
    engine::GameObject* shapes = objectsParent.Get();
    const int count = shapes ? static_cast<int>(shapes->transform().childCount()) : 0;
    if (count == 0) {
        engine::Log::Warning("candySoilder: no candy shapes to carve");
        return;
    }
    int level = Prefs::SAVELEVELCANDY();
    // Past the last shape (or a tampered, negative counter) a random shape is saved instead.
    if (level < 0 || level >= count) {
        // With six shapes, a counter of 6 becomes a random index from 0 to 5. Saving it means the
        // same shape comes back if the level is loaded again before the counter changes.
        level = world().random.Range(0, count);
        Prefs::SetSAVELEVELCANDY(level);
    }
    shape_ = level;
    engine::Transform& shape = *shapes->transform().GetChild(level);
    // Child 1 is the "Pieces" group, the second child the box builder creates.
    if (shape.childCount() > 1) {
        piece = &shape.GetChild(1)->gameObject();
        piecesCount = static_cast<int>(shape.GetChild(1)->childCount());
    }
    // With six shapes the level is at most 5 here, so the first table is used; the second needs a
    // seventh shape.
    timer = level <= 5 ? FIRST_TIMES[static_cast<std::size_t>(level)]
                       : SECOND_TIMES[static_cast<std::size_t>(world().random.Range(0, 6))];
}

// Three moves in a row: the box slides during the first second, the lid rises during the next, and
// the lid moves back from 2.0 to 2.6 seconds. The chosen sheet is switched on when the slide ends.
void candySoilder::MoveBox() {
    engine::GameObject* box = boxObj.Get();
    engine::GameObject* target = posBox.Get();
    if (!box || !target) return;
    const int shape = shape_;
    // The callback runs a second later, so it holds a weak handle and a copy of the index instead
    // of reaching through this object.
    engine::Weak<engine::GameObject> shapes = objectsParent;
    engine::tween::LocalMove(box->transform(), target->transform().localPosition(), 1.0f)
        .SetEase(engine::tween::Ease::Linear)
        .OnComplete([shapes, shape] {
            if (engine::GameObject* all = shapes.Get())
                if (engine::Transform* chosen = all->transform().GetChild(shape))
                    chosen->gameObject().SetActive(true);
        });
    if (box->transform().childCount() < 2) return;
    engine::Transform& body = *box->transform().GetChild(0);
    engine::Transform& lid = *box->transform().GetChild(1);
    // The lid's targets are measured from the body, so with the body at the box's origin it rises
    // to a local height of 2.
    engine::tween::LocalMoveY(lid, body.localPosition().y + 2, 1.0f).SetDelay(1.0f);
    // Then it is set down behind the box, out of the way of the player's view.
    engine::tween::LocalMoveZ(lid, body.localPosition().z + LID_SET_BACK, 0.6f).SetDelay(2.0f);
}

// Answers ReadyGame by moving to the carving view, then waits out the opening before play begins.
void candySoilder::StartGame(const std::any&) {
    if (auto* cam = playCam.Get()) cam->SetActive(true);
    StartSequence(StartAfterOpening());
}

engine::Sequence candySoilder::StartAfterOpening() {
    co_await engine::WaitForSeconds(OPENING_SECONDS);
    Lick();
}

void candySoilder::OnBooster(const std::any& data) {
    // The pointer form of any_cast gives null for a message of another type, where the reference
    // form would throw.
    const auto* booster = std::any_cast<BoosterName>(&data);
    if (!booster) return;
    if (*booster == BoosterName::LICK) {
        beLicked = true;
        // Before the start, setting the flag is enough, because the Lick call at the end of the
        // opening picks it up. Later the pass has to be started here.
        if (startGame) Lick();
    } else if (*booster == BoosterName::EXTRATIME) {
        // The label catches up at the next tick of the countdown, which rewrites it.
        timer += 60;
    }
}

void candySoilder::Lick() {
    StartSequence(LickPass());
}

// Does two jobs in order: repaints the fragments if the booster was used, then starts the
// countdown if it is not running yet. A lick bought before the start therefore costs no playing
// time. Without the booster the first part is skipped and play starts at once.
engine::Sequence candySoilder::LickPass() {
    if (beLicked && !licking_ && piece) {
        licking_ = true;
        engine::Transform& group = piece->transform();
        const int count = static_cast<int>(group.childCount());
        // Indexed by sibling position. Carve is held off during the first pass, so no fragment
        // leaves the group and the positions stay valid.
        std::vector<bool> pending(static_cast<std::size_t>(count), true);
        auto& physics = world().System<engine::physics::PhysicsWorld>();
        for (int i = 0; i < count; ++i) {
            // The group is checked again on each round because it may have been destroyed during
            // the wait below.
            if (!pending[static_cast<std::size_t>(i)] || !piece) continue;
            pending[static_cast<std::size_t>(i)] = false;
            engine::Transform* fragment = piece->transform().GetChild(i);
            if (!fragment) continue;
            if (auto* look = fragment->gameObject().GetComponent<engine::visual::Renderer>())
                look->SetSharedMaterial(lickedMaterial);
            if (auto* effect = lickEffect.Get();
                effect && fragment->localPosition().Magnitude() >= LICK_EFFECT_MIN_OFFSET) {
                effect->transform().SetPosition(fragment->position() + engine::Vector3{0, 0.1f, 0});
                effect->Play();
            }
            // One lick also covers the neighbours in range, and clearing their entries lets the
            // loop skip them without waiting. The tag test keeps the pressed shape its own colour.
            for (engine::physics::Collider* near : physics.OverlapSphere(fragment->position(), LICK_RADIUS)) {
                engine::GameObject& other = near->gameObject();
                if (!other.CompareTag(PreConsts::TAG_EXTRA)) continue;
                if (auto* look = other.GetComponent<engine::visual::Renderer>())
                    look->SetSharedMaterial(lickedMaterial);
                // A collider is counted by its fragment, the direct child of the group.
                engine::Transform* t = &other.transform();
                while (t && t->parent() != &piece->transform()) t = t->parent();
                if (t) {
                    const int index = t->GetSiblingIndex();
                    if (index >= 0 && index < count) pending[static_cast<std::size_t>(index)] = false;
                }
            }
            // Only a fragment not yet covered costs a step, so 100 fragments take at most 100 *
            // 0.05 = 5 seconds, and fewer when neighbours are covered together.
            co_await engine::WaitForSeconds(LICK_STEP_SECONDS);
        }
        // Lets Carve respond again, now with the wider licked break.
        completeLick = true;
        licking_ = false;
    }
    // Runs once per level: a lick used during play finds startGame set and leaves the countdown
    // alone.
    if (!startGame) {
        if (auto* driver = cameraDriver.Get()) driver->defaultBlend.seconds = 1.0f;
        if (auto* display = objTime.Get()) display->SetActive(true);
        CountDownTime();
        // Also arms CheckWin, which ignores the fragment count until now.
        startGame = true;
    }
}

void candySoilder::CountDownTime() {
    StartSequence(CountDown());
}

void candySoilder::WriteTimer() {
    if (auto* text = timerText.Get()) text->SetText(ClockText(timer));
}

// Ticks once a second until time runs out or another ending sets gameOver, and handles the loss by
// timeout itself.
engine::Sequence candySoilder::CountDown() {
    while (timer > 0 && !GameOver()) {
        co_await engine::WaitForSeconds(1.0f);
        // A win or crack during the second just waited must not take another second off or write
        // to the label.
        if (GameOver()) co_return;
        timer -= 1;
        WriteTimer();
        // The timer moves in steps of one, so the warning fires on the tick from 11 to 10 and not
        // on the ticks after it.
        if (timer == 10) {
            if (auto* text = timerText.Get()) text->SetColor({1, 0, 0, 1});
            if (SoundPlayer* sound = SoundPlayer::Get()) sound->PlayOther(PreConsts::SOUND_ABOUTTOLOSE);
        }
    }
    // The loop also ends when the game was decided elsewhere; only a real timeout goes on to the
    // loss below.
    if (timer > 0 || GameOver()) co_return;
    if (auto* cam = finalCam.Get()) cam->SetActive(true);
    if (auto* text = timerText.Get()) text->SetEnabled(false);
    Shoot();
    // No extra delay here, since the final camera is already on: the guard raises his gun at 0.5 s
    // and the shot lands at 2 s.
    CandyDie(0);
    SetGameOver();
    if (UIManager* ui = UIManager::ins.Get())
        if (LoseUI* lose = ui->loseUI.Get()) lose->Fail(2.5f);
}

// Carving comes first, so breaking the last fragment wins in the same frame.
void candySoilder::Update() {
    Carve();
    CheckWin();
}

// Casts a ray through the finger on each frame it is held, so dragging carves along the path. The
// tag of the first collider hit decides the result; untagged pieces and the tin do nothing.
void candySoilder::Carve() {
    const Gamemanager* manager = Manager();
    if (!manager || !manager->startLevel || manager->gameOver) return;
    auto& input = world().System<engine::input::InputSystem>();
    // A press that starts over a button never carves, however far it is dragged.
    if (input.GetMouseButtonDown(0)) pressOverUI_ = engine::ui::IsPointerOverUI(world());
    if (!input.GetMouseButton(0) || pressOverUI_) return;
    if (beLicked && !completeLick) return; // the lick pass is running
    engine::visual::Camera* camera = engine::visual::Camera::Main(world());
    if (!camera) return;
    const engine::visual::Ray ray = camera->ScreenPointToRay(input.mousePosition());
    const auto hit = world().System<engine::physics::PhysicsWorld>().Raycast(ray.origin, ray.direction);
    if (!hit || !hit->collider) return;
    engine::GameObject& struck = hit->collider->gameObject();
    if (struck.CompareTag(PreConsts::TAG_EXTRA)) {
        if (beLicked) {
            auto& physics = world().System<engine::physics::PhysicsWorld>();
            // Licked candy breaks in a patch around the touch. The struck fragment is left out
            // here because it is broken off just below, together with its sound.
            for (engine::physics::Collider* near : physics.OverlapSphere(hit->point, LICKED_BREAK_RADIUS))
                if (near->gameObject().CompareTag(PreConsts::TAG_EXTRA) && &near->gameObject() != &struck)
                    BreakOff(near->gameObject());
        }
        BreakOff(struck);
        // Only the struck fragment sounds, so a whole patch gives one crack.
        PlaySource(struck);
    } else if (struck.CompareTag(PreConsts::TAG_INSIDE)) {
        Crack(struck);
    }
}

// Turns a fragment from part of the sheet into loose debris. Clearing the tag stops later touches
// from breaking it a second time.
void candySoilder::BreakOff(engine::GameObject& fragment) {
    fragment.SetTag(PreConsts::TAG_UNTAGGED);
    if (auto* body = fragment.GetComponent<engine::physics::Rigidbody>()) {
        body->isKinematic = false;
        body->useGravity = true;
    }
    // Leaving the group is what counts towards the win, since CheckWin counts the group's
    // children. Passing true keeps the fragment where it is in the world.
    fragment.transform().SetParent(nullptr, true);
}

// Touching the pressed shape loses the level.
void candySoilder::Crack(engine::GameObject& shapePiece) {
    // Set at once, so the countdown, further carving and the win check stop while the ending plays
    // out.
    SetGameOver();
    shapePiece.SetTag(PreConsts::TAG_UNTAGGED);
    if (auto* body = shapePiece.GetComponent<engine::physics::Rigidbody>()) {
        body->isKinematic = false;
        body->useGravity = true;
    }
    // Half a second in the switch to the final view, then another half before the gun comes up, so
    // the player sees the crack first. The shot still lands at 2 s.
    CandyDie(0.5f);
    Shoot();
    PlaySource(shapePiece);
    if (UIManager* ui = UIManager::ins.Get())
        if (LoseUI* lose = ui->loseUI.Get()) lose->Fail(3.5f);
}

void candySoilder::CheckWin() {
    if (!startGame || GameOver()) return;
    // Counted afresh from the group, so BreakOff needs no counter of its own. A missing group
    // counts as zero.
    piecesCount = piece ? static_cast<int>(piece->transform().childCount()) : 0;
    if (piecesCount > 0) return;
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->StopOther(PreConsts::SOUND_ABOUTTOLOSE);
    if (auto* text = timerText.Get()) text->SetEnabled(false);
    // Stops the countdown and keeps this branch from running again on the next frame, during the
    // one-second wait before CandyWin.
    SetGameOver();
    if (PopEffect* pop = popEffect.Get()) pop->PlayPopEffect();
    StartSequence(WinAfter());
}

engine::Sequence candySoilder::WinAfter() {
    co_await engine::WaitForSeconds(1.0f);
    CandyWin();
}

CandyPlayer* candySoilder::Player() const {
    const Gamemanager* manager = Manager();
    // The manager holds a general runner, so the cast gives null when it is not a CandyPlayer, and
    // callers then skip the player's part.
    return manager ? dynamic_cast<CandyPlayer*>(manager->player.Get()) : nullptr;
}

// Shows the final view and the victory hop, and passes the win screen the delay listed for this
// stage.
void candySoilder::CandyWin() {
    if (auto* cam = finalCam.Get()) cam->SetActive(true);
    if (CandyPlayer* p = Player()) {
        if (auto* a = p->anim.Get()) a->Play(STATE_VICTORY);
        engine::tween::LocalRotate(p->transform(), {0, 0, 0}, 0.5f);
    }
    if (UIManager* ui = UIManager::ins.Get())
        if (WinUI* win = ui->winUI.Get())
            win->Win(static_cast<float>(PreConsts::WIN_DELAY_TIME[static_cast<int>(Stages::candy)]));
}

void candySoilder::CandyDie(float time) {
    StartSequence(DeathSequence(time));
}

// The final view comes on after 0.5 s and the guard fires after 0.5 + time: 0.5 s for a timeout,
// 1.0 s for a crack.
engine::Sequence candySoilder::DeathSequence(float time) {
    co_await engine::WaitForSeconds(0.5f);
    if (auto* cam = finalCam.Get()) cam->SetActive(true);
    co_await engine::WaitForSeconds(time);
    Die();
}

// Despite its name, this plays the guard's firing animation; the player's fall is started by Shot.
void candySoilder::Die() {
    if (auto* text = timerText.Get()) text->SetEnabled(false);
    // The carving view is switched off here, after the final one has been switched on, so there is
    // no moment without either.
    if (auto* cam = playCam.Get()) cam->SetActive(false);
    if (auto* a = anim.Get()) a->SetTrigger(TRIGGER_FIRE);
}

void candySoilder::Shoot() {
    StartSequence(Shot());
}

// Runs beside DeathSequence on its own clock. The arm needs 0.4 s to reach its aim, so it is up by
// 0.9 s after a timeout and 1.4 s after a crack, both ahead of the shot at 2 s.
engine::Sequence candySoilder::Shot() {
    co_await engine::WaitForSeconds(2.0f);
    ParticleSystemBlood();
    // Either flash may be missing or already destroyed, so both are tested separately.
    for (auto* flash : {gunEffect1.Get(), gunEffect2.Get()})
        if (flash) flash->SetActive(true);
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->PlayOther(PreConsts::SOUND_GUNSHOOT);
    // The fall starts with the flash and the sound, so the player drops at the moment of the shot.
    if (CandyPlayer* p = Player())
        if (auto* a = p->anim.Get()) a->Play(STATE_DIE);
}

void candySoilder::ParticleSystemBlood() {
    if (CandyPlayer* p = Player())
        if (auto* blood = p->particleBlood.Get()) blood->Play();
}

} // namespace tenfold
